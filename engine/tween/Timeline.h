#pragma once
// "Timeline": an animation time line that sends messages at given times,
// as a template declares it:
//
//   {"type": "Timeline", "id": "birdOut", "duration": 3, "autoplay": false,
//    "events": [{"time": 0.5, "target": "Bird", "message": "ToriMove"},
//               {"time": 2.5, "message": "AllStopTween"}]}
//
// Fields: id, duration (seconds; the time line lasts at least until its
// last event), autoplay (default true: plays on enable), loop (plays again
// and again), unscaled (real time), autoKill (default false), events
// (MessageSend.h, with a "time"). Events at the same time are sent in the
// order written.
//
// The time line is a Sequence of callbacks under the timeline's id, so the
// TweenManager's by-id operations (play, pause, restart, kill, complete)
// and the AuthoredTween messages drive it like any pre-authored tween.
#include <vector>

#include "engine/tween/AuthoredTween.h"
#include "engine/tween/MessageSend.h"

namespace engine {

class Timeline : public AuthoredTween {
 public:
  float duration = 0;
  bool loop = false;
  std::vector<TimedMessage> events;

  std::string_view typeName() const override { return "Timeline"; }

 protected:
  Ref<Tween> build(TweenManager& tweens) override;

 private:
  void sendEvent(size_t index);
};

}  // namespace engine
