/*
 * Checks the preference manager from its defaults down to what reaches the disk. Most tests share
 * a fixture that gives each of them its own engine and a newly added manager component, and they
 * read values back through that same manager. The last test works on a real file instead: it
 * writes through one engine, lets that engine go, and reopens the file with a bare store to see
 * which writes were kept.
 */
#include "game/app/PPManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/app/InitPlayerPrefs.h"
#include "game/app/PPKey.h"

using namespace game;

namespace {

struct PrefsFixture : ::testing::Test {
  engine::Engine engine;
  PPManager* prefs = nullptr;
  void SetUp() override {
    // The manager's instance is static and would outlast the engine of the test before, so it is
    // cleared before the new component is added.
    PPManager::resetInstance();
    prefs = engine.createObject("PPManager")->addComponent<PPManager>();
  }
};

TEST_F(PrefsFixture, AFreshInstallationReadsEveryDefault) {
  EXPECT_FALSE(prefs->GetBool(PPKey::ClearStg("0-1")));
  EXPECT_FALSE(prefs->GetBool(std::string(PPKey::Clear_trueEnd)));
  EXPECT_FALSE(prefs->GetBool(std::string(PPKey::review_popup)));
  EXPECT_EQ(prefs->GetString(PPKey::playingStage, ""), "");
  EXPECT_EQ(prefs->GetString(PPKey::playedStage, ""), "");
  EXPECT_FALSE(prefs->HasKey(PPKey::playingStage));  // defaults are never written ahead
}

TEST_F(PrefsFixture, FlagsAreOneOnly) {
  // The stored number 2 reads as false because a flag is true only when it equals 1. The second
  // argument of GetBool counts only while the key is absent.
  prefs->SetInt("int_flag", 2);
  EXPECT_FALSE(prefs->GetBool("int_flag"));
  EXPECT_TRUE(prefs->GetBool("int_absent", true));
  prefs->SetBool("int_flag", true);
  EXPECT_EQ(prefs->GetInt("int_flag"), 1);
  EXPECT_TRUE(prefs->GetBool("int_flag", false));
}

TEST_F(PrefsFixture, StringArrays) {
  struct Case {
    const char* cell;
    int count;
    char split;
    const char* stored;
  };
  // The cell is repeated with the separator between copies, and separators at the end are dropped:
  // "1,," twice would join to "1,,,1,,", and "1,,,1" is stored. A count of zero stores an empty
  // text.
  for (const Case& c : {Case{"0", 3, ',', "0,0,0"}, Case{"0", 0, ',', ""}, Case{"1,,", 2, ',', "1,,,1"}}) {
    prefs->InitStringArraySplit("string_arr", c.cell, c.count, c.split);
    EXPECT_EQ(prefs->GetString("string_arr"), c.stored) << c.cell << " x " << c.count;
  }
  // Without a separator each cell is one character and indexes start at 0, so "0000" with cell 2
  // set becomes "0010", which leaves three zeros to count.
  prefs->InitStringArray("string_cells", "0", 4, false);
  EXPECT_TRUE(prefs->SetStringArrayPrefs("string_cells", 2, "1", false));
  EXPECT_EQ(prefs->GetString("string_cells"), "0010");
  EXPECT_EQ(prefs->getStringArrayData("string_cells", 2), "1");
  EXPECT_EQ(prefs->checkStrAryData("string_cells", '0'), 3);
  EXPECT_EQ(prefs->checkStrAryData("string_absent", '0'), 0);
  engine::Log::setQuiet(true);
  // Four cells end at index 3, so index 4 is refused and the stored text stays as it was.
  EXPECT_FALSE(prefs->SetStringArrayPrefs("string_cells", 4, "1", false));
  engine::Log::setQuiet(false);
  EXPECT_EQ(prefs->GetString("string_cells"), "0010");
}

TEST_F(PrefsFixture, InitialiserNeverOverwrites) {
  InitPlayerPrefs init(*prefs);
  prefs->SetString("int_key", "text");
  // The key's presence alone decides: a text already stored under it blocks the integer default
  // too.
  init.InitPPKey("int_key", 5);
  EXPECT_EQ(prefs->GetString("int_key"), "text");
  init.InitPPKey("int_new", 5);
  EXPECT_EQ(prefs->GetInt("int_new"), 5);
  EXPECT_TRUE(init.CheckDataType("int_new", "int_"));
  EXPECT_FALSE(init.CheckDataType("int_new", "float_"));
}

TEST_F(PrefsFixture, EraseAllLeavesEveryKeyAbsent) {
  prefs->SetInt(PPKey::ClearStg("0-1"), 1);
  prefs->SetString(PPKey::playingStage, "1-2", true);
  prefs->DELETE_ALL();
  EXPECT_FALSE(prefs->HasKey(PPKey::playingStage));
  EXPECT_EQ(prefs->GetInt(PPKey::ClearStg("0-1"), 0), 0);
}

TEST(PPManagerStore, AutoSaveFlushesAndOtherWritesWaitForTheNextFlush) {
  auto file = std::filesystem::temp_directory_path() / ("ashwood-pp-" + std::to_string(::getpid()) + ".sqlite");
  std::filesystem::remove(file);
  {
    engine::EngineConfig config;
    config.prefsFile = file;
    engine::Engine engine(std::move(config));
    PPManager::resetInstance();
    auto* prefs = engine.createObject("PPManager")->addComponent<PPManager>();
    prefs->SetString(PPKey::playingStage, "2-1");          // not durable yet
    prefs->SetInt(PPKey::ClearStg("1-3"), 1, true);         // flushes both
    prefs->SetString(PPKey::playedStage, "2-1");           // lost with the process
  }
  {
    engine::PrefsStore reopened(file);
    EXPECT_EQ(reopened.getString(PPKey::playingStage), "2-1");
    EXPECT_EQ(reopened.getInt(PPKey::ClearStg("1-3")), 1);
    // The engine has been torn down by now, so a missing key shows that closing it does not flush
    // pending writes.
    EXPECT_FALSE(reopened.hasKey(PPKey::playedStage));
  }
  // Closed first, so that the store's journal files go with it.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

}  // namespace
