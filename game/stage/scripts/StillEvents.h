#pragma once
// Stills of the first chapters that hand over to the next talk: the
// animation of the still's template sends "AfterTalk" when it has played.
//   still_event_16 (stage 1-2, the candle): the talk "s2"; the still stays
//     until the talk's "deleteStill" tag removes it.
//   still_event_24 (stage 1-3, the apparition): the talk "s5", then the
//     still removes itself.
//   still_event_25 (stage 2-3, the shrine rattling on its stand): the talk
//     "s2", then the still removes itself.
//   Still_event_45 (stage 6-2, Sayo's doll sitting up on the sofa): plays
//     "doll" as it starts; once the doll is up, the talk "s3". The still
//     stays for the last choice.
// And one still that hands over nothing: event_41 (stage 5-3, Sayo in the
// attic mirror) only sounds the glass as it comes up.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class SM_Game;

// The burning house seen from the foot of the stair ("Event/event54_",
// stages 6-3 and 6-5). In stage 6-3, where nobody found her, the small
// figure at the upstairs window (its child "img2") is shown.
class Still_event_54 : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "Still_event_54";
  std::string_view typeName() const override { return kTypeName; }
  void start() override;
};

// The shared part: finds the scene controller and starts a talk.
class StillHandOver : public ExtendedBehaviour {
 public:
  engine::Ref<SM_Game> GC_GameManager;

  void start() override;
  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  virtual void AfterTalk() = 0;

 protected:
  void startTalk(const std::string& tag);
};

class still_event_16 : public StillHandOver {
 public:
  static constexpr std::string_view kTypeName = "still_event_16";
  std::string_view typeName() const override { return kTypeName; }
  void AfterTalk() override;
};

class still_event_24 : public StillHandOver {
 public:
  static constexpr std::string_view kTypeName = "still_event_24";
  std::string_view typeName() const override { return kTypeName; }
  void AfterTalk() override;
};

class still_event_25 : public StillHandOver {
 public:
  static constexpr std::string_view kTypeName = "still_event_25";
  std::string_view typeName() const override { return kTypeName; }
  void AfterTalk() override;
};

class Still_event_45 : public StillHandOver {
 public:
  static constexpr std::string_view kTypeName = "Still_event_45";
  std::string_view typeName() const override { return kTypeName; }
  void start() override;
  void AfterTalk() override;
};

// Stage 5-3's mirror still ("event/event41"): at start the glass rings
// ("mirror"); the stage script takes the talk on and removes the still.
class event_41 : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "event_41";
  std::string_view typeName() const override { return kTypeName; }
  void start() override;
};

}  // namespace game
