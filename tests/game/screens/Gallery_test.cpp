// The gallery and its art album on the shipped title scene: locked and
// open albums, previews and their pages, sounds and music, the profile
// cycle, and a table too short for the grid.
#include <fstream>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/GlobalData.h"
#include "game/app/PPKey.h"
#include "game/screens/ArtAlbumController.h"
#include "game/screens/GalleryManager.h"
#include "game/screens/TitleManager.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace game::screens_testing {
namespace {

// Base of the gallery tests. A test calls openGallery() or openAlbum() first, since `gallery` is
// null until then and thumbOf() works on the cells of an album that has been opened. The inherited
// constructor lets a subclass boot from a pack with changed tables.
class Gallery : public ScreensTest {
 protected:
  using ScreensTest::ScreensTest;

  void openGallery(bool trueEnd) {
    // The save is written before the title scene starts, because the title reads its progress
    // then. With the true ending saved and the review mark unset, the title would put up its
    // review prompt, so the mark is set here.
    reachTitle([&](PPManager& p) {
      if (trueEnd) p.SetInt(PPKey::Clear_trueEnd, 1);
      p.SetInt(PPKey::review_popup, 1);
    });
    engine().findObjectOfType<TitleManager>()->openMenu("Gallery");
    frames(2);
    gallery = engine().findObjectOfType<GalleryManager>();
    ASSERT_NE(gallery, nullptr);
  }
  ArtAlbumController& openAlbum(bool trueEnd) {
    openGallery(trueEnd);
    // The album is opened through the gallery's own button handler, then given three frames before
    // its cells are looked at.
    gallery->Button_ArtAlbum_Clicked();
    frames(3);
    return *gallery->Album();
  }
  std::string thumbOf(const engine::Ref<engine::GameObject>& cell) {
    auto sprite = cell->getComponent<engine::Image>()->sprite();
    // A cell without a sprite gives an empty name instead of a null access, so comparisons with
    // "thumbnail_Lock" work on it too.
    return sprite ? sprite->name : "";
  }
  // Looked up by its full path on each call, so it needs the gallery to be open in the title's
  // view frame.
  engine::GameObject& preview() { return *find("/Canvas/SubView/Background/PreviewImage"); }

