/*
 * Drives one tween on behalf of a component, building it through build() on first need and keeping
 * it in tween_. Playing and restarting create the tween; pausing, killing and completing act only
 * on one that exists. The same five operations can be called directly or by message name, and the
 * component's lifecycle callbacks use them too.
 */
#include "engine/tween/AuthoredTween.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Ref<Tween> AuthoredTween::ensureTween() {
  if (tween_) return tween_;
  if (isDestroyed()) return {};
  Ref<Tween> made = build(engine().tweens());
  // Nothing is stored when the build fails, so the next play or restart tries again.
  if (!made) return {};
  made->setId(id).setLink(*this).setUnscaled(unscaled).setAutoKill(autoKill);
  // Paused here so that the caller decides how it begins, by play() or restart().
  made->pause();
  tween_ = made;
  return tween_;
}

void AuthoredTween::playTween() {
  if (Ref<Tween> t = ensureTween()) t->play();
}

void AuthoredTween::restartTween() {
  if (Ref<Tween> t = ensureTween()) t->restart();
}

void AuthoredTween::pauseTween() {
  if (tween_) tween_->pause();
}

void AuthoredTween::killTween() {
  if (tween_) tween_->kill();
  // Dropping the reference makes a later play or restart build a new tween.
  tween_.reset();
}

void AuthoredTween::completeTween() {
  if (tween_) tween_->complete();
}

// No argument addresses every id; a text such as "open" addresses only a component whose id is
// "open". Any other type is logged and refused.
bool AuthoredTween::addressed(const MessageArg& arg, std::string_view message) const {
  if (std::holds_alternative<std::monostate>(arg)) return true;
  if (const auto* text = std::get_if<std::string>(&arg)) return *text == id;
  Log::error("tween", "message \"" + std::string(message) + "\" to " + describe() +
                          " takes no argument or an id text, not " + messageArgTypeName(arg));
  return false;
}

bool AuthoredTween::receive(std::string_view name, const MessageArg& arg) {
  using Operation = void (AuthoredTween::*)();
  static constexpr std::pair<std::string_view, Operation> kOperations[] = {
      {"playTween", &AuthoredTween::playTween},       {"restartTween", &AuthoredTween::restartTween},
      {"pauseTween", &AuthoredTween::pauseTween},     {"killTween", &AuthoredTween::killTween},
      {"completeTween", &AuthoredTween::completeTween},
  };
  for (const auto& [operation, call] : kOperations) {
    if (operation != name) continue;
    // Not addressed: another component of the object may be; when none
    // is, the engine reports the message as undelivered.
    if (!addressed(arg, name)) return Component::receive(name, arg);
    (this->*call)();
    return true;
  }
  return Component::receive(name, arg);
}

void AuthoredTween::awake() { engine().tweens().addAuthored(*this); }

void AuthoredTween::onEnable() {
  // Restarts instead of playing, so enabling again does not just continue the tween that
  // onDisable() paused.
  if (autoplay) restartTween();
}

void AuthoredTween::onDisable() { pauseTween(); }

void AuthoredTween::onDestroy() { killTween(); }

std::string AuthoredTween::describe() const {
  return std::string(typeName()) + " \"" + id + "\" on " + gameObject().path();
}

}  // namespace engine
