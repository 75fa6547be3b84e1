/*
 * Keeps tweens and callbacks in a list sorted by start time and moves a play head over it. place
 * takes a tween from the manager and add files it, extending the duration where needed. render
 * turns the eased fraction into a time, and seek walks the list forwards or backwards, handing
 * each child its local time. Children and callbacks may act on the sequence itself, so both walks
 * check for that after each item and stop.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Lets an item count as reached when rounding in fraction times duration lands just short of its
// start.
constexpr double kTimeEpsilon = 1e-6;

// The time a nested tween takes, its delay included.
double lengthOf(const Tween& tween) { return tween.delay() + tween.duration() * std::max(1, tween.loops()); }

// Items may not be added while the sequence is running its own callbacks:
// the list they walk would change under them.
struct SeekScope {
  bool& flag;
  // Restoring the earlier value, not false, keeps the list locked when a seek nested in another
  // one ends.
  bool before;
  explicit SeekScope(bool& f) : flag(f), before(f) { flag = true; }
  ~SeekScope() { flag = before; }
};
}  // namespace

double Sequence::Item::end() const { return tween ? start + lengthOf(*tween) : start; }

// The duration starts at 0 and grows with the items.
Sequence::Sequence(TweenManager& manager) : Tween(manager, 0) { setEase(Ease::Linear); }

Sequence::~Sequence() = default;

Sequence& Sequence::append(const Ref<Tween>& tween) { return place(duration(), tween); }

Sequence& Sequence::join(const Ref<Tween>& tween) { return place(lastPlaced_, tween); }

Sequence& Sequence::insert(double time, const Ref<Tween>& tween) { return place(std::max(0.0, time), tween); }

// Leaves lastPlaced_ alone: after a tween at 0 .. 1 and an interval of 0.5, join still starts at 0
// while append starts at 1.5.
Sequence& Sequence::appendInterval(double seconds) {
  setDuration(duration() + std::max(0.0, seconds));
  return *this;
}

Sequence& Sequence::prependInterval(double seconds) {
  seconds = std::max(0.0, seconds);
  for (Item& item : items_) item.start += seconds;
  // Moves along with the items, so that a later join still lines up with the same one.
  lastPlaced_ += seconds;
  setDuration(duration() + seconds);
  return *this;
}

Sequence& Sequence::appendCallback(Action action) { return insertCallback(duration(), std::move(action)); }

// Callbacks count as placed items too, so a join after this starts at the callback's time.
Sequence& Sequence::insertCallback(double time, Action action) {
  Item item;
  item.start = std::max(0.0, time);
  item.callback = std::move(action);
  add(std::move(item));
  return *this;
}

Sequence& Sequence::place(double time, const Ref<Tween>& tween) {
  Tween* t = tween.get();
  if (!t) {
    Log::error("tween", "sequence \"" + id() + "\": cannot add a tween that is gone");
    return *this;
  }
  if (t == this || t->isNested()) {
    Log::error("tween", "sequence \"" + id() + "\": tween \"" + t->id() + "\" is already in a sequence");
    return *this;
  }
  std::unique_ptr<Tween> owned = manager().release(*t);
  if (!owned) {
    Log::error("tween", "sequence \"" + id() + "\": tween \"" + t->id() + "\" does not belong to this manager");
    return *this;
  }
  owned->nested_ = true;
  owned->playing_ = true;
  // An endless child has no end from which to work out the sequence's duration, so its loop count
  // is made finite before add asks for it.
  if (owned->loops() < 0) {
    Log::warning("tween", "sequence \"" + id() + "\": endless tween \"" + owned->id() + "\" plays one loop");
    owned->setLoops(1, owned->loopType());
  }
  Item item;
  item.start = time;
  item.tween = std::move(owned);
  add(std::move(item));
  return *this;
}

void Sequence::add(Item item) {
  if (seeking_) {
    Log::error("tween", "sequence \"" + id() + "\": items cannot be added while it runs; ignored");
    return;
  }
  lastPlaced_ = item.start;
  // Only ever lengthens: at duration 1.5, a one-second tween inserted at 0.25 ends at 1.25 and
  // changes nothing.
  setDuration(std::max(duration(), item.end()));
  // Finds the place after items with the same start, which keeps those in order of insertion.
  auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                             [](double start, const Item& other) { return start < other.start; });
  items_.insert(at, std::move(item));
}

bool Sequence::aimsAt(const GameObject& object) const {
  if (Tween::aimsAt(object)) return true;
  return std::any_of(items_.begin(), items_.end(), [&](const Item& item) {
    return item.tween && !item.tween->isDestroyed() && item.tween->aimsAt(object);
  });
}

// The clamp holds an overshooting ease inside the time line: 1.1 of a 2 second sequence shows 2,
// not 2.2.
void Sequence::render(double eased) { seek(std::clamp(eased * duration(), 0.0, duration())); }

void Sequence::seek(double time) {
  SeekScope scope(seeking_);
  // Equal times count as forwards. With the play head at -1 before the start, even a first seek to
  // 0 goes forwards and can fire callbacks placed at 0.
  if (time >= playhead_) {
    seekForward(time);
  } else {
    seekBackward(time);
  }
}

void Sequence::seekForward(double time) {
  const uint64_t before = generation();
  for (size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    // The list is sorted, so nothing after this item has been reached either.
    if (item.start > time + kTimeEpsilon) break;
    if (item.tween) {
      Tween& child = *item.tween;
      if (child.isDestroyed() || child.lost()) continue;
      double local = time - item.start;
      // A tween shown at its end stays there until the play head returns.
      if (child.isComplete() && local >= lengthOf(child) - kTimeEpsilon) continue;
      child.goTo(local);
    } else if (!item.fired) {
      // Set before the call, so that a callback which makes the sequence seek again does not run
      // itself twice.
      item.fired = true;
      fire(item.callback, "sequence callback");
    }
    // Stops without storing the play head: writing the old time would undo, for example, the -1
    // set by a rewind from inside a callback.
    if (generation() != before || isDestroyed() || lost()) return;
  }
  playhead_ = time;
}

void Sequence::seekBackward(double time) {
  const uint64_t before = generation();
  // Latest first, so the earlier tween of a shared property writes last. Going from 1.5 back to
  // 0.5 over tweens at 0 .. 1 and 1 .. 2, the second is reset and then the first shows its middle.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (!it->tween) continue;  // callbacks run forwards only
    Tween& child = *it->tween;
    if (child.isDestroyed() || child.lost() || !child.begun_) continue;
    double local = time - it->start;
    if (local < 0) {
      if (child.moved_) child.resetToStart();
    } else {
      child.goTo(local);
    }
    if (generation() != before || isDestroyed() || lost()) return;
  }
  playhead_ = time;
}

void Sequence::rewindItems() {
  // Latest first, so that the earliest tween of a property restores the
  // value the sequence began with.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    it->fired = false;
    if (it->tween && !it->tween->isDestroyed() && it->tween->begun_) it->tween->resetToStart();
  }
  playhead_ = -1;
}

void Sequence::rewind() { rewindItems(); }

void Sequence::loopBoundary(LoopType type, bool nextForward) {
  // A restart puts every begun child back to its start. Other loop types leave the children where
  // they are and only arm the callbacks again, and only when the next pass runs forwards.
  if (type == LoopType::Restart) {
    rewindItems();
  } else if (nextForward) {
    for (Item& item : items_) item.fired = false;
  }
}

}  // namespace engine
