#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace engine {

bool EventTrigger::wantsDrag() const {
  return std::any_of(triggers.begin(), triggers.end(), [](const Entry& entry) {
    return entry.eventID == EventTriggerType::BeginDrag || entry.eventID == EventTriggerType::Drag ||
           entry.eventID == EventTriggerType::EndDrag;
  });
}

void EventTrigger::run(EventTriggerType kind, const PointerEvent& event) const {
  // A copy: an action may add entries, or destroy this object, while the
  // entries run.
  const std::vector<Entry> entries = triggers;
  for (const Entry& entry : entries) {
    if (entry.eventID == kind) entry.callback.invoke(event);
  }
}

}  // namespace engine
