/*
 * Owns the tweens that are not nested in a sequence, advances them each frame and finds them again
 * by id or target. The factories wrap a property in a getter and a setter, pass the tween to
 * adopt() and return a Ref. Actions run inside update() and may create, kill or release tweens, so
 * new ones wait in incoming_, released ones leave a null slot, and sweep() rebuilds the list after
 * the loop. The by-id operations work on a snapshot of Refs because actions can run there too.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tweenable.h"
#include "engine/time/Clock.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/tween/PathTween.h"

namespace engine {

namespace {

// Holds a flag true for one scope and clears it on every way out. It resets to false, not to the
// earlier value, so scopes on the same flag must not be nested.
struct FlagScope {
  bool& flag;
  explicit FlagScope(bool& f) : flag(f) { flag = true; }
  ~FlagScope() { flag = false; }
};

// A component of the object that implements interface I, with a Ref that
// tells when the component is gone.
template <class I>
struct Facet {
  // A raw pointer that may dangle once the component is gone; get() checks owner first, so
  // closures go through get() and not through this field.
  I* facet = nullptr;
  Ref<Component> owner;
  I* get() const { return owner ? facet : nullptr; }
};

// The dynamic_cast goes sideways from the interface to the Component that implements it, because
// the Ref has to watch the component. The facet stays null when the object has no such component.
template <class I>
Facet<I> findFacet(GameObject& object) {
  Facet<I> found;
  found.facet = object.getComponent<I>();
  if (found.facet) found.owner = dynamic_cast<Component*>(found.facet);
  return found;
}

void reportMissing(const GameObject& target, const char* tween, const char* needs) {
  Log::error("tween", std::string(tween) + " tween on " + target.path() + ": the object has no " + needs +
                          "; the tween changes nothing");
}

// Which axes a one-number shake strength moves.
Vec3 spread(const ShakeStrength& strength, Vec3 axes) {
  // A strength given per axis passes unchanged. A uniform one is masked: the value (12, 12, 12)
  // becomes (12, 12, 0) with kPlaneAxes and (0, 0, 12) with kRollAxis.
  if (!strength.uniform) return strength.value;
  return {strength.value.x * axes.x, strength.value.y * axes.y, strength.value.z * axes.z};
}

constexpr Vec3 kPlaneAxes{1, 1, 0};
constexpr Vec3 kRollAxis{0, 0, 1};

}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine) {}

TweenManager::~TweenManager() = default;

// The Ref is taken before the pointer is moved away. A tween made by an action during update()
// goes to incoming_, which the running loop does not visit, so it first advances in the next
// frame.
template <class T>
Ref<T> TweenManager::adopt(std::unique_ptr<T> tween) {
  Ref<T> ref(tween.get());
  (updating_ ? incoming_ : tweens_).push_back(std::move(tween));
  return ref;
}

// --- frames ---

void TweenManager::update(const Clock& clock) {
  {
    // The inner block ends before sweep(), so updating_ is false again by the time the lists are
    // rebuilt.
    FlagScope scope(updating_);
    // Both steps are read once, so an action that changes the clock cannot give later tweens a
    // different step within this frame.
    const double scaled = clock.deltaTime();
    const double real = clock.unscaledDeltaTime();
    // By index: actions may release tweens to sequences (their slots turn
    // null) while new tweens wait in incoming_.
    for (size_t i = 0; i < tweens_.size(); ++i) {
      Tween* tween = tweens_[i].get();
      if (!tween || tween->isDestroyed()) continue;
      // Paused and kept tweens end too once their object is gone.
      if (tween->lost()) {
        // A plain kill: no end value is applied and onComplete does not run.
        tween->kill();
        continue;
      }
      // The state is tested when the loop arrives here, so a paused tween that an earlier one in
      // the list resumes still advances in this frame, while one that was already passed waits for
      // the next.
      if (tween->isPlaying()) tween->advance(tween->unscaled() ? real : scaled);
    }
  }
  sweep();
}

// Drops null slots and killed tweens and appends the waiting ones, keeping the order of creation.
// For example, A, null and a killed C, with D waiting, become A and D, and C is freed on return.
void TweenManager::sweep() {
  bool tidy = incoming_.empty() && std::none_of(tweens_.begin(), tweens_.end(), [](const auto& t) {
    return !t || t->isDestroyed();
  });
  if (tidy) return;
  // Dead tweens are moved out first and freed last, once the lists are
  // whole again.
  std::vector<std::unique_ptr<Tween>> dead;
  // Not a pure test: a killed tween is moved into dead here. On true the pointer is untouched and
  // the caller moves it on.
  auto keep = [&](std::unique_ptr<Tween>& t) {
    if (!t) return false;
    if (t->isDestroyed()) {
      dead.push_back(std::move(t));
      return false;
    }
    return true;
  };
  std::vector<std::unique_ptr<Tween>> kept;
  kept.reserve(tweens_.size() + incoming_.size());
  for (auto& t : tweens_) {
    if (keep(t)) kept.push_back(std::move(t));
  }
  for (auto& t : incoming_) {
    if (keep(t)) kept.push_back(std::move(t));
  }
  incoming_.clear();
  tweens_ = std::move(kept);
}

// --- factories ---

Ref<Tween> TweenManager::property(GameObject* target, PropertyTween::Getter getter, PropertyTween::Setter setter,
                                  TweenValue to, double duration) {
  // target may be null, as it is from to(). setTarget then records no target, and a missing target
  // does not make the tween lost.
  auto tween = std::make_unique<PropertyTween>(*this, std::move(getter), std::move(setter), to, duration);
  tween->setTarget(target);
  return adopt(std::move(tween));
}

Ref<Tween> TweenManager::position(GameObject& target, Vec3 to, double duration) {
  // Both closures hold a Ref and test it on each call, so they do nothing harmful if the object is
  // destroyed before the tween is. The other object factories below follow the same pattern.
  Ref<GameObject> ref(&target);
  return property(
      &target, [ref] { return ref ? TweenValue(ref->position()) : TweenValue(); },
      [ref](const TweenValue& v) {
        if (ref) ref->setPosition(v.vec3());
      },
      to, duration);
}

Ref<Tween> TweenManager::localPosition(GameObject& target, Vec3 to, double duration) {
  Ref<GameObject> ref(&target);
  return property(
      &target, [ref] { return ref ? TweenValue(ref->localPosition()) : TweenValue(); },
      [ref](const TweenValue& v) {
        if (ref) ref->setLocalPosition(v.vec3());
      },
      to, duration);
}

Ref<Tween> TweenManager::anchoredPosition(GameObject& target, Vec2 to, double duration) {
  Ref<GameObject> ref(&target);
  return property(
      &target, [ref] { return ref ? TweenValue(ref->anchoredPosition()) : TweenValue(); },
      [ref](const TweenValue& v) {
        if (ref) ref->setAnchoredPosition(v.vec2());
      },
      to, duration);
}

// Reads and writes the local rotation, unlike position(), which has a separate local variant.
Ref<Tween> TweenManager::rotation(GameObject& target, Vec3 euler, double duration) {
  Ref<GameObject> ref(&target);
  return property(
      &target, [ref] { return ref ? TweenValue(ref->localRotation()) : TweenValue(); },
      [ref](const TweenValue& v) {
        if (ref) ref->setLocalRotation(v.vec3());
      },
      euler, duration);
}

Ref<Tween> TweenManager::scale(GameObject& target, Vec3 to, double duration) {
  Ref<GameObject> ref(&target);
  return property(
      &target, [ref] { return ref ? TweenValue(ref->localScale()) : TweenValue(); },
      [ref](const TweenValue& v) {
        if (ref) ref->setLocalScale(v.vec3());
      },
      to, duration);
}

Ref<Tween> TweenManager::scale(GameObject& target, float to, double duration) {
  return scale(target, Vec3{to, to, to}, duration);
}

// An alpha group takes precedence: on an object with both a group and a colour, the colour's alpha
// stays as it is.
Ref<Tween> TweenManager::alpha(GameObject& target, float to, double duration) {
  if (auto group = findFacet<AlphaTarget>(target); group.facet) {
    return property(
        &target, [group] { return group.get() ? TweenValue(group.get()->alpha()) : TweenValue(); },
        [group](const TweenValue& v) {
          if (AlphaTarget* g = group.get()) g->setAlpha(v.number());
        },
        to, duration);
  }
  if (auto tint = findFacet<ColorTarget>(target); tint.facet) {
    return property(
        &target, [tint] { return tint.get() ? TweenValue(tint.get()->color().a) : TweenValue(); },
        [tint](const TweenValue& v) {
          // The colour is read afresh at each step and its alpha alone replaced, so a colour
          // change made meanwhile keeps its red, green and blue.
          if (ColorTarget* c = tint.get()) c->setColor(c->color().withAlpha(v.number()));
        },
        to, duration);
  }
  reportMissing(target, "alpha", "alpha group or colour");
  return property(&target, [] { return TweenValue(); }, [](const TweenValue&) {}, to, duration);
}

Ref<Tween> TweenManager::color(GameObject& target, Color to, double duration) {
  if (auto tint = findFacet<ColorTarget>(target); tint.facet) {
    return property(
        &target, [tint] { return tint.get() ? TweenValue(tint.get()->color()) : TweenValue(); },
        [tint](const TweenValue& v) {
          // Writes all four components, so it also overwrites an alpha that a fade on the same
          // colour has just set; of the two, the one later in the list wins each frame.
          if (ColorTarget* c = tint.get()) c->setColor(v.color());
        },
        to, duration);
  }
  reportMissing(target, "colour", "colour");
  return property(&target, [] { return TweenValue(); }, [](const TweenValue&) {}, to, duration);
}

Ref<Tween> TweenManager::fill(GameObject& target, float to, double duration) {
  if (auto image = findFacet<FillTarget>(target); image.facet) {
    return property(
        &target, [image] { return image.get() ? TweenValue(image.get()->fillAmount()) : TweenValue(); },
        [image](const TweenValue& v) {
          if (FillTarget* f = image.get()) f->setFillAmount(v.number());
        },
        to, duration);
  }
  reportMissing(target, "fill", "fill amount");
  return property(&target, [] { return TweenValue(); }, [](const TweenValue&) {}, to, duration);
}

// Has no target, so killTarget and isTweening do not find it. Whatever the two functions use must
// outlive the tween, or the caller must tie it to an owner with setLink. An empty getter reads as
// 0 and an empty setter is skipped.
Ref<Tween> TweenManager::to(std::function<float()> getter, std::function<void(float)> setter, float to,
                            double duration) {
  return property(
      nullptr, [get = std::move(getter)] { return TweenValue(get ? get() : 0.0f); },
      [set = std::move(setter)](const TweenValue& v) {
        if (set) set(v.number());
      },
      to, duration);
}

Ref<Tween> TweenManager::shake(GameObject& target, ShakeTween::Getter getter, ShakeTween::Setter setter,
                               double duration, Vec3 strength, ShakeOptions options) {
  // Filled by position, so the order must follow the members of ShakeSettings.
  ShakeSettings settings{strength, options.vibrato, options.randomness, options.fadeOut};
  auto tween = std::make_unique<ShakeTween>(*this, std::move(getter), std::move(setter), duration, settings);
  tween->setTarget(&target);
  return adopt(std::move(tween));
}

Ref<Tween> TweenManager::shakePosition(GameObject& target, double duration, ShakeStrength strength,
                                       ShakeOptions options) {
  Ref<GameObject> ref(&target);
  return shake(
      target, [ref] { return ref ? ref->position() : Vec3{}; },
      [ref](const Vec3& v) {
        if (ref) ref->setPosition(v);
      },
      duration, spread(strength, kPlaneAxes), options);
}

// The anchored position has two components: it is widened to Vec3 for the shake and cut back with
// xy(), so a z strength has no effect.
Ref<Tween> TweenManager::shakeAnchoredPosition(GameObject& target, double duration, ShakeStrength strength,
                                               ShakeOptions options) {
  Ref<GameObject> ref(&target);
  return shake(
      target, [ref] { return ref ? Vec3(ref->anchoredPosition()) : Vec3{}; },
      [ref](const Vec3& v) {
        if (ref) ref->setAnchoredPosition(v.xy());
      },
      duration, spread(strength, kPlaneAxes), options);
}

// A single-number strength turns the object about z alone. Strength 12 gives (0, 0, 12), so each
// point before the last differs from the start by at most 12 degrees; a vector strength tilts the
// other axes as well.
Ref<Tween> TweenManager::shakeRotation(GameObject& target, double duration, ShakeStrength strength,
                                       ShakeOptions options) {
  Ref<GameObject> ref(&target);
  return shake(
      target, [ref] { return ref ? ref->localRotation() : Vec3{}; },
      [ref](const Vec3& v) {
        if (ref) ref->setLocalRotation(v);
      },
      duration, spread(strength, kRollAxis), options);
}

// A single number leaves the z scale at rest; a vector strength can move it too.
Ref<Tween> TweenManager::shakeScale(GameObject& target, double duration, ShakeStrength strength,
                                    ShakeOptions options) {
  Ref<GameObject> ref(&target);
  return shake(
      target, [ref] { return ref ? ref->localScale() : Vec3{}; },
      [ref](const Vec3& v) {
        if (ref) ref->setLocalScale(v);
      },
      duration, spread(strength, kPlaneAxes), options);
}

// Moves position() and keeps the z of the points, in contrast to anchoredPath.
Ref<Tween> TweenManager::path(GameObject& target, std::vector<Vec3> points, double duration, PathType type) {
  Ref<GameObject> ref(&target);
  auto tween = std::make_unique<PathTween>(
      *this, [ref] { return ref ? ref->position() : Vec3{}; },
      [ref](const Vec3& v) {
        if (ref) ref->setPosition(v);
      },
      std::move(points), type, duration);
  tween->setTarget(&target);
  return adopt(std::move(tween));
}

Ref<Tween> TweenManager::anchoredPath(GameObject& target, std::vector<Vec3> points, double duration,
                                      PathType type) {
  Ref<GameObject> ref(&target);
  // The setter drops z anyway; clearing it in this function's own copy keeps the whole path in the
  // plane.
  for (Vec3& p : points) p.z = 0;
  auto tween = std::make_unique<PathTween>(
      *this, [ref] { return ref ? Vec3(ref->anchoredPosition()) : Vec3{}; },
      [ref](const Vec3& v) {
        if (ref) ref->setAnchoredPosition(v.xy());
      },
      std::move(points), type, duration);
  tween->setTarget(&target);
  return adopt(std::move(tween));
}

Ref<Sequence> TweenManager::sequence() { return adopt(std::make_unique<Sequence>(*this)); }

// --- by id, by target ---

std::vector<Ref<Tween>> TweenManager::matching(const std::function<bool(const Tween&)>& test) const {
  // Collects Refs before anything is changed, so callers can run actions without holding an
  // iterator into the lists. Both lists are searched, which finds tweens made earlier in the same
  // frame; nested tweens have left the lists and are not found.
  std::vector<Ref<Tween>> out;
  for (const auto* list : {&tweens_, &incoming_}) {
    for (const auto& t : *list) {
      if (t && !t->isDestroyed() && test(*t)) out.emplace_back(t.get());
    }
  }
  return out;
}

// Lets play and restart reach a pre-authored tween through its component even when no tween with
// that id is in the lists yet. Kill, pause and complete do not call this, so they act on existing
// tweens alone.
void TweenManager::prepareAuthored(std::string_view id) {
  std::erase_if(authored_, [](const Ref<AuthoredTween>& a) { return a.empty(); });
  // A copy, so that a component registering itself during ensureTween() cannot invalidate the
  // loop.
  auto sources = authored_;
  for (auto& source : sources) {
    if (AuthoredTween* a = source.get(); a && a->id == id) a->ensureTween();
  }
}

// With complete set, one tween's onComplete may kill another in the snapshot, hence the test of
// each Ref. The count is that of the snapshot: if the first of three kills the second, the result
// is still 3.
int TweenManager::killById(std::string_view id, bool complete) {
  auto found = matching([&](const Tween& t) { return t.id() == id; });
  for (auto& t : found) {
    if (t) t->kill(complete);
  }
  return static_cast<int>(found.size());
}

int TweenManager::pauseById(std::string_view id) {
  auto found = matching([&](const Tween& t) { return t.id() == id && t.isPlaying(); });
  // No test of the Ref is needed: pause() sets a flag and runs no action.
  for (auto& t : found) t->pause();
  return static_cast<int>(found.size());
}

// Completed tweens are left out because play() does not revive them; restartById does. The count
// covers the tweens that were paused, not those already playing.
int TweenManager::playById(std::string_view id) {
  prepareAuthored(id);
  auto found = matching([&](const Tween& t) { return t.id() == id && !t.isPlaying() && !t.isComplete(); });
  for (auto& t : found) t->play();
  return static_cast<int>(found.size());
}

int TweenManager::restartById(std::string_view id) {
  prepareAuthored(id);
  auto found = matching([&](const Tween& t) { return t.id() == id; });
  for (auto& t : found) {
    // restart() applies the start value through the tween's setter, which is outside code, so each
    // Ref is tested first.
    if (t) t->restart();
  }
  return static_cast<int>(found.size());
}

// Unlike killById with complete set, this leaves tweens without auto-kill alive and complete,
// ready for a restart.
int TweenManager::completeById(std::string_view id) {
  auto found = matching([&](const Tween& t) { return t.id() == id && !t.isComplete(); });
  for (auto& t : found) {
    if (t) t->complete();
  }
  return static_cast<int>(found.size());
}

// Compares the tween's own target, not aimsAt(), so a sequence that merely nests a tween of this
// object is not killed.
int TweenManager::killTarget(const GameObject& target, bool complete) {
  auto found = matching([&](const Tween& t) { return t.target() == &target; });
  for (auto& t : found) {
    if (t) t->kill(complete);
  }
  return static_cast<int>(found.size());
}

void TweenManager::killAll(bool complete) {
  // The snapshot is taken once; tweens that an onComplete creates during the loop survive.
  for (auto& t : matching([](const Tween&) { return true; })) {
    if (t) t->kill(complete);
  }
}

// Uses aimsAt(), so sequences can answer for their nested tweens. A tween waiting out its delay
// counts, a paused or completed one does not.
bool TweenManager::isTweening(const GameObject& target) const {
  for (const auto* list : {&tweens_, &incoming_}) {
    for (const auto& t : *list) {
      if (t && t->isPlaying() && !t->lost() && t->aimsAt(target)) return true;
    }
  }
  return false;
}

std::vector<Ref<Tween>> TweenManager::tweensWithId(std::string_view id) const {
  return matching([&](const Tween& t) { return t.id() == id; });
}

// Includes paused and completed tweens that are kept; killed ones drop out at once, before sweep()
// frees them.
size_t TweenManager::count() const { return matching([](const Tween&) { return true; }).size(); }

size_t TweenManager::playingCount() const {
  return matching([](const Tween& t) { return t.isPlaying(); }).size();
}

float TweenManager::randomRange(float low, float high) {
  // The generator's raw output, not a library distribution, so that a seed
  // gives the same shakes with every standard library.
  double unit = static_cast<double>(random_()) / 4294967296.0;
  // A raw output of 2147483648 gives unit 0.5, so the range -90 to 90 yields 0.
  return static_cast<float>(low + (high - low) * unit);
}

// --- internal ---

void TweenManager::addAuthored(AuthoredTween& source) {
  // Clears out destroyed components at each addition, so the list does not grow as scenes come and
  // go.
  std::erase_if(authored_, [](const Ref<AuthoredTween>& a) { return a.empty(); });
  authored_.emplace_back(&source);
}

// Hands ownership to the caller, who must keep the pointer or the tween is freed. Refs stay valid,
// since the object itself does not move. Returns null for a tween in neither list, such as one
// already released.
std::unique_ptr<Tween> TweenManager::release(Tween& tween) {
  for (auto* list : {&tweens_, &incoming_}) {
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& t) { return t.get() == &tween; });
    if (it == list->end()) continue;
    std::unique_ptr<Tween> owned = std::move(*it);
    // While advancing, the slot stays (null) so that indices hold.
    if (!updating_) list->erase(it);
    return owned;
  }
  return nullptr;
}

}  // namespace engine
