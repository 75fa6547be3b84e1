#pragma once
// Base of the long-lived single objects found in a scene. The first T that
// wakes is registered in the static `instance`; with `DontDestroyFlg` (set
// for every T) it survives scene changes and any later T destroys its own
// object. T names itself with `static constexpr std::string_view kTypeName`.
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

template <class T>
class SingletonMB : public ExtendedBehaviour {
 public:
  // Empty again the moment the registered object is destroyed.
  static inline engine::Ref<T> instance;
  static inline bool DontDestroyFlg = true;

  std::string_view typeName() const override { return T::kTypeName; }

  // The registered T; otherwise the first T in the loaded scenes, which is
  // then registered; nullptr (with a diagnostic line) when there is none.
  static T* Instance();

  // Forgets the registration (tests start each case afresh).
  static void ResetInstance() { instance.reset(); }

 protected:
  // The derived class's own start-up, run before the instance check.
  virtual void OverrideAwake() {}

  void awake() final;
};

template <class T>
T* SingletonMB<T>::Instance() {
  if (T* registered = instance.get()) return registered;
  if (engine::Engine* e = engine::Engine::current()) {
    if (T* found = e->findObjectOfType<T>()) {
      instance = found;
      return found;
    }
  }
  engine::Log::debug("ui", std::string(T::kTypeName) + "インスタンス無いぞ…(´・ω・`)");
  return nullptr;
}

template <class T>
void SingletonMB<T>::awake() {
  OverrideAwake();
  T* self = static_cast<T*>(this);
  if (T* registered = instance.get(); registered && registered != self) {
    // A duplicate: it goes before anything is made persistent, so that the
    // scene tree it sits in stays where it is.
    if (DontDestroyFlg) gameObject().destroy();
    return;
  }
  if (DontDestroyFlg) engine().dontDestroyOnLoad(gameObject());
  if (!instance) {
    T* found = engine().template findObjectOfType<T>();
    instance = found ? found : self;
  }
}

}  // namespace game
