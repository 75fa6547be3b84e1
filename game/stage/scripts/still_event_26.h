#pragma once
// The shrine's close-up of stage 2-3 (template "event/still_event_26"): the
// shrine with its doors open and the mirror "img7" inside. Its animation
// calls, by name:
//   effectJyouge  the shrine jolts on its stand five times;
//   AfterTalk     0.5 s later the talk "s9-e" (in the game scene only: the
//                 art album shows the same template and starts no talk);
//   setZurashi    the mirror shifts in its place every 2.5 s for as long as
//                 the still lives (stage 2-3 also starts it).
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class SM_Game;

class still_event_26 : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "still_event_26";
  std::string_view typeName() const override { return kTypeName; }

  engine::Ref<SM_Game> GC_GameManager;
  engine::Ref<engine::GameObject> goImg7;

  void start() override;
  bool receive(std::string_view name, const engine::MessageArg& arg) override;

  void AfterTalk();
  void effectJyouge();
  void setZurashi();

 private:
  void jolt(int left);
  bool inGameScene();
};

// The art album's version (template "event/still_event_26_b"): the scream,
// 2 s later a crack and the burst of lines "syuutyuu", and 1 s after that
// the album's preview closes.
class still_event_26_b : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "still_event_26_b";
  std::string_view typeName() const override { return kTypeName; }

  void start() override;
};

}  // namespace game
