#pragma once
// Runs every tween of the engine. The engine calls update() once per frame,
// after the updates, timers and routines and before the late updates; each
// tween advances by the frame's game time, or by its real time when it is
// unscaled. Tweens are advanced in the order they were made; a tween made
// while the tweens are being advanced (by a completion action) first moves
// in the next frame.
//
// Every factory returns a Ref<Tween> to a playing tween, which the manager
// owns; set its options through the Ref before the next frame:
//
//   engine.tweens().position(door, {640, 400, 0}, 0.5)
//       ->setEase(Ease::InSine).setDelay(0.2).onComplete([&] { ... });
//
// Actions may make, kill, restart or complete any tween (also the one that
// is running them): tweens are freed only after a frame's advance is over.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Path.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tween.h"

namespace engine {

class AuthoredTween;
class Clock;
class Engine;
class GameObject;

// A shake's strength: one number for each axis the shake moves (x and y
// for positions and scale, z for rotation), or a value per axis.
struct ShakeStrength {
  Vec3 value;
  bool uniform;
  ShakeStrength(float strength) : value(strength, strength, strength), uniform(true) {}
  ShakeStrength(Vec3 strength) : value(strength), uniform(false) {}
};

// The usual shake settings after the strength.
struct ShakeOptions {
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
};

class TweenManager {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Advances every playing tween (called by the engine once per frame).
  void update(const Clock& clock);
  Engine& engine() const { return engine_; }

  // --- transform ---
  Ref<Tween> position(GameObject& target, Vec3 to, double duration);  // canvas space
  Ref<Tween> localPosition(GameObject& target, Vec3 to, double duration);
  Ref<Tween> anchoredPosition(GameObject& target, Vec2 to, double duration);
  Ref<Tween> rotation(GameObject& target, Vec3 euler, double duration);  // local, degrees
  Ref<Tween> scale(GameObject& target, Vec3 to, double duration);       // local
  Ref<Tween> scale(GameObject& target, float to, double duration);      // (to, to, to)

  // --- looks ---
  // The object's AlphaTarget when it has one, else its ColorTarget's alpha.
  Ref<Tween> alpha(GameObject& target, float to, double duration);
  Ref<Tween> color(GameObject& target, Color to, double duration);
  Ref<Tween> fill(GameObject& target, float to, double duration);
  // An object without the component a look tween needs gets a tween that
  // changes nothing but still completes (one log line says why).

  // --- any float ---
  Ref<Tween> to(std::function<float()> getter, std::function<void(float)> setter, float to, double duration);

  // --- shakes (linear time unless given an ease) ---
  Ref<Tween> shakePosition(GameObject& target, double duration, ShakeStrength strength, ShakeOptions options = {});
  Ref<Tween> shakeAnchoredPosition(GameObject& target, double duration, ShakeStrength strength,
                                   ShakeOptions options = {});
  Ref<Tween> shakeRotation(GameObject& target, double duration, ShakeStrength strength, ShakeOptions options = {});
  Ref<Tween> shakeScale(GameObject& target, double duration, ShakeStrength strength, ShakeOptions options = {});

  // --- paths (constant speed; z is ignored for anchored positions) ---
  Ref<Tween> path(GameObject& target, std::vector<Vec3> points, double duration,
                  PathType type = PathType::Linear);  // canvas space
  Ref<Tween> anchoredPath(GameObject& target, std::vector<Vec3> points, double duration,
                          PathType type = PathType::Linear);

  // --- sequences ---
  Ref<Sequence> sequence();

  // --- by id, by target (top-level tweens; nested ones follow their
  // sequence). Each returns how many tweens it acted on. ---
  int killById(std::string_view id, bool complete = false);
  // Pauses those that are playing.
  int pauseById(std::string_view id);
  // Resumes paused ones; pre-authored ones that do not exist yet are made.
  int playById(std::string_view id);
  // Every tween with the id (running, paused or kept after completion)
  // goes back to its start, delay included, and plays forwards;
  // pre-authored ones that do not exist yet are made.
  int restartById(std::string_view id);
  int completeById(std::string_view id);
  int killTarget(const GameObject& target, bool complete = false);
  void killAll(bool complete = false);
  // Whether a tween aimed at the object is playing (not paused, not done).
  bool isTweening(const GameObject& target) const;
  std::vector<Ref<Tween>> tweensWithId(std::string_view id) const;

  // --- counts (top-level tweens that have not been killed) ---
  size_t count() const;
  size_t playingCount() const;

  // --- randomness of shakes ---
  void setRandomSeed(uint32_t seed) { random_.seed(seed); }
  // Uniform in [low, high).
  float randomRange(float low, float high);

  // --- internal ---
  // Pre-authored tweens and timelines announce themselves when they wake.
  void addAuthored(AuthoredTween& source);
  // Hands a top-level tween over to a sequence; null if not found here.
  std::unique_ptr<Tween> release(Tween& tween);

 private:
  template <class T>
  Ref<T> adopt(std::unique_ptr<T> tween);
  Ref<Tween> property(GameObject* target, PropertyTween::Getter getter, PropertyTween::Setter setter, TweenValue to,
                      double duration);
  Ref<Tween> shake(GameObject& target, ShakeTween::Getter getter, ShakeTween::Setter setter, double duration,
                   Vec3 strength, ShakeOptions options);
  // Live top-level tweens that match, as Refs: acting on them may run
  // actions that make new tweens.
  std::vector<Ref<Tween>> matching(const std::function<bool(const Tween&)>& test) const;
  void prepareAuthored(std::string_view id);
  void sweep();

  Engine& engine_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::vector<std::unique_ptr<Tween>> incoming_;  // made during update()
  std::vector<Ref<AuthoredTween>> authored_;
  bool updating_ = false;
  std::mt19937 random_{0x5eed};
};

}  // namespace engine