  GalleryManager* gallery = nullptr;
};

TEST_F(Gallery, BeforeTheTrueEndingEveryCellIsLockedAndTakesNoTap) {
  ArtAlbumController& album = openAlbum(false);
  ASSERT_EQ(album.Cells().size(), 54u);
  for (const auto& cell : album.Cells()) EXPECT_EQ(thumbOf(cell), "thumbnail_Lock");
  EXPECT_TRUE(album.gameObject().findChild("LockedNote")->activeSelf());
  // The tap goes through the input system and not straight to the album, so this also covers a
  // locked cell that would still react to a pointer.
  tap(*album.Cells()[0]);
  EXPECT_FALSE(album.PreviewOpen());
  EXPECT_EQ(engine().findObjectOfType<TitleManager>()->goGalleryTitle->activeSelf(), true);
}

TEST_F(Gallery, AfterTheTrueEndingEveryCellOpensItsPreview) {
  ArtAlbumController& album = openAlbum(true);
  ASSERT_EQ(album.Cells().size(), 54u);
  // The entries' own thumbnails come with the chapters' pictures; until
  // then an open cell shows the open frame, never the lock.
  for (const auto& cell : album.Cells()) EXPECT_NE(thumbOf(cell), "thumbnail_Lock");
  EXPECT_FALSE(album.gameObject().findChild("LockedNote")->activeSelf());
  tap(*album.Cells()[2]);
  EXPECT_TRUE(album.PreviewOpen());
  // Cells count from 0 and entries from 1: the tap on Cells()[2] must open entry 3.
  EXPECT_EQ(album.OpenEntry(), 3);
  EXPECT_TRUE(preview().activeSelf());
  EXPECT_TRUE(find("/Canvas/SubView/Background/BlackScreen")->activeSelf());
  // The grid is hidden while a preview is open, and comes back when the preview has closed.
  EXPECT_FALSE(album.ScrollRect->activeSelf());
}

TEST_F(Gallery, AMissingPictureIsLoggedByNameAndThePreviewStillOpens) {
  ArtAlbumController& album = openAlbum(true);
  album.OpenPreview(11);  // its picture comes with a later chapter
  // The line must appear exactly once, and it names the picture without its "Event/" folder. The
  // next check looks for the name with the folder, which tells the two possible reports apart.
  EXPECT_EQ(loggedCount("--- image not found ::: event11 ---"), 1);
  EXPECT_EQ(loggedCount("Event/event11"), 0) << "one line for the picture, not the resource store's too";
  EXPECT_TRUE(album.PreviewOpen());
  EXPECT_TRUE(preview().activeSelf());
}

TEST_F(Gallery, AOnePageEntryIgnoresTapsUnlessItFillsTheScreen) {
  ArtAlbumController& album = openAlbum(true);
  // OpenPreview takes the entry number, counted from 1, and needs no tap on a cell.
  album.OpenPreview(1);
  frames(1);
  tap(preview());
  seconds(0.5);
  EXPECT_TRUE(album.PreviewOpen());
  // Pages count from 0, so a one-page entry stays on page 0 after the tap.
  EXPECT_EQ(album.PageNumber(), 0);
  album.PreviewClose(0);
  // The preview takes a moment to go away, so its state is read half a second after the close. By
  // then it is inactive, its picture is reset to "transparent" and the grid is back.
  seconds(0.5);
  EXPECT_FALSE(album.PreviewOpen());
  EXPECT_FALSE(preview().activeSelf());
  EXPECT_EQ(preview().getComponent<engine::Image>()->spritePath, "transparent");
  EXPECT_TRUE(album.ScrollRect->activeSelf());

  // Entry 47 fills the screen: opening it hides the album's "Image" object and its back button.
  // Both must be back once a tap has closed it, or the album would be left without its way out.
  album.OpenPreview(47);
  EXPECT_FALSE(album.gameObject().findChild("Image")->activeSelf());
  EXPECT_FALSE(album.BackButton->activeSelf());
  seconds(1);
  tap(preview());
  seconds(0.5);
  EXPECT_FALSE(album.PreviewOpen());
  EXPECT_TRUE(album.gameObject().findChild("Image")->activeSelf());
  EXPECT_TRUE(album.BackButton->activeSelf());

  // A full-screen entry hides its close button: a tap is the way out.
  album.OpenPreview(44);
  frames(1);
  EXPECT_FALSE(album.PreviewCloseButton->activeSelf());
  tap(preview());
  seconds(0.5);
  EXPECT_FALSE(album.PreviewOpen());
}

TEST_F(Gallery, PagesAdvanceAndWrapWithTheirSoundAndAMusicPageIsUndoneOnClose) {
  ArtAlbumController& album = openAlbum(true);
  album.OpenPreview(6);  // three pages, the "star" sound on every turn
  EXPECT_EQ(preview().getComponent<engine::Image>()->spritePath, "Event/event01_hall");
  // Taken after the entry is open, so a sound started by opening it is not counted with those of
  // the page turns.
  const size_t before = backend().events().size();
  // The three pages are numbered 0 to 2. From page 0 the taps lead to 1, then 2, and the third
  // wraps to 0 instead of closing the preview.
  for (int expected : {1, 2, 0}) {
    tap(preview());
    EXPECT_EQ(album.PageNumber(), expected);
  }
  // Exactly one "star" for each of the three taps, the wrapping one included.
  EXPECT_EQ(played(before), "SE/star,SE/star,SE/star");
  album.PreviewClose(0);
  seconds(0.5);

  // An entry may name music before its picture. It replaces the gallery's music while the preview
  // is open, and closing must bring "bgm_gallery" back. This close goes through the button on
  // screen, the others here call PreviewClose.
  album.OpenPreview(10);  // "bgm_gameover;event10"
  EXPECT_EQ(audio().PlayBGMName(), "bgm_gameover");
  EXPECT_TRUE(album.havingBGM);
  tap(*find("/Canvas/SubView/Background/PreviewClose"));
  seconds(0.5);
  EXPECT_EQ(audio().PlayBGMName(), "bgm_gallery");

  // Here the name before the picture is a sound effect. The album remembers it in havingSE, and
  // closing must cut it off: one frame later it no longer plays.
  album.OpenPreview(40);  // "tukitukeru;event40"
  EXPECT_EQ(album.havingSE, "tukitukeru");
  EXPECT_TRUE(audio().isPlaySound("tukitukeru"));
  album.PreviewClose(0);
  frames(1);
  EXPECT_FALSE(audio().isPlaySound("tukitukeru"));
}

TEST_F(Gallery, AViewInThePreviewIsAPictureWhoseHotspotsTakeNoTaps) {
  ArtAlbumController& album = openAlbum(true);
  album.OpenPreview(20);  // "bg07+event20": the altar view with a still on it
  // Cleared after the preview has opened, so the check below sees just what the tap itself logs.
  engine::Log::clearHistory();
  // On the altar's hotspot below the still.
  const engine::Vec2 altar{643, 424};
  // The pointer is driven by hand because tap() aims at an object's centre, and this press must
  // land on a chosen point beside the still.
  engine().input().pointerDown(altar);
  frames(1);
  engine().input().pointerUp(altar);
  frames(1);
  EXPECT_FALSE(engine::Log::contains("has no receiver"));
  // The tap must not close the preview either.
  EXPECT_TRUE(album.PreviewOpen());
}

TEST_F(Gallery, AShakingPreviewComesBackToRestWhenClosedEarly) {
  ArtAlbumController& album = openAlbum(true);
  album.OpenPreview(37);
  // Three frames in, the shake is still running, so the close interrupts it.
  frames(3);
  EXPECT_TRUE(album.havingQuake);
  album.PreviewClose(0);
  frames(1);
  EXPECT_FALSE(album.havingQuake);
  // A shake moves the preview object itself, and that object is used again for the next entry. A
  // leftover offset would shift the pictures shown after it, so both coordinates must be exactly
  // 0.
  EXPECT_EQ(preview().localPosition().x, 0);
  EXPECT_EQ(preview().localPosition().y, 0);
}

TEST_F(Gallery, TheFirstProfileCyclesSevenSubPicturesAndWraps) {
  // The profiles do not depend on the true ending, so the test runs without it.
  openGallery(false);
  // Profiles are chosen by an index from 0, while their pictures are numbered from 1: index 0
  // shows "profile1".
  gallery->Button_Profile_Clicked(0);
  seconds(0.3);
  engine::GameObject* profile = gallery->OpenProfile();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->findChild("Picture")->getComponent<engine::Image>()->spritePath, "Gallery/profile1");
  engine::GameObject* next = profile->findChild("Button");
  ASSERT_TRUE(next->activeSelf());
  engine::Image* sub = profile->findChild("Sub")->getComponent<engine::Image>();
  EXPECT_EQ(sub->spritePath, "Gallery/profile1_1");
  // The card opens on sub picture 1, so six taps lead through 2 to 7 and the seventh, below, wraps
  // to 1.
  for (int n = 2; n <= 7; ++n) {
    tap(*next);
    EXPECT_EQ(sub->spritePath, "Gallery/profile1_" + std::to_string(n));
  }
  tap(*next);
  EXPECT_EQ(gallery->SubPictureNumber(), 1);
  EXPECT_EQ(sub->spritePath, "Gallery/profile1_1");
  // A tap beside the card closes it with the cancel sound.
  const size_t before = backend().events().size();
  // The target is the whole profile overlay, not its "Button": tap() presses the centre of that
  // object's area.
  tap(*find("/Canvas/SubView/MainSubView/Gallery(Clone)/OverlayUI/Profile(Clone)"));
  EXPECT_NE(played(before).find("SE/cancel"), std::string::npos);
  seconds(0.6);
  // The closed card is destroyed and not just hidden: the gallery holds no open profile and the
  // overlay has no child left. `profile`, `next` and `sub` must not be used from here on.
  EXPECT_EQ(gallery->OpenProfile(), nullptr);
  EXPECT_EQ(gallery->OverlayUI->childCount(), 0u);

