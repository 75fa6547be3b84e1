#pragma once
// A reusable fade: drives the cut-out range of the IFade implementation on
// the same object from 0 (nothing covered) to 1 (fully covered) and back.
// Every fade call first stops the fade running on this component.
//
// Time base: a fade measures game time on the engine clock. Inside one
// scene this is the same as the time since the scene was loaded, which the
// fade's timings are written in; but a fade on a long-lived object may run
// across a scene load (the uncover of a scene change, an in-scene cover
// when the talk engine loads the next stage), and the time since the scene
// was loaded jumps back to 0 there. Measuring the same spans on the
// continuous clock keeps such a fade on its schedule instead of stalling it
// for the time the old scene had run.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/app/ui/WaitBehaviour.h"

namespace game {

class IFade;

class Fade : public WaitBehaviour {
 public:
  using Action = std::function<void()>;

  static constexpr std::string_view kTypeName = "Fade";
  std::string_view typeName() const override { return kTypeName; }

  // The current range (0 = nothing covered, 1 = fully covered).
  float cutoutRange = 0;

  // Stops any running fade and sets the range at once.
  void SetfadeRange(float range);

  // From 0 up to 1 over `time` seconds, then exactly 1 and `action`.
  void FadeIn(float time, Action action);
  void FadeIn(float time);
  // From 1 down to 0 over `time` seconds, then exactly 0 and `action`.
  void FadeOut(float time, Action action);
  void FadeOut(float time);
  // From the current range up to `Range` at the pace of a whole fade in
  // `time` seconds; logs "cutoutRangeIn:::" and the range every frame. A
  // range already at (or above) `Range` ends at once.
  void FadeIn(float time, float Range);
  // From `Range` down to 0 at the pace of a whole fade in `time` seconds,
  // then `action`.
  void FadeOut(float time, float Range);
  void FadeOut(float time, Action action, float Range);

  bool IsFading() const { return fading_; }

  // The range goes to the implementation when the scene starts.
  void start() override;
  // A deactivated fade stops where it is (its routine ends with it).
  void onDisable() override;

 protected:
  // The implementation on this object (looked up on first use, then kept).
  IFade* FadeTarget();

 private:
  void StopFade();
  void SetRange(float range);
  // A linear fade from `from` to `to` that lasts `duration` seconds; a
  // duration of 0 or less ends at once.
  void StartFade(float from, float to, double duration, Action action, bool logFrames);
  engine::Routine scFade(float from, float to, double startTime, double duration, Action action,
                         uint64_t generation, bool logFrames);
  void FinishFade(float to, const Action& action, bool logFrames);
  double Now() const;
  static void LogRangeIn(float range);

  engine::Ref<engine::Component> target_;
  bool targetLooked_ = false;
  uint64_t generation_ = 0;
  bool fading_ = false;
};

}  // namespace game
