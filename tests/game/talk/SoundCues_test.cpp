/*
 * Tests how talk rows turn into sound. Names are first collected from the tables' sound effect and
 * music cells, then setAudio registers their clips with the shared AudioManager, and after that
 * each row's cues play, fade or silence them. The fixture writes silent WAV files, runs an engine
 * on them and reads the results from the manager's volumes and from the events recorded by the
 * null backend. Time moves only when frames are stepped, so every fade is checked at exact frame
 * counts. The manager is a process-wide instance and is reset around each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/scenario/CSVMethod.h"
#include "game/scenario/TalkColumns.h"
#include "game/scenario/TalkScenario.h"
#include "game/scenario/TalkTable.h"
#include "game/talk/TalkSoundCues.h"
#include "tests/engine/audio/AudioTestFiles.h"

using namespace game;

namespace {

constexpr double kFrame = 0.05;

// Silent WAV files (8000 frames a second) for every sound the cases name.
std::filesystem::path makeCuePack() {
  // The process id keeps test processes that run at the same time out of each other's folders.
  auto root = std::filesystem::temp_directory_path() / ("ashwood-cues-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "SE");
  std::filesystem::create_directories(root / "BGM");
  auto write = [&](const std::string& path, uint32_t frames) {
    engine::testing::writeSilentWav(root / (path + ".wav"), frames);
  };
  // 8000 frames last 1 s. The music files below last 10 s, far longer than the waits in the tests,
  // so music that stops was stopped by a cue and did not run out.
  for (auto name : TalkSoundCues::kMainStorySE) write("SE/" + std::string(name), 8000);
  for (auto name : {"door", "knife", "ok", "bell"}) write("SE/" + std::string(name), 16000);  // 2 s
  for (auto name : {"bgm_main", "bgm_title", "tansaku", "otome"}) write("BGM/" + std::string(name), 80000);
  return root;
}

// One talk row: the search tag, the sound effect cell and the music cell.
struct CueRow {
  std::string tag;
  std::string se;
  std::string bgm;
};

// A talk table of 17-cell rows; a row given as `short` ends before cell 9.
TalkTable cueTable(const std::vector<CueRow>& rows, const std::string& name = "MainStory/9-1",
                   int shortRow = -1) {
  // Builds one tab-separated line. The word "line" fills cell 0, and columns other than the three
  // cues stay empty.
  auto line = [](const CueRow& row, int cells) {
    std::string out = "line";
    for (int column = 1; column < cells; ++column) {
      out += '\t';
      if (column == TalkColumns::Index_SearchTag) out += row.tag;
      if (column == TalkColumns::Index_SE) out += row.se;
      if (column == TalkColumns::Index_BGM) out += row.bgm;
    }
    return out + "\n";
  };
  // The heading line is not counted in row numbers: rows[0] is row 0 in the calls and in the log.
  std::string text = line({"SearchTag", "SE", "BGM"}, TalkColumns::kCount);
  for (size_t i = 0; i < rows.size(); ++i) {
    // A short row ends with cell 8, so both the sound effect cell (9) and the music cell (10) are
    // missing from it.
    text += line(rows[i], static_cast<int>(i) == shortRow ? TalkColumns::Index_SE : TalkColumns::kCount);
  }
  return TalkTable(CSVMethod::SplitCsvGrid(text, true, name));
}

using Names = std::vector<std::string>;

struct SoundCueFixture : ::testing::Test {
  static engine::EngineConfig config() {
    // Static, so the files are written once, on first use, and shared by all the tests in the
    // process.
    static engine::testing::ScratchFolder pack{makeCuePack()};
    engine::EngineConfig c;
    c.assetsRoot = pack.path;
    return c;
  }
  engine::Engine engine{config()};
  AudioManager* audio = nullptr;
  TalkSoundCues cues;

  void SetUp() override {
    // Reset before and after each test, because every test has its own engine and a manager left
    // from another one must not be found.
    AudioManager::resetInstance();
    audio = engine.createObject("AudioManager")->addComponent<AudioManager>();
    // Gives the new manager its first frame before a test uses it.
    engine.step(kFrame);
  }
  void TearDown() override { AudioManager::resetInstance(); }

  // The cast is unchecked: it relies on the engine having been set up with the null backend.
  engine::NullAudioBackend& backend() { return static_cast<engine::NullAudioBackend&>(engine.audio()); }
  void frames(int n) { engine.stepFrames(n, kFrame); }
  // Clip paths of the plays (and one-shots) recorded since the last clear.
  Names plays() {
    Names out;
    for (const auto& e : backend().events()) {
      if (e.kind == engine::AudioEvent::Kind::Play || e.kind == engine::AudioEvent::Kind::OneShot) {
        out.push_back(e.clip);
      }
    }
    return out;
  }
  Names registered() {
    Names out;
    for (const auto& sound : audio->C_SoundClass) out.push_back(sound->GetName());
    return out;
  }
  // Plays a registered sound effect and lets it reach full level.
  void playing(const std::string& se) {
    // The effect must be registered before it is cued. Five frames make 0.25 s, more than the 0.2
    // s fade-in, so it ends at full level.
    audio->_SetData_SE(se);
    cues.setSE(se);
    frames(5);
    ASSERT_TRUE(audio->isPlaySound(se));
  }
};

// ---- collection -------------------------------------------------------------

TEST_F(SoundCueFixture, CollectsEachNameOnceInTheOrderFirstMet) {
  size_t mark = engine::Log::historyMark();
  TalkTable script = cueTable({{"s1", "door", "tansaku"},
                               {"", "no", "tansaku"},
                               {"", "select", ""},
                               {"e", "knife", "no"},
                               {"s2", "door", "tansaku"},
                               {"", "", "bgm_main"}});
  // "no" and "select" are instructions and not clips, so they are left out, and repeated names
  // keep their first place.
  cues.AddSoundDataNames(script);
  EXPECT_EQ(cues.listSoundBGM, (Names{"tansaku", "bgm_main"}));
  EXPECT_EQ(cues.listSoundSE, (Names{"door", "knife"}));
  EXPECT_TRUE(engine::Log::containsSince(mark, "AddBGM >> tansaku"));
  EXPECT_TRUE(engine::Log::containsSince(mark, "AddSE >> door"));
}

TEST_F(SoundCueFixture, MusicCuesCollectTheMusicTheyWouldPlay) {
  struct Case {
    const char* cue;
    Names collected;
  };
  const Case cases[] = {
      {"no", {}},                     // silence
      {"no*", {}},                    // silence, once only
      {"otome", {"otome"}},           // two-part without part names: whole, never ""
      {"robot", {"robot"}},
      {"ayashi", {"ayashi"}},         // in the part-name table only: whole
      {"bgm_main*", {"bgm_main*"}},   // the once-only mark belongs to "no" cues
  };
  for (const Case& c : cases) {
    TalkSoundCues fresh;
    fresh.AddSoundDataName(c.cue, "");
    EXPECT_EQ(fresh.listSoundBGM, c.collected) << c.cue;
  }
  // Music in two parts maps to its part names joined by a hyphen. An empty answer means there are
  // none, and collection then falls back to the cue's own name, as the otome case above shows.
  EXPECT_EQ(TalkSoundCues::changeBGMName("tansaku"), "tansaku_1-tansaku_2");
  EXPECT_EQ(TalkSoundCues::changeBGMName("otome"), "");
}

TEST_F(SoundCueFixture, ShortRowGivesOneFaultLineAndTheOtherRowsAreCollected) {
  engine::Log::setQuiet(true);
  size_t mark = engine::Log::historyMark();
  // Row 1 is the cut one. The first cell it lacks is 9, which the log line must name, and the rows
  // on either side are still read.
  cues.AddSoundDataNames(cueTable({{"s1", "door", ""}, {"", "", ""}, {"", "knife", "bgm_main"}}, "MainStory/9-1", 1));
  engine::Log::setQuiet(false);
  EXPECT_EQ(cues.listSoundSE, (Names{"door", "knife"}));
  EXPECT_EQ(cues.listSoundBGM, (Names{"bgm_main"}));
  EXPECT_TRUE(engine::Log::containsSince(mark, "table MainStory/9-1, row 1, cell 9"));
}

TEST_F(SoundCueFixture, ScenarioCollectionTakesTheScriptThenTheSharedTalks) {
  TalkScenario scenario;
  scenario.script = cueTable({{"s1", "door", "bgm_main"}});
  scenario.common = cueTable({{"s-x", "bell", "bgm_title"}, {"e1", "door", ""}}, "TalkCommon");
  // The old entry must be gone afterwards: collecting a scenario starts afresh. "door" occurs in
  // both tables and is listed once, in its script position.
  cues.listSoundSE = {"stale"};
  cues.collectSoundNames(scenario);
  EXPECT_EQ(cues.listSoundSE, (Names{"door", "bell"}));
  EXPECT_EQ(cues.listSoundBGM, (Names{"bgm_main", "bgm_title"}));
}

// ---- registration -----------------------------------------------------------

TEST_F(SoundCueFixture, SetAudioReplacesTheSceneSoundsAndCallsTheHookLast) {
  // This registration survives setAudio and keeps its place at the front, while "bell" below is
  // dropped.
  audio->_SetData_SE("ok", 1, false, true);  // a common interface sound
  audio->_SetData_SE("bell");                // left from the last scene
  cues.AddSoundDataNames(cueTable({{"s1", "door", "tansaku"}, {"", "knife", "bgm_main"}}));
  Names atHook;
  cues.setAudio(enumGameMode::MainStory, [&] { atHook = registered(); });
  // The order is fixed: the sound that was kept, the main story's fixed effects, the collected
  // music, then the collected effects.
  const Names expected{"ok", "tansaku_start", "tukitukeru", "koukando_up", "koukando_max",
                       "tansaku", "bgm_main", "door", "knife"};
  // The list seen inside the hook equals the final one, which proves that nothing is registered
  // after the hook runs.
  EXPECT_EQ(atHook, expected);
  EXPECT_EQ(registered(), expected);
  // Registration uses the lists up, so the next collection does not inherit these names.
  EXPECT_TRUE(cues.listSoundBGM.empty());
  EXPECT_TRUE(cues.listSoundSE.empty());
  EXPECT_EQ(audio->find("tansaku")->enSoundType, enumSoundType::BGM);
  EXPECT_TRUE(audio->find("tansaku")->ASource->loop());
  EXPECT_FALSE(audio->find("door")->ASource->loop());
}

TEST_F(SoundCueFixture, FixedSoundEffectsOnlyInTheMainStory) {
  cues.AddSoundDataName("", "door");
  cues.setAudio(enumGameMode::SideStory);
  EXPECT_EQ(registered(), (Names{"door"}));
}

TEST_F(SoundCueFixture, MissingClipIsLoggedWithTheRowThatNamedIt) {
  engine::Log::setQuiet(true);
  size_t mark = engine::Log::historyMark();
  cues.AddSoundDataNames(cueTable({{"s1", "", ""}, {"", "squeak", "bgm_gone"}}));
  cues.setAudio(enumGameMode::None);
  engine::Log::setQuiet(false);
  EXPECT_TRUE(registered().empty());
  // The table, row and cell are noted during collection, because the missing clip only comes to
  // light later, in setAudio.
  EXPECT_TRUE(engine::Log::containsSince(mark, "sound effect \"squeak\" of table MainStory/9-1, row 1, cell 9"));
  EXPECT_TRUE(engine::Log::containsSince(mark, "music \"bgm_gone\" of table MainStory/9-1, row 1, cell 10"));
}

// ---- sound effect cues ------------------------------------------------------

TEST_F(SoundCueFixture, SoundEffectCuesThatPlayNothing) {
  struct Case {
    enumTextAutoMode mode;
    const char* cue;
  };
  const Case cases[] = {
      {enumTextAutoMode::None, ""},
      {enumTextAutoMode::None, "select"},
      {enumTextAutoMode::Skip, "door"},
      {enumTextAutoMode::Skip, "no"},
  };
  audio->_SetData_SE("door");
  for (const Case& c : cases) {
    // The effect is already playing, so a "no" that was wrongly obeyed would have something to
    // stop. The events are cleared after the start, so whatever remains comes from the cue.
    audio->_Play("door");
    backend().clearEvents();
    cues.setAutoMode(c.mode);
    cues.setSE(c.cue);
    frames(1);
    EXPECT_TRUE(backend().events().empty()) << c.cue;
  }
}

TEST_F(SoundCueFixture, SoundEffectFadesInOverTwoTenthsInEveryModeButSkip) {
  audio->_SetData_SE("door");
  for (auto mode : {enumTextAutoMode::None, enumTextAutoMode::Auto, enumTextAutoMode::Auto2}) {
    // Each mode starts from silence with an empty record, so plays() shows this cue alone.
    audio->_Stop("door");
    backend().clearEvents();
    cues.setAutoMode(mode);
    cues.setSE("door");
    EXPECT_EQ(plays(), (Names{"SE/door"}));
    // The full level here is 0.16. The first step covers 0.05 of 0.2 s, a quarter, which gives
    // 0.04 before any frame has run.
    EXPECT_NEAR(audio->chkNowSettingBGMVolume("door"), 0.16f * 0.25f, 1e-5);  // first step of 0.2 s
    frames(4);
    EXPECT_NEAR(audio->chkNowSettingBGMVolume("door"), 0.16f, 1e-6);
  }
}

TEST_F(SoundCueFixture, NoFadesEverySoundEffectOutOverThreeTenths) {
  playing("door");
  playing("knife");
  cues.setSE("no");
  frames(3);  // 0.2 s of 0.3 s, the first step included
  EXPECT_TRUE(audio->isPlaySound("door"));
  // Four steps of six are done, so a third of the level is left: 0.16 / 3, about 0.053.
  EXPECT_NEAR(audio->chkNowSettingBGMVolume("knife"), 0.16f / 3, 1e-5);
  // Seven steps in all make 0.35 s, which is past the end of the fade, and both effects must have
  // stopped.
  frames(3);
  EXPECT_FALSE(audio->isPlaySound("door"));
  EXPECT_FALSE(audio->isPlaySound("knife"));
}

TEST_F(SoundCueFixture, UnregisteredSoundEffectOfARowIsLoggedWithItsCell) {
  engine::Log::setQuiet(true);
  size_t mark = engine::Log::historyMark();
  // The effect was never registered, so the row can only log it, with the row and cell it came
  // from.
  cues.setAdvTalkParam_Sound(cueTable({{"s1", "squeak", ""}}), 0);
  engine::Log::setQuiet(false);
  EXPECT_TRUE(engine::Log::containsSince(mark, "table MainStory/9-1, row 0, cell 9 ::: sound effect \"squeak\""));
}

// ---- music cues -------------------------------------------------------------

TEST_F(SoundCueFixture, MusicCueSwitchesAndTheMusicPlayingNowIsLeftAlone) {
  // No music was registered beforehand: the cue registers the clip it needs itself. The same cue
  // given again must not restart it.
  cues.setBGM("bgm_main");
  EXPECT_EQ(audio->PlayBGMName(), "bgm_main");
  EXPECT_TRUE(audio->isPlaySound("bgm_main"));
  backend().clearEvents();
  cues.setBGM("bgm_main");
  EXPECT_TRUE(backend().events().empty());
  cues.setBGM("bgm_title");
  EXPECT_FALSE(audio->ReturnSoundDataCheck("bgm_main"));  // the old one is destroyed at once
  EXPECT_EQ(plays(), (Names{"BGM/bgm_title"}));
}

TEST_F(SoundCueFixture, NoFadesTheMusicOutOverHalfASecondAndLeavesSilence) {
  cues.setBGM("bgm_main");
  frames(2);
  cues.setBGM("no");
  // The current name is cleared at once, although the clip goes on sounding until its fade ends.
  EXPECT_EQ(audio->PlayBGMName(), "");
  // Eight frames plus the step made in the call come to 0.45 s. Two more reach 0.55 s, just past
  // the end.
  frames(8);  // 0.45 s of 0.5 s
  EXPECT_TRUE(audio->isPlaySound("bgm_main"));
  frames(2);
  EXPECT_FALSE(audio->isPlaySound("bgm_main"));
  EXPECT_TRUE(backend().playing().empty());
  cues.setBGM("no");  // nothing playing: nothing to do
  EXPECT_TRUE(backend().playing().empty());
}

TEST_F(SoundCueFixture, OnceOnlySilenceIsCarriedOutOnceThenIgnored) {
  cues.setBGM("bgm_main");
  cues.setBGM("no*");
  // The cue is stored with its mark. The second "no*" below is ignored even though another music
  // cue came in between.
  EXPECT_EQ(cues.strBGMNameTmp, "no*");
  EXPECT_EQ(audio->PlayBGMName(), "");  // silence, not a music called "no*"
  // Eleven frames outlast the 0.5 s fade, so the next cue starts from silence.
  frames(11);
  cues.setBGM("bgm_title");
  cues.setBGM("no*");
  frames(11);
  EXPECT_TRUE(audio->isPlaySound("bgm_title"));
  EXPECT_EQ(audio->PlayBGMName(), "bgm_title");
  cues.setBGM("no");  // the plain cue still works
  frames(11);
  EXPECT_FALSE(audio->isPlaySound("bgm_title"));
}

TEST_F(SoundCueFixture, MusicCuesStillPlayInSkip) {
  cues.setAutoMode(enumTextAutoMode::Skip);
  cues.setAdvTalkParam_Sound(cueTable({{"s1", "door", "bgm_main"}}), 0);
  // Skip drops the row's sound effect but not its music, so the right music is on when skipping
  // ends.
  EXPECT_EQ(plays(), (Names{"BGM/bgm_main"}));
}

// ---- a row's cues -----------------------------------------------------------

TEST_F(SoundCueFixture, RowPlaysItsSoundEffectBeforeItsMusic) {
  cues.AddSoundDataNames(cueTable({{"s1", "door", "tansaku"}}));
  cues.setAudio(enumGameMode::None);
  // Drops whatever registration recorded, so the list below holds the row's own plays.
  backend().clearEvents();
  cues.setAdvTalkParam_Sound(cueTable({{"s1", "door", "tansaku"}}), 0);
  EXPECT_EQ(plays(), (Names{"SE/door", "BGM/tansaku"}));
}

TEST_F(SoundCueFixture, ShortRowPlaysNothingAndDoesNotStopTheTalk) {
  engine::Log::setQuiet(true);
  size_t mark = engine::Log::historyMark();
  // The -1 default is replaced by 0 to cut the only row, and the last argument makes that same row
  // the one to play.
  cues.setAdvTalkParam_Sound(cueTable({{"s1", "", ""}}, "MainStory/9-1", 0), 0);
  engine::Log::setQuiet(false);
  EXPECT_TRUE(plays().empty());
  EXPECT_TRUE(engine::Log::containsSince(mark, "row 0, cell 9"));
}

// Runs without the fixture, so no engine or manager exists and every call has to cope with that.
TEST(SoundCuesWithoutAudio, EveryOperationLogsAndDoesNothing) {
  AudioManager::resetInstance();
  engine::Log::setQuiet(true);
  size_t mark = engine::Log::historyMark();
  TalkSoundCues cues;
  cues.AddSoundDataName("bgm_main", "door");
  cues.setAudio(enumGameMode::MainStory);
  cues.setSE("door");
  cues.setBGM("no");
  engine::Log::setQuiet(false);
  // No name may stay behind, although there was no manager to register it with.
  EXPECT_TRUE(cues.listSoundSE.empty());
  EXPECT_TRUE(engine::Log::containsSince(mark, "no AudioManager"));
}

}  // namespace