  // Not every profile has further pictures: the one at index 2 hides the button that turns them.
  gallery->Button_Profile_Clicked(2);
  frames(1);
  EXPECT_FALSE(gallery->OpenProfile()->findChild("Button")->activeSelf());
}

// A language folder whose "gallery - art" holds three records.
const fs::path& shortTablePack() {
  // The static pack is built on the first call and shared by the tests that use it; its folder is
  // deleted when the process ends. The table is replaced in a temporary copy, so the shipped
  // assets stay as they are.
  static const ScreensPack pack{makeScreensPack("short", [](const fs::path& tables) {
    fs::remove(tables / "gallery - art.tsv");
    std::ofstream(tables / "gallery - art.tsv") << "Index\tImages\n1\tevent01\n2\tevent02\n3\tevent03\n";
  })};
  return pack.root;
}

class ShortAlbumTable : public Gallery {
 protected:
  ShortAlbumTable() : Gallery(shortTablePack()) {}
};

TEST_F(ShortAlbumTable, StopsTheGridWithOneLineAndLeavesTheGalleryUsable) {
  ArtAlbumController& album = openAlbum(true);
  // Three records are fewer than the 54 cells need. The album reports this once and makes no cells
  // at all, rather than a grid of three.
  EXPECT_EQ(loggedCount("holds 3 records, 54 needed"), 1);
  EXPECT_TRUE(album.Cells().empty());
  album.ButtonBack_Clicked();
  seconds(0.6);
  EXPECT_TRUE(gallery->MainGallery->activeSelf());
  // Going back hides the album without destroying it, so the reference is still valid here.
  EXPECT_FALSE(album.gameObject().activeSelf());
  gallery->ButtonBack_Clicked();
  seconds(0.3);
  // Leaving the gallery does destroy it, and the title's music takes over again.
  EXPECT_EQ(engine().findObjectOfType<GalleryManager>(), nullptr);
  EXPECT_EQ(audio().PlayBGMName(), "bgm_title");
}

