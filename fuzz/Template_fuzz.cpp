// The template and scene loader, as the game meets it: one input stands for
// a scene file and three templates ("Fuzz/A", "Fuzz/B", "Fuzz/C", split at
// kPartSeparator lines) beside the templates of the shipped pack, so that
// nested references, overrides and cycles between the fuzzed files and the
// pack's own templates are all reached. The scene is built and run for a
// frame with the game's components, "Fuzz/A" is instantiated into it and
// copied again; every fault must be a log line, never a crash or a hang.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/GameComponents.h"
#include "game/app/GameStatics.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The pack's templates up to this size sit beside the fuzzed ones. The few
// larger ones (the game and title scenes, the move menu, the stage select)
// would make every input that names them build a whole screen, a thousand
// objects, and leave the fuzzer a few dozen runs a second; the loader code
// they reach is the same, and the walkthroughs build them on every run.
constexpr std::uintmax_t kLargestPackTemplate = 8 * 1024;

// The object bound of one build, lower than the game's. Inputs whose
// references multiply are what the fuzzer keeps finding; at the game's bound
// each builds ten thousand objects three times, a few seconds a run, and in
// a sample of the corpus one input in twenty took nine tenths of the time.
// The bound's code is the same at either figure.
constexpr std::size_t kObjectLimit = 200;

struct TemplatePack {
  fuzzing::ScratchPack pack;
  std::unique_ptr<engine::Engine> engine;
  TemplatePack() {
    pack.copyFrom(fuzzing::sourcePath("assets"), {".json"}, kLargestPackTemplate);
    engine::EngineConfig config;
    config.assetsRoot = pack.root();
    config.templateObjectLimit = kObjectLimit;
    engine = std::make_unique<engine::Engine>(std::move(config));
    game::registerGameComponents(engine->registry());
  }

  // Removes what the run left in the persistent scene, so that every run
  // starts from the same engine.
  void clearPersistent() {
    for (engine::GameObject* root : engine->persistentScene().roots()) root->destroy();
    engine->flushDestroyed();
    game::resetGameStatics();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::quietLog();
  static TemplatePack t;
  std::vector<std::string_view> parts = fuzzing::splitParts(fuzzing::asText(data, size), 4);
  parts.resize(4);
  t.pack.write("scenes/Fuzz.json", parts[0]);
  t.pack.write("Fuzz/A.json", parts[1]);
  t.pack.write("Fuzz/B.json", parts[2]);
  t.pack.write("Fuzz/C.json", parts[3]);
  engine::Engine& e = *t.engine;
  e.resources().setRoot(t.pack.root());  // forgets the previous run's files

  e.loadScene("Fuzz");
  e.stepFrames(1, kFrame);  // loads the scene, starts and updates it
  engine::GameObject* made = parts[1].empty() ? nullptr : engine::instantiate(e, "Fuzz/A");
  if (made) (void)engine::instantiateCopy(e, *made);
  e.stepFrames(1, kFrame);
  e.createScene("Empty");
  e.flushDestroyed();
  t.clearPersistent();
  // Drops what the run cached (templates, pictures) now rather than at the
  // next run, so that a run frees what it made and the leak check only
  // looks again at runs that really keep memory.
  e.resources().setRoot(t.pack.root());
  return 0;
}
