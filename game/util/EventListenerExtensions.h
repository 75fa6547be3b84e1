#pragma once
// Adding pointer-event actions to an object's event trigger from code.
#include <functional>

#include "engine/ui/EventTrigger.h"

namespace game::util {

// Adds an entry for that kind of event whose action calls `f` with the
// event's data.
inline void AddEventTriggerListener(engine::EventTrigger& trigger, engine::EventTriggerType kind,
                                    std::function<void(const engine::PointerEvent&)> f) {
  engine::EventTrigger::Entry entry;
  entry.eventID = kind;
  entry.callback.add(std::move(f));
  trigger.triggers.push_back(std::move(entry));
}

}  // namespace game::util
