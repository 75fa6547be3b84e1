// The game scene on a stage with a generated talk script:
//   - its start with scripts of 2,000, 20,000 and 200,000 rows: loading the
//     scene "Game" up to the frame in which the talk engine has started (the
//     script and "TalkCommon" read, both command indexes built, the sound
//     names collected and registered, the first view built); the wait
//     before the first talk is not part of it;
//   - the peak memory of that start on a script of 100 MB (about 1.3
//     million rows), against the script file's size;
//   - one talk step on the 2,000-row script: from a row to its whole typed line, with every cue a
//     row can hand over (still, custom tag, background options, sound, name
//     plate and portrait, screen effect).
// The content is the stage fixture pack with a generated script 1-2, the
// shipped effect pictures and sounds, written to a temporary folder when a
// benchmark is set up. Frames run on the fixed 0.05 s clock of the game
// scene tests; the application objects live across scene loads as in the
// game (audio manager, application manager, preferences).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ProcessMemory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Label.h"
#include "game/GameComponents.h"
#include "game/app/AppManager.h"
#include "game/app/GameStatics.h"
#include "game/app/GlobalData.h"
#include "game/app/PPManager.h"
#include "game/app/SceneLoadManager.h"
#include "game/app/ui/MainEventSystem.h"
#include "game/audio/AudioManager.h"
#include "game/scenario/TalkColumns.h"
#include "game/stage/SM_Game.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptRegistry.h"
#include "game/talk/TalkManager.h"
#include "game/talk/TypeTextComponentUtility.h"

