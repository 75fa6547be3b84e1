/*
 * Checks a typed key-value store kept in an SQLite file: what a flush must save, what is lost
 * without one, and how the store carries on in memory when its file is unusable. The usual pattern
 * is to write through one store in an inner block, let it close, and read through a second store
 * on the same path, so that the values come from disk. The fixture gives each test an empty folder
 * of its own. The kill test forks a writer, kills it around a flush and checks that no flush was
 * applied in part.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/SqliteDatabase.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PrefsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep parallel runs apart; clearing the folder first
    // removes what a killed run with the same id may have left.
    dir_ = fs::temp_directory_path() /
           ("ashwood-prefs-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "prefs.sqlite";
    // Quiet does not stop the log's history: tests below find messages there with containsSince
    // while it is on.
    Log::setQuiet(true);
  }
  void TearDown() override {
    Log::setQuiet(false);
    fs::remove_all(dir_);
  }

  static std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
  fs::path file_;
};

TEST_F(PrefsStoreTest, ValuesOfEachTypeSurviveReopenExactly) {
  const std::vector<int> ints = {0, -1, 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // Edge values of the type, such as negative zero, the smallest subnormal (1e-45f), infinity and
  // NaN, which rounding or a conversion could lose.
  const std::vector<float> floats = {0.3f, -0.0f, 1e-45f, std::numeric_limits<float>::max(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::quiet_NaN()};
  // The length 10 is needed: without it the string would end at the embedded NUL, after three
  // characters.
  const std::vector<std::string> texts = {"", "4-3", "日本語のテキスト", std::string("nul\0inside", 10),
                                          "'); DROP TABLE prefs; --"};
  {
    PrefsStore store(file_);
    for (size_t i = 0; i < ints.size(); ++i) store.setInt("int_" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) store.setFloat("float_" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < texts.size(); ++i) store.setString(texts[i], texts[i]);  // texts as keys too
    ASSERT_TRUE(store.flush());
  }
  PrefsStore reopened(file_);
  ASSERT_TRUE(reopened.isPersistent());
  for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(reopened.getInt("int_" + std::to_string(i), 99), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i) {
    float read = reopened.getFloat("float_" + std::to_string(i), 99);
    // Bits are compared because == cannot judge these values: -0.0f equals 0.0f, and NaN is
    // unequal to itself.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
  }
  // The empty text is among them, so the default has to differ from it to tell a stored empty
  // string from a lost key.
  for (const std::string& text : texts) EXPECT_EQ(reopened.getString(text, "absent"), text);
}

TEST_F(PrefsStoreTest, OnlyFlushedWritesSurviveReopen) {
  {
    // What follows the flush is visible in this store but lost with it, as closing a store does
    // not flush. The erase is pending as well, so int_kept comes back as 1, its last flushed
    // value.
    PrefsStore store(file_);
    store.setInt("int_kept", 1);
    store.setString("string_gone", "x");
    store.deleteKey("string_gone");
    ASSERT_TRUE(store.flush());
    store.setInt("int_kept", 2);  // never flushed
    store.setInt("int_unflushed", 3);
    store.deleteAll();
    store.setString("string_after_erase", "y");
    EXPECT_EQ(store.getString("string_after_erase"), "y");
    EXPECT_FALSE(store.hasKey("int_kept"));
  }
  PrefsStore reopened(file_);
  EXPECT_EQ(reopened.getInt("int_kept"), 1);
  EXPECT_FALSE(reopened.hasKey("string_gone"));
  EXPECT_FALSE(reopened.hasKey("int_unflushed"));
  EXPECT_FALSE(reopened.hasKey("string_after_erase"));
}

TEST_F(PrefsStoreTest, DeletesArePersistedByFlush) {
  {
    PrefsStore store(file_);
    store.setInt("a", 1);
    store.setInt("b", 2);
    store.setInt("c", 3);
    ASSERT_TRUE(store.flush());
    // The second flush has nothing but a delete to write, and that alone must reach the file.
    store.deleteKey("a");
    ASSERT_TRUE(store.flush());
  }
  {
    PrefsStore store(file_);
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_EQ(store.getInt("b"), 2);
    EXPECT_EQ(store.getInt("c"), 3);
    // Order counts within one flush: the erase covers b and c, which are on disk, and must not
    // take d with it.
    store.deleteAll();
    store.setInt("d", 4);  // written after the erase, so it stays
    ASSERT_TRUE(store.flush());
  }
  PrefsStore store(file_);
  EXPECT_FALSE(store.hasKey("b"));
  EXPECT_FALSE(store.hasKey("c"));
  EXPECT_EQ(store.getInt("d"), 4);
}

TEST_F(PrefsStoreTest, ReadingAnotherTypeGivesTheDefault) {
  PrefsStore store(file_);
  store.setInt("i", 5);
  store.setFloat("f", 1.5f);
  store.setString("s", "7");
  // Types are not converted, even where it looks natural: int 5 is not read as 5.0, and the text
  // "7" is not read as 7.
  EXPECT_EQ(store.getFloat("i", -1), -1);
  EXPECT_EQ(store.getString("i", "def"), "def");
  EXPECT_EQ(store.getInt("f", -1), -1);
  EXPECT_EQ(store.getString("f", "def"), "def");
  EXPECT_EQ(store.getInt("s", -1), -1);
  EXPECT_EQ(store.getFloat("s", -1), -1);
  EXPECT_EQ(store.getInt("absent", 8), 8);
  EXPECT_EQ(store.getFloat("absent"), 0);
  EXPECT_EQ(store.getString("absent"), "");

  // A write replaces the type too, also across a reopen.
  store.setString("i", "now text");
  ASSERT_TRUE(store.flush());
  PrefsStore reopened(file_);
  EXPECT_EQ(reopened.getInt("i", -1), -1);
  EXPECT_EQ(reopened.getString("i"), "now text");
  // The typed value says which type a key holds.
  EXPECT_EQ(reopened.value("i"), PrefsStore::Value(std::string("now text")));
  EXPECT_EQ(reopened.value("f"), PrefsStore::Value(1.5f));
  EXPECT_FALSE(reopened.value("absent").has_value());
}

TEST_F(PrefsStoreTest, HasKeyFollowsWritesAndDeletes) {
  PrefsStore store(file_);
  EXPECT_FALSE(store.hasKey("k"));
  // Zero is a value like any other: the key counts as present although a get with default 0 would
  // look the same.
  store.setFloat("k", 0);
  EXPECT_TRUE(store.hasKey("k"));
  EXPECT_FALSE(store.hasKey("K"));  // keys are case-sensitive
  store.deleteKey("k");
  EXPECT_FALSE(store.hasKey("k"));
  store.setString("k", "");
  store.deleteAll();
  EXPECT_FALSE(store.hasKey("k"));
}

TEST_F(PrefsStoreTest, GarbageFileIsLoggedLeftAloneAndTheStoreWorksInMemory) {
  const std::string garbage = "this is not a database, just some text that is long enough to look like a header";
  std::ofstream(file_, std::ios::binary) << garbage;

  // The mark is taken before the store exists, because the message is logged while the file is
  // being opened.
  size_t mark = Log::historyMark();
  PrefsStore store(file_);
  EXPECT_TRUE(Log::containsSince(mark, file_.string()));
  EXPECT_FALSE(store.isPersistent());
  store.setInt("int_x", 3);
  EXPECT_EQ(store.getInt("int_x"), 3);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(readBytes(file_), garbage);
}

// Unlike the garbage file, which is refused on opening, a missing file is first created by a flush
// that has something to write. The failure is expected there, so the log and the persistence flag
// are checked after it.
TEST_F(PrefsStoreTest, UnopenableFileIsLoggedAndTheStoreWorksInMemory) {
  std::ofstream(dir_ / "plainfile") << "x";
  const fs::path impossible = dir_ / "plainfile" / "prefs.sqlite";  // parent is a file
  size_t mark = Log::historyMark();
  PrefsStore store(impossible);
  store.setString("s", "v");
  EXPECT_EQ(store.getString("s"), "v");
  EXPECT_FALSE(store.flush()) << "the file is made at the first write, and cannot be";
  EXPECT_TRUE(Log::containsSince(mark, impossible.string()));
  EXPECT_FALSE(store.isPersistent());
  EXPECT_EQ(store.getString("s"), "v") << "kept in memory";
  EXPECT_FALSE(store.flush());
}

TEST_F(PrefsStoreTest, CreatesMissingParentFolders) {
  const fs::path nested = dir_ / "a" / "b" / "prefs.sqlite";
  {
    PrefsStore store(nested);
    store.setInt("x", 1);
    ASSERT_TRUE(store.flush());
  }
  EXPECT_TRUE(fs::exists(nested));
  EXPECT_EQ(PrefsStore(nested).getInt("x"), 1);
}

TEST_F(PrefsStoreTest, AMissingFileIsMadeByTheFirstFlushWithSomethingToWrite) {
  {
    PrefsStore store(file_);
    // Persistent means here that the store has a file to write to, not that the file exists yet.
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(store.getInt("int_ClearStg_0-1", 7), 7);
    EXPECT_TRUE(store.flush()) << "nothing to write";
    EXPECT_FALSE(fs::exists(file_)) << "a launch that writes nothing leaves no file";
    store.setInt("int_ClearStg_0-1", 1);
    store.setString("string_playingStage", "0-2");
    store.deleteKey("string_playingStage");
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(fs::exists(file_));
    EXPECT_EQ(store.getInt("int_ClearStg_0-1"), 1);
    EXPECT_FALSE(store.hasKey("string_playingStage"));
  }
  PrefsStore reopened(file_);
  EXPECT_EQ(reopened.getInt("int_ClearStg_0-1"), 1);
  EXPECT_FALSE(reopened.hasKey("string_playingStage"));
}

TEST_F(PrefsStoreTest, FailedFlushRollsBackEverythingAndKeepsChangesPending) {
  {
    PrefsStore store(file_);
    store.setInt("a_old", 1);
    ASSERT_TRUE(store.flush());
  }
  {
    // A second connection plants a trigger that aborts the insert of z_new and lets other keys
    // through. It is closed again before the store under test opens.
    SqliteDatabase db(file_);
    ASSERT_TRUE(db.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'z_new' BEGIN SELECT RAISE(ABORT, 'no'); END"));
  }
  PrefsStore store(file_);
  store.deleteKey("a_old");  // written before the insert that fails
  store.setInt("z_new", 2);
  size_t mark = Log::historyMark();
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(Log::containsSince(mark, "flush failed"));
  // A separate store reads what is on disk; the first one would answer from its pending changes,
  // where a_old is already deleted.
  EXPECT_EQ(PrefsStore(file_).getInt("a_old"), 1);  // the delete was rolled back

  ASSERT_TRUE(SqliteDatabase(file_).execute("DROP TRIGGER refuse"));
  // Nothing is set again: the changes of the failed flush are still pending and go out with this
  // one.
  EXPECT_TRUE(store.flush());
  PrefsStore reopened(file_);
  EXPECT_FALSE(reopened.hasKey("a_old"));
  EXPECT_EQ(reopened.getInt("z_new"), 2);
}

TEST_F(PrefsStoreTest, DefaultPathFollowsTheDataFolderVariables) {
  // The value is copied since a later setenv may invalidate getenv's pointer. An empty optional
  // stands for a variable that was not set, which differs from one set to an empty string.
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  auto restore = [](const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  };
  const auto savedXdg = saved("XDG_DATA_HOME");
  const auto savedHome = saved("HOME");

  // EXPECT is used up to the restores because a failed ASSERT would return early and leave the
  // changed variables to later tests.
  setenv("XDG_DATA_HOME", "/data/here", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(PrefsStore::defaultPath(), fs::path("/data/here/ashwood/prefs.sqlite"));
  // A relative XDG_DATA_HOME counts as unset, so the path falls back to HOME.
  setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
  EXPECT_EQ(PrefsStore::defaultPath(), fs::path("/home/player/.local/share/ashwood/prefs.sqlite"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(PrefsStore::defaultPath(), fs::path("/home/player/.local/share/ashwood/prefs.sqlite"));

  restore("XDG_DATA_HOME", savedXdg);
  restore("HOME", savedHome);
}

// The writer child of the kill test. It first flushes keys of its own round
// ("early<round>_<i>") once, then flushes generation after generation: "gen" =
// n, k0..k99 = n and "note" in one flush. It reports on the pipe -n just
// before flushing generation n and n once that flush is complete (0 after the
// first flush). It runs until it is killed.
[[noreturn]] void writeGenerationsUntilKilled(const fs::path& file, int round, int reportFd) {
  Log::setQuiet(true);
  // A message is one int, small enough for a pipe to take it whole, so the reader never gets half
  // of one. Exit codes tell the failures apart: 2 for the first flush, 3 for a later one, 4 for
  // the pipe. _exit skips the exit handlers and static destructors inherited from the test
  // process.
  auto report = [reportFd](int message) {
    if (write(reportFd, &message, sizeof message) != sizeof message) _exit(4);
  };
  PrefsStore store(file);
  for (int i = 0; i < 10; ++i) store.setInt("early" + std::to_string(round) + "_" + std::to_string(i), round);
  if (!store.flush()) _exit(2);
  report(0);
  for (int n = 1;; ++n) {
    store.setInt("gen", n);
    // All hundred keys carry the same n, so a mix of numbers in the file would reveal a flush
    // applied in part.
    for (int i = 0; i < 100; ++i) store.setInt("k" + std::to_string(i), n);
    store.setString("note", "generation " + std::to_string(n));
    report(-n);
    if (!store.flush()) _exit(3);
    report(n);
  }
}

// Busy work that moves the moment of the kill into the flush by varying
// amounts; it measures nothing.
void spin(long iterations) {
  // volatile keeps the compiler from dropping the loop.
  volatile long sink = 0;
  for (long i = 0; i < iterations; ++i) sink = sink + i;
}

TEST_F(PrefsStoreTest, KilledWriterLeavesTheLastCompletedFlushIntact) {
  // Each round kills the writer once it has started flushing a given
  // generation, after a different amount of busy work, so the kill lands
  // before, inside and after that flush's transaction. Generation 0 means
  // right after the first flush. All rounds use the same file, so later
  // rounds also start from a store that was recovered after a kill.
  struct KillPoint {
    int generation;
    long spinIterations;
  };
  // For example, {3, 150000} waits for message -3, spins 150,000 times and then kills.
  const std::vector<KillPoint> killPoints = {{0, 0},      {1, 0},       {1, 20000},  {2, 60000},
                                             {3, 150000}, {2, 300000},  {4, 600000}, {5, 1000000},
                                             {3, 2000000}, {9, 4000000}, {1, 8000000}};
  for (int round = 0; round < static_cast<int>(killPoints.size()); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const KillPoint point = killPoints[round];
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      // This call does not return, so the child never runs on into the checks below.
      writeGenerationsUntilKilled(file_, round, fds[1]);
    }
    // The parent must close its copy of the write end, or read would block for ever after the
    // child's death instead of reporting the end of the pipe.
    close(fds[1]);
    const int awaited = point.generation == 0 ? 0 : -point.generation;
    // 1 is never awaited, as awaited is 0 or negative, so at least one message is read. For
    // generation 3 the loop passes 0, -1, 1, -2 and 2, and stops at -3.
    int message = 1;
    bool childAlive = true;
    while (message != awaited && childAlive) childAlive = read(fds[0], &message, sizeof message) == sizeof message;
    spin(point.spinIterations);
    kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure that the writer is gone, and its file locks with it, before the store is
    // opened here.
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(childAlive) << "writer stopped by itself, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status));

    size_t mark = Log::historyMark();
    PrefsStore store(file_);
    ASSERT_TRUE(store.isPersistent());
    EXPECT_FALSE(Log::containsSince(mark, "cannot be used"));
    // Each round flushed its own early keys before its kill, so those of all rounds so far must be
    // there. The default -1 is no round number.
    for (int earlier = 0; earlier <= round; ++earlier) {
      for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(store.getInt("early" + std::to_string(earlier) + "_" + std::to_string(i), -1), earlier);
      }
    }
    // Generation g - 1 was complete when g started flushing. (With g = 1 the
    // store may still hold an earlier round's generation, which is fine too.)
    const int gen = store.getInt("gen", 0);
    // The writer is not held back after its report, so gen may have moved past the awaited
    // generation, but it cannot be lower than the one before it.
    if (point.generation > 1) {
      EXPECT_GE(gen, point.generation - 1);
    }
    const int expected = gen == 0 ? -1 : gen;  // no generation at all: k_i absent
    for (int i = 0; i < 100; ++i) ASSERT_EQ(store.getInt("k" + std::to_string(i), -1), expected) << "k" << i;
    EXPECT_EQ(store.getString("note"), gen == 0 ? "" : "generation " + std::to_string(gen));
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Another program's database, or a table of our name without our columns,
// is only read: the open used to switch its journal mode (changing its
// header) before finding it unusable.
TEST_F(PrefsStoreTest, AForeignDatabaseIsLoggedAndLeftByteForByte) {
  const std::vector<std::string> schemas = {
      "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes (body) VALUES ('keep me');",
      "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT); INSERT INTO prefs VALUES ('a', 'b');",
  };
  for (const std::string& schema : schemas) {
    SCOPED_TRACE(schema);
    fs::remove(file_);
    {
      SqliteDatabase other(file_);
      ASSERT_TRUE(other.isOpen());
      // Hands execute one statement at a time, without its semicolon. A schema must end in a
      // semicolon: otherwise find gives npos, end + 1 wraps to 0 and the loop starts over without
      // end. A semicolon inside quotes would split a statement.
      for (size_t from = 0; from < schema.size();) {
        size_t end = schema.find(';', from);
        ASSERT_TRUE(other.execute(schema.substr(from, end - from)));
        from = end + 1;
        while (from < schema.size() && schema[from] == ' ') ++from;
      }
    }
    const std::string before = readBytes(file_);
    size_t mark = Log::historyMark();
    {
      PrefsStore store(file_);
      EXPECT_FALSE(store.isPersistent());
      EXPECT_TRUE(Log::containsSince(mark, file_.string()));
      store.setInt("x", 1);
      EXPECT_FALSE(store.flush());
    }
    // The store is closed by now, so a write made on closing would show here too.
    EXPECT_EQ(readBytes(file_), before);
    EXPECT_FALSE(fs::exists(file_.string() + "-wal"));
  }
}

TEST_F(PrefsStoreTest, AnEmptyFileBecomesTheStore) {
  // SQLite takes a file of zero bytes for an empty database, so this one is adopted where the
  // garbage file is refused.
  std::ofstream(file_, std::ios::binary).close();
  {
    PrefsStore store(file_);
    ASSERT_TRUE(store.isPersistent());
    store.setString("s", "kept");
    EXPECT_TRUE(store.flush());
  }
  EXPECT_EQ(PrefsStore(file_).getString("s"), "kept");
}

}  // namespace
}  // namespace engine
