// One engine frame of a scene of 2,000 objects (a tree three levels deep,
// each object with a component that updates every frame) and 200 running
// tweens (position, scale and alpha, endless yoyo loops), without
// rendering; and the parts of that frame on their own, to show what costs
// what.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tweenable.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kRoots = 20;
constexpr int kChildrenPerRoot = 9;
constexpr int kLeavesPerChild = 10;  // 20 + 180 + 1,800 = 2,000 objects
constexpr int kTweens = 200;

class Ticker : public Component {
 public:
  void update() override { ++ticks; }
  long ticks = 0;
};

class Fader : public Component, public AlphaTarget {
 public:
  float alpha() const override { return value; }
  void setAlpha(float a) override { value = a; }
  float value = 1;
};

struct Scene2000 {
  explicit Scene2000(bool withTweens) {
    Log::setQuiet(true);
    std::vector<GameObject*> leaves;
    for (int r = 0; r < kRoots; ++r) {
      GameObject* root = make("Root", nullptr);
      for (int c = 0; c < kChildrenPerRoot; ++c) {
        GameObject* child = make("Child", root);
        for (int l = 0; l < kLeavesPerChild; ++l) leaves.push_back(make("Leaf", child));
      }
    }
    if (withTweens) startTweens(leaves);
    engine.step(kFrame);  // every component has started
  }

  GameObject* make(const char* name, GameObject* parent) {
    GameObject* o = engine.createObject(name, parent);
    o->addComponent<Ticker>();
    ++objects;
    return o;
  }

  void startTweens(const std::vector<GameObject*>& leaves) {
    TweenManager& tweens = engine.tweens();
    for (int i = 0; i < kTweens; ++i) {
      GameObject& target = *leaves[static_cast<size_t>(i) * leaves.size() / kTweens];
      Ref<Tween> t;
      switch (i % 3) {
        case 0: t = tweens.position(target, target.position() + Vec3{50, 20, 0}, 1.0 + i * 0.01); break;
        case 1: t = tweens.scale(target, 1.5f, 0.8 + i * 0.01); break;
        default:
          target.addComponent<Fader>();
          t = tweens.alpha(target, 0, 0.6 + i * 0.01);
          break;
      }
      t->setLoops(-1, LoopType::Yoyo).setEase(Ease::InOutSine);
    }
  }

  Engine engine;
  int objects = 0;
};

// The whole frame: updates, timers, tweens, late updates, end of frame.
void BM_Frame(benchmark::State& state) {
  Scene2000 scene(true);
  for (auto _ : state) scene.engine.step(kFrame);
  state.counters["objects"] = scene.objects;
  state.counters["tweens"] = static_cast<double>(scene.engine.tweens().playingCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// The same frame without tweens: the engine's own walk and the updates.
void BM_FrameWithoutTweens(benchmark::State& state) {
  Scene2000 scene(false);
  for (auto _ : state) scene.engine.step(kFrame);
}
BENCHMARK(BM_FrameWithoutTweens)->Unit(benchmark::kMicrosecond);

// The 200 tweens advanced on their own (as the frame does once).
void BM_TweensOnly(benchmark::State& state) {
  Scene2000 scene(true);
  Engine& engine = scene.engine;
  for (auto _ : state) engine.tweens().update(engine.clock());
}
BENCHMARK(BM_TweensOnly)->Unit(benchmark::kMicrosecond);

// One walk of the object tree as the engine makes it for each phase
// (a frame makes three: fixed updates, updates, late updates).
void BM_ObjectWalk(benchmark::State& state) {
  Scene2000 scene(false);
  for (auto _ : state) benchmark::DoNotOptimize(scene.engine.allObjects(false));
}
BENCHMARK(BM_ObjectWalk)->Unit(benchmark::kMicrosecond);

// A sketch of a cheaper per-frame walk, for comparison with the frame
// above: one walk per frame into a reused list of Refs (inactive subtrees
// skipped as they are met, no per-object ancestor checks), then the three
// passes over that list.
void BM_SingleWalkSketch(benchmark::State& state) {
  Scene2000 scene(false);
  std::vector<Ref<Component>> live;
  std::vector<GameObject*> stack;
  for (auto _ : state) {
    live.clear();
    for (GameObject* root : scene.engine.rootsInDrawOrder()) stack.push_back(root);
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      if (!o->activeSelf() || o->isDestroyed()) continue;
      for (Component* c : o->components()) {
        if (c->enabled()) live.emplace_back(c);
      }
      for (size_t i = o->childCount(); i-- > 0;) stack.push_back(o->child(i));
    }
    for (int pass = 0; pass < 3; ++pass) {
      for (const auto& ref : live) {
        if (Component* c = ref.get(); c && c->enabled()) c->update();
      }
    }
    benchmark::DoNotOptimize(live.data());
  }
}
BENCHMARK(BM_SingleWalkSketch)->Unit(benchmark::kMicrosecond);

// isTweening over the 200 tweens (what a button asks on each press).
void BM_IsTweening(benchmark::State& state) {
  Scene2000 scene(true);
  GameObject* idle = scene.engine.createObject("Idle");
  for (auto _ : state) benchmark::DoNotOptimize(scene.engine.tweens().isTweening(*idle));
}
BENCHMARK(BM_IsTweening)->Unit(benchmark::kMicrosecond);

}  // namespace