namespace {

namespace fs = std::filesystem;
using game::TalkColumns;

constexpr double kFrame = 0.05;
// The talk script's rows for the talk steps; the start is measured from
// 2,000 to 200,000 rows.
constexpr int kScriptRows = 2000;
constexpr const char* kStageScript = "Stg_1_2";

// The stage script of the generated stage: the base behaviour only, so that
// the first view is built and the hooks cost what the base costs.
class BenchStage : public game::StageBase {
 public:
  std::string_view typeName() const override { return "BenchStage"; }
};

// ---- the generated talk script -----------------------------------------

using Row = std::array<std::string, TalkColumns::kCount>;

std::string tsvLine(const Row& row) {
  std::string line;
  for (size_t c = 0; c < row.size(); ++c) {
    if (c > 0) line += '\t';
    line += row[c];
  }
  return line + '\n';
}

const std::array<const char*, 12> kPhrases{
    "扉の向こうから、かすかな物音が聞こえる。",
    "ここに来るのは久しぶりだな。",
    "棚の上に古い箱が置いてある。@ほこりをかぶっているようだ。",
    "誰かがこの部屋にいた気配がする。",
    "[speed=0.03]……待って。今、何か聞こえなかった？",
    "ランプの火がまだ温かい。",
    "Mara, look at the window. Someone left it open.",
    "この鍵、どこの扉のものだろう。",
    "<b>静かに。</b>足音が近づいてくる。",
    "手紙には日付だけが書かれていた。@差出人の名前はない。",
    "もう少し調べてみよう。",
    "I have seen this crest before, in the old hall.",
};
const std::array<const char*, 6> kSounds{"ok", "get", "item", "menu", "button", "cancel"};
const std::array<const char*, 8> kViews{"bg02", "bg03", "bg04", "bg05", "bg08", "bg11", "bg12", "bg28"};
const std::array<const char*, 3> kBgOptions{"ow_box", "off-ow_box", "ow_box-ow_lamp"};
const std::array<const char*, 5> kStills{"event01", "event02*", "event03#", "event01-event02", ""};
const std::array<const char*, 5> kEffects{"f", "!", "attack", "ban", "f2"};

// The speaker cells of a row: narration, or speaker 1 or 2 in one of the
// portrait kinds the fixture pack has pictures for.
struct Speaker {
  const char* speaker;
  const char* kind;
  const char* body;
  const char* face;
};
const std::array<Speaker, 5> kSpeakers{{
    {"", "", "", ""},          // narration
    {"1", "2", "1", "01"},     // large portrait
    {"2", "2", "1", "01"},     // the other speaker
    {"1", "1", "00", "3"},     // small portrait, default body, short face number
    {"1", "3", "1", "01"},     // wide portrait
}};

void setSpeaker(Row& row, size_t pattern) {
  const Speaker& s = kSpeakers[pattern % kSpeakers.size()];
  row[TalkColumns::Index_MainChara] = s.speaker;
  row[TalkColumns::Index_KindOfImage] = s.kind;
  row[TalkColumns::Index_StandChara] = s.body;
  row[TalkColumns::Index_Face] = s.face;
}

// The n-th row of the script as an untagged talk row.
Row talkRow(int n) {
  Row row{};
  row[TalkColumns::Index_Serif] = kPhrases[static_cast<size_t>(n) % kPhrases.size()];
  setSpeaker(row, static_cast<size_t>(n));
  if (n % 5 == 0) row[TalkColumns::Index_SE] = kSounds[static_cast<size_t>(n / 5) % kSounds.size()];
  if (n % 9 == 0) row[TalkColumns::Index_BgOption] = kBgOptions[static_cast<size_t>(n / 9) % kBgOptions.size()];
  if (n % 13 == 0) row[TalkColumns::Index_EventImg] = kStills[static_cast<size_t>(n / 13) % kStills.size()];
  if (n % 11 == 0) row[TalkColumns::Index_displayEffect] = kEffects[static_cast<size_t>(n / 11) % kEffects.size()];
  if (n % 17 == 0) row[TalkColumns::Index_CustomTag] = "memo_" + std::to_string(n);
  if (n % 97 == 0) row[TalkColumns::Index_BGM] = n % 2 ? "bgm_title" : "no";
  return row;
}

// The talk "s-cues": four rows that each hand over every cue, the last one
// leading back to the first.
std::vector<Row> cueBlock() {
  std::vector<Row> rows(4);
  const std::array<const char*, 4> stills{"event01", "event02*", "event01-event03", "event03#"};
  const std::array<const char*, 4> options{"ow_box", "off-ow_box", "ow_lamp", "off-ow_lamp"};
  const std::array<const char*, 4> effects{"f", "!", "attack", "ban"};
  const std::array<size_t, 4> speakers{1, 2, 4, 3};  // kSpeakers patterns
  for (size_t i = 0; i < rows.size(); ++i) {
    Row& row = rows[i];
    row[TalkColumns::Index_Serif] = kPhrases[(i * 5 + 2) % kPhrases.size()];
    setSpeaker(row, speakers[i]);
    row[TalkColumns::Index_CustomTag] = "look_" + std::to_string(i);
    row[TalkColumns::Index_displayEffect] = effects[i];
    row[TalkColumns::Index_SE] = kSounds[i];
    row[TalkColumns::Index_BgOption] = options[i];
    row[TalkColumns::Index_EventImg] = stills[i];
  }
  rows.front()[TalkColumns::Index_SearchTag] = "s-cues";
  rows.back()[TalkColumns::Index_NextTag] = "s-cues";
  return rows;
}

// Row 0 (the first view and music), then talk blocks "s1", "s2", ... of 6
// to 14 rows ending on "e" (every other one leading on to the next block,
// some opening on another view, some moving to one behind a fade before
// their end), with the cue talk in the middle.
std::string generateScript(int scriptRows) {
  std::string text =
      "Serif\tMainChara\tKindOfImage\tStandChara\tFace\tSearchTag\tNextTag\tCustomTag\tdisplayEffect\tSE\tBGM\t"
      "FadeTime\tBg\tBgOption\tEventImg\tQuestion\tDamage\n";
  Row first{};
  first[TalkColumns::Index_CustomTag] = "first";
  first[TalkColumns::Index_Bg] = "bg01";
  first[TalkColumns::Index_BgOption] = "ow_lamp";
  first[TalkColumns::Index_BGM] = "bgm_title";
  text += tsvLine(first);
  int written = 1;
  bool cuesWritten = false;
  for (int block = 1; written < scriptRows; ++block) {
    if (!cuesWritten && written >= scriptRows / 2) {
      for (const Row& row : cueBlock()) text += tsvLine(row);
      written += 4;
      cuesWritten = true;
    }
    int length = 6 + (block * 7) % 9;
    // The last block takes the rest, so that no block is a lone row.
    if (scriptRows - written - length < 6) length = scriptRows - written;
    for (int i = 0; i < length; ++i, ++written) {
      Row row = talkRow(written);
      if (i == 0) {
        row[TalkColumns::Index_SearchTag] = "s" + std::to_string(block);
        if (block % 7 == 3) row[TalkColumns::Index_Bg] = kViews[static_cast<size_t>(block) % kViews.size()];
      }
      if (block % 5 == 0 && i == length - 3) row[TalkColumns::Index_FadeTime] = "b1.0";
      if (block % 5 == 0 && i == length - 2) {
        row[TalkColumns::Index_Bg] = kViews[static_cast<size_t>(block / 5) % kViews.size()];
      }
      if (i == length - 1) {
        row[TalkColumns::Index_SearchTag] = "e";
        if (block % 2 == 0) row[TalkColumns::Index_NextTag] = "s" + std::to_string(block + 1);
        if (written == scriptRows - 1) row[TalkColumns::Index_NextTag] = "csv1-3";
      }
      text += tsvLine(row);
    }
  }
  return text;
}

// ---- the content pack ---------------------------------------------------

// The fixture pack with the generated script, the shipped effect pictures
// and sounds, and an empty scene to leave the game scene by. Removed again
// when the benchmark ends.
class ContentPack {
 public:
  explicit ContentPack(int scriptRows) : root_(fs::temp_directory_path() / ("ashwood-bench-gamescene-" + std::to_string(::getpid()))) {
    const fs::path source(ASHWOOD_SOURCE_DIR);
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(source / "tests/fixtures/stage", root_, fs::copy_options::recursive);
    for (const char* folder : {"Effect", "SE", "BGM"}) {
      // Merged into what the fixture pack already has of that folder.
      fs::copy(source / "assets" / folder, root_ / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    write("CsvJP/MainStory/1-2.tsv", generateScript(scriptRows));
    write("scenes/Empty.json", "{\"roots\": []}\n");
  }
  ~ContentPack() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  ContentPack(const ContentPack&) = delete;
  ContentPack& operator=(const ContentPack&) = delete;

  const fs::path& root() const { return root_; }
  fs::path scriptFile() const { return root_ / "CsvJP/MainStory/1-2.tsv"; }

 private:
  void write(const std::string& path, const std::string& text) {
    std::ofstream out(root_ / path, std::ios::binary | std::ios::trunc);
    out << text;
  }
  fs::path root_;
};

// ---- the game ------------------------------------------------------------

void resetStatics() { game::resetGameStatics(); }

// An engine on the pack with the long-lived application objects, playing
// main story stage 1-2.
class GameRig {
 public:
  explicit GameRig(int scriptRows = kScriptRows) : pack_(scriptRows), scriptRows_(scriptRows) {
    resetStatics();
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = pack_.root();
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    game::registerGameComponents(engine_->registry());
    game::StageScriptRegistry::instance().add<BenchStage>(kStageScript);
    keep("AudioManager")->addComponent<game::AudioManager>();
    app_ = keep("AppManager")->addComponent<game::AppManager>();
    keep("PPManager")->addComponent<game::PPManager>();
    frames(1);
    app_->appgamemode = game::enumGameMode::MainStory;
    app_->iPlayingChap = 1;
    app_->iPlayingStg = 2;
  }
  ~GameRig() {
    engine_.reset();
    game::StageScriptRegistry::instance().remove(kStageScript);
    resetStatics();
    engine::Log::setQuiet(false);
  }
  GameRig(const GameRig&) = delete;
  GameRig& operator=(const GameRig&) = delete;

  engine::Engine& engine() { return *engine_; }
  fs::path scriptFile() const { return pack_.scriptFile(); }
  void frames(int n) { engine_->stepFrames(n, kFrame); }

  game::TalkManager* talk() {
    engine::GameObject* scene = engine_->find("SceneManager");
    return scene ? scene->getComponent<game::TalkManager>() : nullptr;
  }
  BenchStage* stage() {
    engine::GameObject* scene = engine_->find("SceneManager");
    return scene ? scene->getComponent<BenchStage>() : nullptr;
  }
  // Whether the talk engine has run its start on the generated script.
  bool talkStarted() {
    game::TalkManager* t = talk();
    return t && t->tables().script.rows() == scriptRows_ && t->tables().AdvCommandList.contains("s1") &&
           !t->tables().AdvCommandListCommon.empty();
  }
  bool viewBuilt() {
    BenchStage* s = stage();
    return s && s->goBackground;
  }

 private:
  engine::GameObject* keep(const char* name) {
    engine::GameObject* object = engine_->createObject(name);
    engine_->dontDestroyOnLoad(*object);
    return object;
  }

  ContentPack pack_;
  int scriptRows_;
  std::unique_ptr<engine::Engine> engine_;
  game::AppManager* app_ = nullptr;
};

// Frames from the scene load to the frame that runs the talk engine's start:
// the load happens at the end of the first frame, the starts in the next.
constexpr int kStartFrames = 2;

// ---- 1. the start of the game scene ------------------------------------

void BM_GameSceneStart(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  GameRig rig(rows);
  engine::Engine& engine = rig.engine();
  for (auto _ : state) {
    state.PauseTiming();
    // Leave the previous game scene and let go of what it held, so every
    // start reads and parses its tables again.
    engine.loadScene("Empty");
    rig.frames(1);
    engine.resources().releaseUnused();
    engine::Log::clearHistory();
    state.ResumeTiming();

    engine.loadScene("Game");
    rig.frames(kStartFrames);
  }
  if (!rig.talkStarted()) state.SkipWithError("the talk engine did not start on the generated script");
  if (!rig.viewBuilt()) state.SkipWithError("the first view was not built");
  state.counters["rows"] = rows;
}
BENCHMARK(BM_GameSceneStart)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The peak memory of the whole start on a script of 100 MB: the growth of
// the process's peak resident size over the load of the scene and its
// start (counter "x_file" = that growth / the script file's size).
void BM_GameSceneStartPeak(benchmark::State& state) {
  constexpr double kScriptBytes = 100e6;
  const double bytesPerRow = static_cast<double>(generateScript(kScriptRows).size()) / kScriptRows;
  const int rows = static_cast<int>(kScriptBytes / bytesPerRow);
  GameRig rig(rows);
  engine::Engine& engine = rig.engine();
  double growth = 0;
  for (auto _ : state) {
    const bool measured = bench::peakGrowth(
        [&] {
          engine.loadScene("Game");
          rig.frames(kStartFrames);
        },
        growth);
    if (!measured) state.SkipWithError("cannot reset the peak resident size");
  }
  if (!rig.talkStarted()) state.SkipWithError("the talk engine did not start on the generated script");
  const double file = static_cast<double>(fs::file_size(rig.scriptFile()));
  state.counters["rows"] = rows;
  state.counters["file_MiB"] = file / (1 << 20);
  state.counters["peak_MiB"] = growth / (1 << 20);
  state.counters["x_file"] = growth / file;
}
BENCHMARK(BM_GameSceneStartPeak)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- 2. one talk step ------------------------------------------------------

// A game scene past its first talk, with the rows of the cue talk.
struct RunningTalk {
  RunningTalk() {
    rig.engine().loadScene("Game");
    rig.frames(kStartFrames);
    rig.frames(static_cast<int>(game::TalkManager::kFirstTalkWait / kFrame) + 2);
    talk = rig.talk();
    if (!talk || !talk->text) return;
    const int first = talk->tables().AdvCommandList.find("s-cues");
    if (first < 0) return;
    for (int i = 0; i < 4; ++i) rows.push_back(first + i);
  }
  bool ready() const { return talk && talk->text && rows.size() == 4 && talk->talking(); }
  engine::Label& label() { return *talk->text; }

  GameRig rig;
  game::TalkManager* talk = nullptr;
  std::vector<int> rows;
};

// The step of a row reached by an empty next tag (TalkManager.ctrAdvTalk on
// the row) and the skip that completes its typing. The frame after it (the
// deferred destroys, the fades it started) is not timed.
void BM_TalkStep(benchmark::State& state) {
  RunningTalk scene;
  if (!scene.ready()) {
    state.SkipWithError("the game scene did not reach its first talk");
    return;
  }
  size_t next = 0;
  bool typed = true;
  engine::ResourceStore& store = scene.rig.engine().resources();
  const size_t accessesBefore = store.fileSystemAccesses();
  for (auto _ : state) {
    scene.talk->ctrAdvTalk("", scene.rows[next]);
    typed = typed && game::TypeTextComponentUtility::IsSkippable(scene.label());
    game::TypeTextComponentUtility::SkipTypeText(scene.label());
    next = (next + 1) % scene.rows.size();
    state.PauseTiming();
    scene.rig.frames(1);
    state.ResumeTiming();
  }
  state.counters["file_accesses_per_step"] = benchmark::Counter(
      static_cast<double>(store.fileSystemAccesses() - accessesBefore), benchmark::Counter::kAvgIterations);
  if (!typed || scene.talk->typing() || scene.label().text().empty()) {
    state.SkipWithError("a step did not type its line to the end");
  }
}
BENCHMARK(BM_TalkStep)->Unit(benchmark::kMicrosecond);

// The same rows reached the way a player reaches them: one tap goes on to
// the next row (the talk loops over its four rows), a second tap completes
// the typing.
void BM_TalkStepByTaps(benchmark::State& state) {
  RunningTalk scene;
  if (!scene.ready()) {
    state.SkipWithError("the game scene did not reach its first talk");
    return;
  }
  scene.talk->ctrAdvTalk("s-cues", -1);
  game::TypeTextComponentUtility::SkipTypeText(scene.label());
  scene.rig.frames(1);
  for (auto _ : state) {
    scene.talk->OnClickWindow();
    scene.talk->OnClickWindow();
    state.PauseTiming();
    scene.rig.frames(1);
    state.ResumeTiming();
  }
  const int row = scene.talk->currentRow();
  if (row < scene.rows.front() || row > scene.rows.back() || scene.talk->typing()) {
    state.SkipWithError("the taps left the cue talk");
  }
}
BENCHMARK(BM_TalkStepByTaps)->Unit(benchmark::kMicrosecond);

// BM_TalkStep with every resource its rows show held here for the whole
// run: the four effect templates and the portraits' eye frames (the
// pictures a step names but does not draw without a renderer). The talk
// engine holds them for the scene itself, so BM_TalkStep should cost the
// same; a difference is disk work left in the step.
void BM_TalkStepWithEveryResourceHeld(benchmark::State& state) {
  RunningTalk scene;
  if (!scene.ready()) {
    state.SkipWithError("the game scene did not reach its first talk");
    return;
  }
  engine::ResourceStore& store = scene.rig.engine().resources();
  std::vector<std::shared_ptr<const void>> held;
  for (const char* name : {"FlashOne", "!", "attack", "ban"}) {
    held.push_back(store.loadTemplate(std::string("Effect/") + name));
  }
  for (const char* folder : {"chara1", "chara2", "w_chara1"}) {
    for (int frame = 1; frame <= 5; ++frame) {
      const std::string picture = std::string("chara/") + folder + "/" + folder + "_eye_" + std::to_string(frame);
      if (store.exists(picture, engine::ResourceKind::Sprite)) held.push_back(store.loadSprite(picture));
    }
  }
  size_t next = 0;
  for (auto _ : state) {
    scene.talk->ctrAdvTalk("", scene.rows[next]);
    game::TypeTextComponentUtility::SkipTypeText(scene.label());
    next = (next + 1) % scene.rows.size();
    state.PauseTiming();
    scene.rig.frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TalkStepWithEveryResourceHeld)->Unit(benchmark::kMicrosecond);

}  // namespace
