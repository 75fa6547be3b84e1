/*
 * Keeps observer lists by event name and runs their handlers when an event is posted. Adding,
 * removing and posting all recognise an observer by its owner's life token and method name, never
 * by its handler. Lists can change while a post is running, so posting walks a copy but checks the
 * live list before each call. Observers with dead owners are cleared out lazily, on the next add
 * or post for that event.
 */
#include "game/app/ui/NotificationCenter.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"

namespace game {

bool NotificationCenter::Observer::sameAs(const engine::Object* other, std::string_view otherMethod) const {
  std::shared_ptr<engine::ObjectLife> otherLife = other ? other->life() : nullptr;
  // Compares token pointers, not object addresses. Because the observer holds its token, a later
  // object cannot end up with the same one. Two observers without an owner are the same when their
  // method names match.
  return owner == otherLife && method == otherMethod;
}

NotificationCenter* NotificationCenter::defaultCenter() {
  if (NotificationCenter* registered = instance_.get()) return registered;
  engine::Engine* e = engine::Engine::current();
  if (!e) return nullptr;
  // An instance already in the scene is preferred to making a second one.
  if (auto* found = e->findObjectOfType<NotificationCenter>()) {
    instance_ = found;
    return found;
  }
  engine::GameObject* object = e->createObject("NotificationCenter");
  // instance_ is not set here; awake does that for the new component.
  NotificationCenter* created = object->addComponent<NotificationCenter>();
  return created;
}

void NotificationCenter::awake() {
  if (NotificationCenter* registered = instance_.get(); registered && registered != this) {
    gameObject().destroy();
    // Leaves before the lines below, so a duplicate neither takes over the registration nor
    // becomes persistent.
    return;
  }
  instance_ = this;
  engine().dontDestroyOnLoad(gameObject());
}

NotificationCenter::ObserverList* NotificationCenter::ListOf(std::string_view eventName) {
  auto it = observers_.find(eventName);
  return it == observers_.end() ? nullptr : &it->second;
}

void NotificationCenter::DropIfEmpty(std::string_view eventName) {
  auto it = observers_.find(eventName);
  // Erasing the entry invalidates any pointer ListOf gave for this name, so look the list up again
  // afterwards.
  if (it != observers_.end() && it->second.empty()) observers_.erase(it);
}

void NotificationCenter::AddObserver(std::string_view eventName, const engine::Object* owner, std::string method,
                                     Handler handler) {
  if (eventName.empty()) return;
  ObserverList& list = observers_[std::string(eventName)];
  // Done before the duplicate check, so a dead entry cannot block a new one with the same
  // identity.
  std::erase_if(list, [](const Observer& o) { return o.missing(); });
  bool present = std::any_of(list.begin(), list.end(), [&](const Observer& o) { return o.sameAs(owner, method); });
  // The first handler stays; the one passed with a repeated add is discarded.
  if (present) return;
  list.push_back(Observer{owner ? owner->life() : nullptr, std::move(method), std::move(handler)});
}

void NotificationCenter::RemoveObserver(std::string_view eventName, const engine::Object* owner,
                                        std::string_view method) {
  ObserverList* list = ListOf(eventName);
  if (!list) return;
  std::erase_if(*list, [&](const Observer& o) { return o.sameAs(owner, method); });
  DropIfEmpty(eventName);
}

void NotificationCenter::RemoveObserver(const engine::Object* owner, std::string_view method) {
  for (auto it = observers_.begin(); it != observers_.end();) {
    std::erase_if(it->second, [&](const Observer& o) { return o.sameAs(owner, method); });
    // erase returns the following entry, which keeps the walk valid when a list is dropped.
    it = it->second.empty() ? observers_.erase(it) : std::next(it);
  }
}

void NotificationCenter::PostNotification(std::string_view eventName, const std::any& data) {
  ObserverList* list = ListOf(eventName);
  if (!list) return;
  // Handlers may add or remove observers: walk a copy and look each one up
  // in the live list before calling it.
  const ObserverList snapshot = *list;
  // An own copy, because a handler could free the text that eventName points into.
  const std::string name(eventName);
  // The test lowers i before the body uses it: three observers are visited as 2, 1, 0, and an
  // empty list not at all. Observers added by a handler are not in the snapshot and wait for the
  // next post.
  for (size_t i = snapshot.size(); i-- > 0;) {
    const Observer& observer = snapshot[i];
    ObserverList* live = ListOf(name);
    // The list is gone, so no observer is left to call.
    if (!live) return;
    auto it = std::find_if(live->begin(), live->end(), [&](const Observer& o) { return o.sameAs(observer); });
    if (it == live->end()) continue;
    if (it->missing()) {
      live->erase(it);
      DropIfEmpty(name);
      continue;
    }
    // Runs the snapshot's handler, so one that removes its own observer does not destroy the
    // function being executed.
    engine::guarded("notification \"" + name + "\"", [&] { observer.handler(data); });
  }
}

size_t NotificationCenter::ObserverCount(std::string_view eventName) const {
  auto it = observers_.find(eventName);
  return it == observers_.end() ? 0 : it->second.size();
}

}  // namespace game
