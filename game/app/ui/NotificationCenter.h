#pragma once
// A named-event hub. Observers are kept per event name in the order they
// were added; an observer is known by its owner and a method name, so that
// adding twice keeps one entry and removal finds it again. An observer whose
// owner has been destroyed is missing and is dropped when met.
//
// The single instance (`defaultCenter()`) registers itself when created,
// survives scene changes, and a second one destroys its own object.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class NotificationCenter : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "NotificationCenter";
  using Handler = std::function<void(const std::any&)>;

  struct Observer {
    // Identity: the owner's life token (nullptr for an owner-less handler)
    // and the method name.
    std::shared_ptr<engine::ObjectLife> owner;
    std::string method;
    Handler handler;

    bool missing() const { return (owner && !owner->alive) || !handler; }
    bool sameAs(const engine::Object* other, std::string_view otherMethod) const;
    bool sameAs(const Observer& other) const { return owner == other.owner && method == other.method; }
  };

  std::string_view typeName() const override { return kTypeName; }

  // The registered instance; one is created as a persistent object of the
  // running engine when there is none.
  static NotificationCenter* defaultCenter();
  static void ResetDefaultCenter() { instance_.reset(); }

  // Ignored for an empty name; adds the observer unless it is already there.
  void AddObserver(std::string_view eventName, const engine::Object* owner, std::string method, Handler handler);
  // Removes it from that event (an emptied list is dropped).
  void RemoveObserver(std::string_view eventName, const engine::Object* owner, std::string_view method);
  // Removes it from every event.
  void RemoveObserver(const engine::Object* owner, std::string_view method);
  void RemoveAllObservers() { observers_.clear(); }

  // Calls the observers of the event from the last added to the first, each
  // with `data`. Observers removed during the walk are not called; missing
  // ones are dropped from the list.
  void PostNotification(std::string_view eventName, const std::any& data = {});

  size_t ObserverCount(std::string_view eventName) const;

 protected:
  void awake() override;

 private:
  using ObserverList = std::vector<Observer>;
  ObserverList* ListOf(std::string_view eventName);
  void DropIfEmpty(std::string_view eventName);

  static inline engine::Ref<NotificationCenter> instance_;
  std::map<std::string, ObserverList, std::less<>> observers_;
};

}  // namespace game
