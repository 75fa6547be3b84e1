#pragma once
// Runs code-added actions for chosen pointer events of its object: each
// entry names one kind of event and holds the actions that receive that
// event's data. Several entries may name the same kind; they run in the
// order they were added. It takes drags (and so keeps them from the
// objects above it) only while it has an entry for a drag event.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/ActionList.h"

namespace engine {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTrigger : public Component, public PointerHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    ActionList<const PointerEvent&> callback;
  };

  std::string_view typeName() const override { return "EventTrigger"; }

  std::vector<Entry> triggers;

  void onPointerEnter(const PointerEvent& event) override { run(EventTriggerType::PointerEnter, event); }
  void onPointerExit(const PointerEvent& event) override { run(EventTriggerType::PointerExit, event); }
  void onPointerDown(const PointerEvent& event) override { run(EventTriggerType::PointerDown, event); }
  void onPointerUp(const PointerEvent& event) override { run(EventTriggerType::PointerUp, event); }
  void onPointerClick(const PointerEvent& event) override { run(EventTriggerType::PointerClick, event); }
  void onBeginDrag(const PointerEvent& event) override { run(EventTriggerType::BeginDrag, event); }
  void onDrag(const PointerEvent& event) override { run(EventTriggerType::Drag, event); }
  void onEndDrag(const PointerEvent& event) override { run(EventTriggerType::EndDrag, event); }
  bool wantsDrag() const override;

 private:
  void run(EventTriggerType kind, const PointerEvent& event) const;
};

}  // namespace engine
