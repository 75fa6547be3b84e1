#pragma once
// The thrown toys of the true ending (template "Event/event57obj"): Kunio
// in the hall's corridor ("img", with a looping tween of his own) and two of
// Sayo's toys ("event57_1", "event57_2", hidden) that fly at him. The
// still's button sends "ctrlTap": the first tap throws the first toy, the
// second the second, later taps do nothing. Each toy flies in 1 s along a
// straight path from its start marker ("path1" / "path2") through a point
// beside Kunio to its end marker ("path1_1" / "path1_2"); half-way it
// strikes him ("buyo", his tween paused), he reels for 3 s, and his tween
// plays again. After the second toy the talk "s5" starts. The template's
// animation may also send "goTalk", which starts "s5" while the view is the
// hall's inward view ("bg02").
//   no tap -> first throw -> second throw -> inert
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class SM_Game;

class event57 : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "event57";
  std::string_view typeName() const override { return kTypeName; }

  static constexpr double kFlightSeconds = 1.0;
  static constexpr double kStrikeSeconds = 0.5;
  static constexpr double kReelSeconds = 3.0;
  // How far Kunio reels from side to side when a toy strikes him.
  static constexpr float kReelStrength = 30.0f;
  // The points the toys pass beside him, relative to the still's centre.
  static constexpr engine::Vec2 kFirstPass{-80.0f, 0.0f};
  static constexpr engine::Vec2 kSecondPass{80.0f, 0.0f};

  engine::Ref<SM_Game> GC_GameManager;
  // Markers of the template: where each toy starts and where it falls.
  engine::Ref<engine::GameObject> path1;
  engine::Ref<engine::GameObject> path1_1;
  engine::Ref<engine::GameObject> path2;
  engine::Ref<engine::GameObject> path1_2;
  bool bFirstTap = false;
  bool bSecondTap = false;

  void start() override;
  bool receive(std::string_view name, const engine::MessageArg& arg) override;

  void ctrlTap();
  void goTalk();

 private:
  // One toy's flight; `last` starts "s5" once Kunio has reeled.
  void throwToy(const char* toy, engine::GameObject* from, engine::Vec2 pass, engine::GameObject* to, bool last);
  void kunioTween(bool play);
  void startTalk();
};

}  // namespace game
