/*
 * Checks how a resource store turns pack paths into shared objects: which files it picks, what it
 * caches and releases, and which paths it refuses. A test asks a store on the fixture folder for a
 * resource, then compares the returned pointer, the store's counters and the Error lines in the
 * log. Those lines live in a global history, so the fixture clears it before each test, and tests
 * that count lines in a loop clear it again on each pass. Clips also need an audio backend set on
 * the store first. The link and large-file tests build scratch folders of their own and remove
 * them at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"

using namespace engine;

namespace {

const std::filesystem::path kRoot = std::filesystem::path(ASHWOOD_FIXTURES_DIR) / "resources" / "root";

// Error lines written since the history was last cleared.
std::vector<std::string> errorLines() {
  std::vector<std::string> out;
  for (const LogLine& line : Log::history()) {
    if (line.level == LogLevel::Error) out.push_back(line.text);
  }
  return out;
}

// Gives each test a fresh store with an empty cache on the fixture root. Quiet mode does not keep
// errors out of the history, which the tests read back.
class ResourceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setQuiet(true);
    Log::clearHistory();
  }
  void TearDown() override { Log::setQuiet(false); }

  ResourceStore store{kRoot};
};

TEST_F(ResourceStoreTest, LoadsTextInExtensionOrderAndSharesIt) {
  auto text = store.loadText("CsvEng/TalkCommon");
  ASSERT_NE(text, nullptr);
  // .tsv comes before .csv; the byte order mark is not part of the text.
  EXPECT_EQ(text->file, "CsvEng/TalkCommon.tsv");
  EXPECT_EQ(text->path, "CsvEng/TalkCommon");
  EXPECT_EQ(text->text(), "key\tvalue\nhello\tHi@there\n");
  // Comparing the pointers, not the contents, shows that the second load returns the cached
  // object.
  EXPECT_EQ(store.loadText("CsvEng/TalkCommon"), text);
  EXPECT_EQ(store.loadText("notes/readme")->text(), "a note\n");
  // Three loads but two entries: the repeated path did not add one.
  EXPECT_EQ(store.cachedCount(), 2u);
  EXPECT_TRUE(errorLines().empty());
}

// The lower-case path differs from CsvEng/TalkCommon in case alone, so a lookup that ignored case
// would find the file and fail here.
TEST_F(ResourceStoreTest, PathsAreCaseSensitive) {
  EXPECT_EQ(store.loadText("csveng/talkcommon"), nullptr);
  EXPECT_FALSE(store.exists("CsvEng/talkCommon", ResourceKind::Text));
}

TEST_F(ResourceStoreTest, ReleaseUnusedDropsOnlyWhatNobodyHolds) {
  auto held = store.loadText("CsvEng/TalkCommon");
  // The results of these two loads are dropped at once, leaving the cache as their sole holder. Of
  // the three entries, releaseUnused() therefore drops two and keeps the text in held.
  store.loadText("notes/readme");
  store.loadSprite("pic/square");
  ASSERT_EQ(store.cachedCount(), 3u);
  EXPECT_EQ(store.releaseUnused(), 2u);
  EXPECT_EQ(store.cachedCount(), 1u);
  EXPECT_EQ(store.loadText("CsvEng/TalkCommon"), held);
  held.reset();
  EXPECT_EQ(store.releaseUnused(), 1u);
  EXPECT_EQ(store.cachedCount(), 0u);
  // Released resources load again from their files.
  size_t accesses = store.fileSystemAccesses();
  EXPECT_NE(store.loadText("notes/readme"), nullptr);
  // A higher access count shows that the text was read from its file again and did not come from
  // the cache.
  EXPECT_GT(store.fileSystemAccesses(), accesses);
}

TEST_F(ResourceStoreTest, RefusesPathsThatLeaveTheRootWithoutTouchingFiles) {
  // The file outside the root must really exist; otherwise the null results below could mean a
  // missing file instead of a refusal.
  ASSERT_TRUE(std::filesystem::exists(kRoot / ".." / "outside.txt"));
  // The length 18 is passed because the text holds a null character: 11 characters before it, the
  // null itself and 6 after. Without the length the string would end at "CsvEng/Talk". The other
  // entries cover parent steps, an absolute path, a backslash, and empty or "." parts.
  const std::vector<std::string> refused = {
      "../outside", "/etc/passwd", "a/../../outside", "a\\b", std::string("CsvEng/Talk\0Common", 18),
      "",           "CsvEng//TalkCommon", "CsvEng/", "./notes/readme", "notes/./readme"};
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    Log::clearHistory();
    size_t accesses = store.fileSystemAccesses();
    EXPECT_EQ(store.loadText(path), nullptr);
    // An unchanged count means the path was refused from its text alone, before any file was
    // looked up.
    EXPECT_EQ(store.fileSystemAccesses(), accesses);
    auto lines = errorLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("refused text path"), std::string::npos) << lines[0];
  }
  // Every loader refuses the same way.
  Log::clearHistory();
  size_t accesses = store.fileSystemAccesses();
  EXPECT_EQ(store.loadSprite("../x"), nullptr);
  EXPECT_EQ(store.loadAtlas("../x"), nullptr);
  EXPECT_EQ(store.loadTemplate("../x"), nullptr);
  EXPECT_EQ(store.loadClip("../x"), nullptr);
  EXPECT_FALSE(store.exists("../outside", ResourceKind::Text));
  EXPECT_EQ(store.fileSystemAccesses(), accesses);
  // Four loaders and one exists() call give five lines, so exists() logs a refused path, although
  // it stays silent about a resource that is merely not there.
  EXPECT_EQ(errorLines().size(), 5u);
}

TEST_F(ResourceStoreTest, MissingResourceIsNullWithOneLineNamingPathAndKind) {
  NullAudioBackend audio;
  // With a backend set, the clip case fails for its missing file and not for want of a decoder,
  // which is a different error.
  store.setAudioBackend(&audio);
  struct Case {
    ResourceKind kind;
    std::string kindName;
  };
  for (const Case& c : {Case{ResourceKind::Text, "text"}, Case{ResourceKind::Sprite, "sprite"},
                        Case{ResourceKind::Atlas, "atlas"}, Case{ResourceKind::Template, "template"},
                        Case{ResourceKind::Clip, "sound clip"}}) {
    SCOPED_TRACE(c.kindName);
    Log::clearHistory();
    // Starts as true so that a kind without a case in the switch would fail the check below
    // instead of passing unnoticed.
    bool loaded = true;
    switch (c.kind) {
      case ResourceKind::Text: loaded = store.loadText("Nowhere/thing") != nullptr; break;
      case ResourceKind::Sprite: loaded = store.loadSprite("Nowhere/thing") != nullptr; break;
      case ResourceKind::Atlas: loaded = store.loadAtlas("Nowhere/thing") != nullptr; break;
      case ResourceKind::Template: loaded = store.loadTemplate("Nowhere/thing") != nullptr; break;
      case ResourceKind::Clip: loaded = store.loadClip("Nowhere/thing") != nullptr; break;
    }
    EXPECT_FALSE(loaded);
    auto lines = errorLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("missing " + c.kindName + " \"Nowhere/thing\""), std::string::npos) << lines[0];
  }
  // Failed loads leave no entry behind, so a null result is not counted as cached.
  EXPECT_EQ(store.cachedCount(), 0u);
}

TEST_F(ResourceStoreTest, ExistsLooksForTheKindsExtensions) {
  EXPECT_TRUE(store.exists("CsvEng/TalkCommon", ResourceKind::Text));
  EXPECT_TRUE(store.exists("pic/card", ResourceKind::Sprite));
  EXPECT_TRUE(store.exists("Game/ui", ResourceKind::Atlas));
  EXPECT_TRUE(store.exists("SE/beep", ResourceKind::Clip));
  // The same path can exist as one kind and not as another, since each kind looks for its own
  // extensions. Neither miss writes an error line.
  EXPECT_FALSE(store.exists("pic/card", ResourceKind::Text));
  EXPECT_FALSE(store.exists("SE/beep", ResourceKind::Sprite));
  EXPECT_EQ(store.locate("pic/card", ResourceKind::Sprite), kRoot / "pic/card.svg");
  EXPECT_TRUE(errorLines().empty());
}

TEST_F(ResourceStoreTest, SpritesGetTheirSizeFromTheHeaderWithoutADecoder) {
  auto png = store.loadSprite("pic/square");
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->name, "square");
  EXPECT_EQ(png->path, "pic/square");
  // The region of a whole picture starts at 0, 0 and spans it: 4 wide and 3 high.
  EXPECT_EQ(png->region, (Rect{0, 0, 4, 3}));
  EXPECT_EQ(png->picture->width(), 4);
  auto svg = store.loadSprite("pic/card");
  ASSERT_NE(svg, nullptr);
  EXPECT_EQ(svg->size(), (Vec2{64, 32}));  // width/height win over the viewBox
  auto boxOnly = store.loadSprite("pic/boxonly");
  ASSERT_NE(boxOnly, nullptr);
  EXPECT_EQ(boxOnly->size(), (Vec2{121, 80}));
  EXPECT_EQ(store.loadSprite("pic/square"), png);

  // The complaint here is about decoding, not about a missing sprite, so the two failures can be
  // told apart in the log.
  EXPECT_EQ(store.loadSprite("pic/broken"), nullptr);
  auto lines = errorLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("cannot decode sprite \"pic/broken\""), std::string::npos) << lines[0];
}

TEST_F(ResourceStoreTest, AnInstalledDecoderGetsTheBytesAndExtension) {
  std::vector<std::string> calls;
  store.setPictureDecoder([&](std::string_view name, std::span<const uint8_t> bytes, std::string_view extension) {
    calls.push_back(std::string(name) + " " + std::string(extension) + " " + std::to_string(bytes.size()));
    return std::make_shared<PictureData>(10, 20);
  });
  auto sprite = store.loadSprite("pic/card");
  ASSERT_NE(sprite, nullptr);
  // The size comes from the decoder's 10 by 20 picture, not from the 64 by 32 that the file's
  // header gives without a decoder.
  EXPECT_EQ(sprite->size(), (Vec2{10, 20}));
  ASSERT_EQ(calls.size(), 1u);
  // The first 13 characters are the name, the extension and their two spaces; the byte count after
  // them is left open so that the fixture may change size.
  EXPECT_EQ(calls[0].substr(0, 13), "pic/card svg ");
}

TEST_F(ResourceStoreTest, AtlasOfCellsAndAtlasOfPictures) {
  auto cells = store.loadAtlas("Game/ui");
  ASSERT_NE(cells, nullptr);
  ASSERT_EQ(cells->size(), 2u);
  EXPECT_EQ(cells->sprites()[0]->name, "left");
  EXPECT_EQ(cells->find("right")->region, (Rect{4, 0, 4, 4}));
  // A cell shares the picture object of the sheet it is cut from; only its region differs, so the
  // sheet is not held twice.
  EXPECT_EQ(cells->find("left")->picture, store.loadSprite("pic/sheet")->picture);
  EXPECT_EQ(cells->find("middle"), nullptr);

  auto pictures = store.loadAtlas("Game/eyes");
  ASSERT_NE(pictures, nullptr);
  ASSERT_EQ(pictures->size(), 2u);
  EXPECT_EQ(pictures->sprites()[0]->name, "square");
  EXPECT_EQ(pictures->find("wide")->size(), (Vec2{64, 32}));

  // The part before "#" names the atlas and the part after it the sprite; without a "#" the
  // reference is a plain sprite path.
  EXPECT_EQ(store.loadSpriteReference("Game/ui#right"), cells->find("right"));
  EXPECT_EQ(store.loadSpriteReference("pic/square"), store.loadSprite("pic/square"));
  EXPECT_TRUE(errorLines().empty());
  // find("middle") above returned null silently, while the same miss through a reference writes
  // one line.
  EXPECT_EQ(store.loadSpriteReference("Game/ui#middle"), nullptr);
  EXPECT_EQ(errorLines().size(), 1u);
}

TEST_F(ResourceStoreTest, AtlasFaultsAreOneLineEachAndLeaveTheRest) {
  auto atlas = store.loadAtlas("Game/faulty");
  ASSERT_NE(atlas, nullptr);
  ASSERT_EQ(atlas->size(), 1u);
  EXPECT_EQ(atlas->sprites()[0]->name, "inside");
  auto lines = errorLines();
  // One line per faulty entry, cells before sprites, with indices counted from 0. Cell 3 repeats
  // the name "inside", and the earlier sprite of that name is the one that stays.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("Game/faulty.atlas.json at /cells/1/rect"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("at /cells/2"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("at /cells/3: a second sprite named \"inside\""), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find("missing sprite \"pic/nothing_here\""), std::string::npos) << lines[3];
  EXPECT_NE(lines[3].find("Game/faulty.atlas.json at /sprites/0"), std::string::npos) << lines[3];
}

TEST_F(ResourceStoreTest, ClipsAreDecodedByTheAudioBackendAndShared) {
  // The failed attempt must not be remembered, or the load after setAudioBackend() would still
  // return null.
  EXPECT_EQ(store.loadClip("SE/beep"), nullptr);  // no backend yet
  EXPECT_EQ(errorLines().size(), 1u);
  NullAudioBackend audio;
  store.setAudioBackend(&audio);
  auto clip = store.loadClip("SE/beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "SE/beep");
  EXPECT_DOUBLE_EQ(clip->length(), 0.01);
  EXPECT_EQ(store.loadClip("SE/beep"), clip);
  // Once the test lets go of the clip the store is its last holder, so the release below counts
  // it.
  clip.reset();
  EXPECT_EQ(store.releaseUnused(), 1u);
}

TEST_F(ResourceStoreTest, SetRootEmptiesTheCache) {
  auto text = store.loadText("notes/readme");
  // Paths are resolved against the new root from here on, so the text once loaded as
  // "CsvEng/TalkCommon" is now "TalkCommon".
  store.setRoot(kRoot / "CsvEng");
  EXPECT_EQ(store.cachedCount(), 0u);
  EXPECT_EQ(text->text(), "a note\n");  // holders keep what they had
  EXPECT_NE(store.loadText("TalkCommon"), nullptr);
}

}  // namespace

// A scratch pack whose files are links: into the pack, out of it, and a
// folder link out of it. Removed when the test ends.
class LinkedPackTest : public ResourceStoreTest {
 protected:
  void SetUp() override {
    ResourceStoreTest::SetUp();
    namespace fs = std::filesystem;
    // Clears what an interrupted run with the same process id may have left; create_symlink fails
    // if the link already exists.
    fs::remove_all(scratch);
    fs::create_directories(scratch / "pack" / "notes");
    fs::create_directories(scratch / "elsewhere" / "pic");
    fs::copy_file(kRoot / "notes" / "readme.txt", scratch / "pack" / "notes" / "readme.txt");
    fs::copy_file(kRoot / "pic" / "square.png", scratch / "elsewhere" / "pic" / "square.png");
    fs::copy_file(kRoot / "notes" / "readme.txt", scratch / "elsewhere" / "secret.txt");
    fs::create_symlink(scratch / "pack" / "notes" / "readme.txt", scratch / "pack" / "notes" / "inside.txt");
    fs::create_symlink(scratch / "elsewhere" / "secret.txt", scratch / "pack" / "notes" / "outside.txt");
    fs::create_directory_symlink(scratch / "elsewhere" / "pic", scratch / "pack" / "pic");
    // The pack reached through a link of its own, as the build's assets are.
    fs::create_directory_symlink(scratch / "pack", scratch / "linked");
  }
  void TearDown() override {
    // remove_all deletes links themselves and does not follow them, so each target goes only as
    // part of scratch.
    std::filesystem::remove_all(scratch);
    ResourceStoreTest::TearDown();
  }

  // The process id in the name keeps test processes running at the same time out of each other's
  // folders.
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("ashwood-links-" + std::to_string(::getpid()));
};

TEST_F(LinkedPackTest, LinksInsideThePackLoadAndLinksOutOfItAreRefused) {
  // The second root is itself a link to the first. Whether a file lies inside must be judged
  // against the resolved root, or notes/inside would be refused there.
  for (const char* root : {"pack", "linked"}) {
    SCOPED_TRACE(root);
    ResourceStore linked(scratch / root);
    Log::clearHistory();
    auto inside = linked.loadText("notes/inside");
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->text(), "a note\n");
    EXPECT_TRUE(errorLines().empty());

    EXPECT_EQ(linked.loadText("notes/outside"), nullptr);
    // Here square.png is an ordinary file and the folder above it is the link, so checking only
    // the last part of the path would let it through.
    EXPECT_EQ(linked.loadSprite("pic/square"), nullptr);
    EXPECT_FALSE(linked.exists("notes/outside", ResourceKind::Text));
    auto lines = errorLines();
    // One line each for the text, the sprite and the exists() call.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("refused text path \"notes/outside\": the file notes/outside.txt is a link that leads "
                            "out of the assets root"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("refused sprite path \"pic/square\""), std::string::npos) << lines[1];
  }
}

// Large files are mapped rather than copied; the text is the same either
// way, byte order mark skipped, and it outlives the store's cache entry.
TEST_F(ResourceStoreTest, ALargeTextReadsWholeWithoutItsByteOrderMark) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("ashwood-large-" + std::to_string(::getpid()));
  fs::create_directories(root);
  // Starts with the three bytes of the UTF-8 byte order mark and grows past 17 MiB. Each row holds
  // its own offset, the first being 3, so a lost or misplaced stretch would show in the
  // comparison.
  std::string text = "\xEF\xBB\xBF";
  while (text.size() < (size_t{17} << 20)) text += "row\t" + std::to_string(text.size()) + "\n";
  std::ofstream(root / "big.tsv", std::ios::binary) << text;
  {
    ResourceStore large(root);
    auto loaded = large.loadText("big");
    ASSERT_NE(loaded, nullptr);
    // Holding a copy of the buffer does not count as holding the resource: releaseUnused() still
    // drops the entry, and the characters must stay readable through the copy.
    TextBuffer kept = loaded->buffer;
    loaded.reset();
    EXPECT_EQ(large.releaseUnused(), 1u);
    EXPECT_EQ(kept.size(), text.size() - 3);
    // Compared inside EXPECT_TRUE, so a mismatch does not print two texts of 17 MiB.
    EXPECT_TRUE(kept.text() == std::string_view(text).substr(3));
  }
  fs::remove_all(root);
}
