// Instantiating a 200-object template: building the detached tree, binding
// every component's fields, placing it (awake/enable) and destroying it
// again. The template is parsed once, outside the timed loop.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Template.h"

namespace {

using nlohmann::json;

constexpr int kObjects = 200;
constexpr int kChildrenPerObject = 4;

class BenchProbe : public engine::Component {
 public:
  void awake() override { woken += count; }
  int count = 0;
  float speed = 0;
  std::string label;
  engine::Vec2 offset;
  engine::Ref<engine::GameObject> target;
  int woken = 0;
};

json probeFor(int index) {
  json probe = {{"type", "BenchProbe"},
                {"count", index},
                {"speed", index * 0.5},
                {"label", "item " + std::to_string(index)},
                {"offset", {index, -index}}};
  if (index > 0 && index % 4 == 0) probe["target"] = "..";
  return probe;
}

// A tree of kObjects nodes, filled breadth first with up to
// kChildrenPerObject children each (four levels below the root).
std::string generateTemplate() {
  std::vector<json> nodes(kObjects);
  for (int i = 0; i < kObjects; ++i) {
    nodes[i] = {{"name", "Node" + std::to_string(i)},
                {"rect", {{"pos", {i, i * 2}}, {"size", {100, 40}}}},
                {"components", json::array({probeFor(i)})}};
  }
  // Children are attached deepest first so that each node is complete when
  // it is copied into its parent.
  for (int i = kObjects - 1; i > 0; --i) {
    json& siblings = nodes[(i - 1) / kChildrenPerObject]["children"];
    if (siblings.is_null()) siblings = json::array();
    siblings.insert(siblings.begin(), std::move(nodes[i]));
  }
  return nodes[0].dump();
}

struct Fixture {
  Fixture() {
    engine::Log::setQuiet(true);
    engine.registry().add<BenchProbe>("BenchProbe", [](engine::Fields<BenchProbe>& f) {
      f.field("count", &BenchProbe::count);
      f.field("speed", &BenchProbe::speed);
      f.field("label", &BenchProbe::label);
      f.field("offset", &BenchProbe::offset);
      f.field("target", &BenchProbe::target);
    });
    source = engine::Template::parse("bench/Tree", "bench/Tree.json", text);
  }
  engine::Engine engine;
  std::string text = generateTemplate();
  std::shared_ptr<const engine::Template> source;
};

void BM_InstantiateAndDestroy200(benchmark::State& state) {
  Fixture fixture;
  if (!fixture.source || fixture.source->nodeCount() != kObjects) {
    state.SkipWithError("the generated template did not parse");
    return;
  }
  for (auto _ : state) {
    engine::GameObject* copy = engine::instantiate(fixture.engine, *fixture.source);
    benchmark::DoNotOptimize(copy);
    copy->destroy();
    fixture.engine.flushDestroyed();
  }
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_InstantiateAndDestroy200)->Unit(benchmark::kMicrosecond);

void BM_Parse200(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) {
    auto parsed = engine::Template::parse("bench/Tree", "bench/Tree.json", fixture.text);
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK(BM_Parse200)->Unit(benchmark::kMicrosecond);

}  // namespace
