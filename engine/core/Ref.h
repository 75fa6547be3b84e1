#pragma once
// Weak handles. Every engine object carries a shared "life" token; a Ref
// holds the token and a pointer, and reads as empty from the moment its
// object is destroyed (destruction is marked at once and carried out at the
// end of the frame). Holding a Ref never keeps an object alive.
#include <memory>
#include <type_traits>

namespace engine {

struct ObjectLife {
  bool alive = true;
};

// Base of everything a Ref can point at (GameObject, Component).
class Object {
 public:
  Object() : life_(std::make_shared<ObjectLife>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  bool isDestroyed() const { return !life_->alive; }
  const std::shared_ptr<ObjectLife>& life() const { return life_; }

 protected:
  void markDestroyed() { life_->alive = false; }

 private:
  friend class GameObject;
  friend class Engine;

  std::shared_ptr<ObjectLife> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : life_(object ? object->life() : nullptr), ptr_(object) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool empty() const { return get() == nullptr; }
  void reset() {
    life_.reset();
    ptr_ = nullptr;
  }

  // A Ref of a derived type when the object is one, else an empty Ref.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  // Two Refs are equal when they point at the same live object (both empty
  // Refs are equal too).
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
  }
  bool operator==(const T* other) const { return get() == other; }

 private:
  std::shared_ptr<ObjectLife> life_;
  T* ptr_ = nullptr;
};

}  // namespace engine
