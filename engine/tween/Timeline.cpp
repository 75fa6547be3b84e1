/*
 * Builds a sequence with one callback per event; each callback holds an index and a Ref, so a
 * destroyed timeline sends nothing.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine {

Ref<Tween> Timeline::build(TweenManager& tweens) {
  Ref<Sequence> sequence = tweens.sequence();
  Ref<Timeline> self(this);
  for (size_t i = 0; i < events.size(); ++i) {
    sequence->insertCallback(events[i].time, [self, i] {
      if (Timeline* timeline = self.get()) timeline->sendEvent(i);
    });
  }
  // A sequence 2.5 seconds long under a duration of 3 gets 0.5 seconds appended.
  if (duration > sequence->duration()) sequence->appendInterval(duration - sequence->duration());
  sequence->setLoops(loop ? -1 : 1);
  return sequence;
}

void Timeline::sendEvent(size_t index) {
  if (index >= events.size()) return;
  TimedMessage event = events[index];  // a message may change the list
  event.deliver(*this, describe() + " event " + std::to_string(index));
}

}  // namespace engine
