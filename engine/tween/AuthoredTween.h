#pragma once
// Base of the pre-authored tween components (TweenAnimation, Timeline): a
// tween described by fields in a template, made when it is first played,
// and kept after it finishes (unless autoKill) so that it can be played
// again by id.
//
// Lifecycle:
//   awake      announces the component to the TweenManager, so that the
//              by-id operations (playById, restartById, ...) find it even
//              before its tween exists
//   onEnable   with autoplay: restarts the tween (an object shown again
//              plays its animation again)
//   onDisable  pauses the tween
//   destroyed  the tween ends quietly
//
// Messages, with no argument or with an id text (then only the component
// with that id on the object acts):
//   "playTween"      resumes the tween, making it when needed
//   "restartTween"   from the start, delay included
//   "pauseTween"
//   "killTween"      ends it; the next play makes it anew
//   "completeTween"  jumps to its end and runs its completion
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager;

class AuthoredTween : public Component {
 public:
  std::string id;
  bool autoplay = true;
  bool autoKill = false;
  bool unscaled = false;

  // The tween once made (empty before, and after it was killed).
  Ref<Tween> tween() const { return tween_; }
  // Makes the tween (paused) when there is none; empty when the fields do
  // not describe one (logged).
  Ref<Tween> ensureTween();

  void playTween();
  void restartTween();
  void pauseTween();
  void killTween();
  void completeTween();

  bool receive(std::string_view name, const MessageArg& arg) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  // Makes the tween from the fields. The base then sets its id, link,
  // unscaled and autoKill and pauses it.
  virtual Ref<Tween> build(TweenManager& tweens) = 0;
  // "TweenAnimation \"id\" on /path", for log lines.
  std::string describe() const;

 private:
  // Whether a message with this argument is meant for this component.
  bool addressed(const MessageArg& arg, std::string_view message) const;

  Ref<Tween> tween_;
};

}  // namespace engine