// A full album whose first entry shows a view no chapter has drawn.
const fs::path& undrawnViewPack() {
  static const ScreensPack pack{makeScreensPack("undrawn", [](const fs::path& tables) {
    // Entry 1 names the view "bg77". Entries 2 to 54 are filler with a shipped picture: 1 + 53
    // gives the 54 records the grid needs, so the album opens and just the view is missing.
    std::ofstream table(tables / "gallery - art.tsv", std::ios::trunc);
    table << "Index\tImages\n1\tbg77\n";
    for (int n = 2; n <= 54; ++n) table << n << "\tevent01\n";
  })};
  return pack.root;
}

class UndrawnView : public Gallery {
 protected:
  UndrawnView() : Gallery(undrawnViewPack()) {}
};

TEST_F(UndrawnView, IsOneMissingPictureLineAndThePreviewStillOpens) {
  ArtAlbumController& album = openAlbum(true);
  album.OpenPreview(1);
  // A missing view is reported with its path, unlike a missing still, which is reported by its
  // bare name.
  EXPECT_EQ(loggedCount("--- image not found ::: bg/bg77/bg77 ---"), 1);
  EXPECT_EQ(loggedCount("missing template"), 0) << "one line for the view, not the resource store's too";
  EXPECT_TRUE(album.PreviewOpen());
  EXPECT_TRUE(preview().activeSelf());
}

// The shipped pack without the lake story's talk table, as before its
// chapter was written.
const fs::path& packWithoutLakeStory() {
  static const ScreensPack pack{
      makeScreensPack("nolake", [](const fs::path& tables) { fs::remove(tables / "SubStory/m-1.tsv"); })};
  return pack.root;
}

class SideStories : public Gallery {
 protected:
  // Boots from the shipped pack unless a subclass passes another one.
  explicit SideStories(const fs::path& pack = shippedScreensPack()) : Gallery(pack) {}

  // The button paths come from GalleryManager's constants and are resolved below the gallery's own
  // object, so openGallery() must have run.
  engine::GameObject& lakeButton() { return *gallery->gameObject().find(GalleryManager::kLakeStoryButton); }
  bool lakeButtonOpen() { return lakeButton().getComponent<engine::Button>()->interactable(); }
  engine::GameObject& afterButton() { return *gallery->gameObject().find(GalleryManager::kAfterStoryButton); }
  bool afterButtonOpen() { return afterButton().getComponent<engine::Button>()->interactable(); }
};

class SideStoryNotInPack : public SideStories {
 protected:
  SideStoryNotInPack() : SideStories(packWithoutLakeStory()) {}
};

TEST_F(SideStories, AStoryInThePackIsEnteredFromItsButton) {
  // No true ending is saved: the lake story is open without it.
  openGallery(false);
  ASSERT_TRUE(lakeButtonOpen());
  tap(lakeButton());
  ASSERT_TRUE(reach("Game"));
  // The story's name is what tells the game scene to play a side story, here the one with the
  // table "SubStory/m-1".
  EXPECT_EQ(GlobalData::sPlayingShortStoryName, "m-1");
}

// The after story is the true ending's epilogue: closed before that ending,
// whatever else the player has cleared, and open after it.
TEST_F(SideStories, TheAfterStoryIsClosedBeforeTheTrueEnding) {
  openGallery(false);
  EXPECT_FALSE(afterButtonOpen());
  EXPECT_EQ(loggedCount("side story a-1 is not open yet (the true ending is not reached yet)"), 1);
  EXPECT_TRUE(lakeButtonOpen()) << "the lake story has no such condition";
}

TEST_F(SideStories, TheAfterStoryIsEnteredAfterTheTrueEnding) {
  openGallery(true);
  ASSERT_TRUE(afterButtonOpen());
  tap(afterButton());
  ASSERT_TRUE(reach("Game"));
  EXPECT_EQ(GlobalData::sPlayingShortStoryName, "a-1");
}

TEST_F(SideStoryNotInPack, ItsButtonIsClosedAndNothingStartsIt) {
  // The true ending is saved, so missing progress cannot be the reason for the closed button.
  openGallery(true);
  EXPECT_FALSE(lakeButtonOpen());
  EXPECT_EQ(loggedCount("side story m-1 is not in this pack (no talk table CsvJP/SubStory/m-1)"), 1);
  // Both ways in are tried: the button, and the title's method that starts the story, which must
  // refuse by itself.
  tap(lakeButton());
  engine().findObjectOfType<TitleManager>()->goToMizugiStory();
  // Nothing should happen here, so the wait always runs to its limit; 2 s are used instead of the
  // default 6.
  EXPECT_FALSE(reach("Game", 2)) << "an empty game scene was opened";
  EXPECT_EQ(active(), "Title");
}

}  // namespace
}  // namespace game::screens_testing
