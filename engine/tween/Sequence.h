#pragma once
// A sequence: tweens and callbacks placed on one time line, played as one
// tween (linearly unless given an ease). Tweens put into a sequence are
// taken from the manager: the sequence owns and runs them, and they are no
// longer controlled on their own (by id, by target or through their Refs).
//
//   auto seq = tweens.sequence();
//   seq->append(tweens.position(a, {100, 0, 0}, 1))   // 0 .. 1
//       .join(tweens.alpha(a, 0, 0.5))                 // 0 .. 0.5
//       .appendInterval(0.5)                           // 1 .. 1.5
//       .appendCallback([] { ... })                    // at 1.5
//       .insert(0.25, tweens.scale(b, 2.0f, 1));       // 0.25 .. 1.25
//
// A nested tween reads its start values when the sequence first reaches
// it, so tweens of the same property in a row follow on from each other.
// Callbacks run when the play head passes their time moving forwards (once
// per forward pass). A nested tween of endless loops plays one loop.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  explicit Sequence(TweenManager& manager);
  ~Sequence() override;

  // At the end of the sequence so far.
  Sequence& append(const Ref<Tween>& tween);
  // At the start time of the item appended or inserted last.
  Sequence& join(const Ref<Tween>& tween);
  Sequence& insert(double time, const Ref<Tween>& tween);
  // Lengthens the sequence by empty time.
  Sequence& appendInterval(double seconds);
  // Moves everything later by empty time at the start.
  Sequence& prependInterval(double seconds);
  Sequence& appendCallback(Action action);
  Sequence& insertCallback(double time, Action action);

  size_t itemCount() const { return items_.size(); }
  bool aimsAt(const GameObject& object) const override;

 protected:
  void render(double eased) override;
  void rewind() override;
  void loopBoundary(LoopType type, bool nextForward) override;

 private:
  struct Item {
    double start = 0;
    std::unique_ptr<Tween> tween;  // or
    Action callback;
    bool fired = false;
    double end() const;
  };

  Sequence& place(double time, const Ref<Tween>& tween);
  void add(Item item);
  void seek(double time);
  void seekForward(double time);
  void seekBackward(double time);
  void rewindItems();

  std::vector<Item> items_;  // by start time, then in order of insertion
  double lastPlaced_ = 0;
  double playhead_ = -1;  // the sequence time last shown; -1 before the start
  bool seeking_ = false;
};

}  // namespace engine
