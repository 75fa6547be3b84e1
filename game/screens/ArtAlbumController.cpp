/*
 * Runs the art album: a grid of numbered thumbnails and a preview that shows the pages of one
 * entry. start builds the grid from the record table, the thumbnail atlas and the saved clear
 * flag; a tap on an open cell calls OpenPreview. Taps on the preview go through onPreviewTap_,
 * which turns the page, closes the preview or does nothing, depending on the entry. Closing goes
 * through PreviewClose, which brings the grid back and resets the shared state once the fade has
 * ended.
 */
#include "game/screens/ArtAlbumController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/GlobalData.h"
#include "game/app/PPKey.h"
#include "game/app/PPManager.h"
#include "game/scenario/TableError.h"
#include "game/screens/ScreenSupport.h"
#include "game/util/TransformExtensions.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

using screens::kChannel;

// Seconds of the fade-out of the preview and the black screen on closing.
constexpr float kFade = 0.25f;
// Used both as the fade-in of the last picture and as the delay before closing, so the close
// begins when the picture is fully visible.
constexpr float kSequence32Fade = 0.5f;
// Local y at which the view of entry 47 starts; it travels 926 units to the end position in 5
// seconds.
constexpr float kSequence47From = -532;
constexpr float kSequence47To = 394;
constexpr float kSequence47Seconds = 5;

// A reference without an object is passed over, so callers need not test for parts the screen
// lacks.
void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->setActive(on);
}

engine::Button* buttonOf(engine::GameObject* object) {
  return object ? object->getComponent<engine::Button>() : nullptr;
}

// Pads to the atlas naming: 7 gives "07", so the sprite is "thumbnail07"; 12 stays "12".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

bool ArtAlbumController::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<ArtAlbumController> table{
      {"ButtonBack_Clicked", &ArtAlbumController::ButtonBack_Clicked},
      {"PreviewClose", &ArtAlbumController::PreviewClose},
      {"ClosePreview", engine::MessageTable<ArtAlbumController>::Handler(
                           [](ArtAlbumController& self, const engine::MessageArg&, std::string_view) {
                             // Drops the message's argument and closes without delay.
                             self.PreviewClose(0);
                           })},
  };
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

// Takes the entry number counted from 1. For these entries the close button is hidden, and with a
// single page a tap on the picture closes the preview.
bool ArtAlbumController::IsFullScreen(int n) {
  static constexpr int kFullScreen[] = {31, 32, 44, 46, 48, 49, 51, 53, 54};
  return std::find(std::begin(kFullScreen), std::end(kFullScreen), n) != std::end(kFullScreen);
}

// --- the grid ---

void ArtAlbumController::start() { BuildGrid(); }

void ArtAlbumController::BuildGrid() {
  try {
    records_ = CSVExtensions::ParseFromResource<ArtData>(GlobalData::GetCSVResource(), ArtData::kTable, false);
  } catch (const TableError& e) {
    engine::Log::error(kChannel, std::string("art album: ") + e.what() + "; the album shows no entries");
    return;
  }
  // The loop below makes a cell for each number up to kEntryCount, and OpenPreview reads records_
  // at number minus one, so a shorter table is refused as a whole.
  if (records_.size() < ArtData::kEntryCount) {
    engine::Log::error(kChannel, "art album: table \"" + std::string(ArtData::kTable) + "\" holds " +
                                     std::to_string(records_.size()) + " records, " +
                                     std::to_string(ArtData::kEntryCount) + " needed; the album shows no entries");
    return;
  }
  const std::shared_ptr<const engine::SpriteAtlas> atlas = engine().resources().loadAtlas(kThumbAtlas);
  PPManager* prefs = PPManager::instance();
  // One flag opens or locks all entries together; without a PPManager the album counts as locked.
  bUnlocked_ = prefs && prefs->GetInt(PPKey::Clear_trueEnd, 0) == 1;
  if (engine::GameObject* note = gameObject().findChild("LockedNote")) note->setActive(!bUnlocked_);
  engine::GameObject* content = ScrollViewContent.get();
  if (!content) {
    engine::Log::error(kChannel, "art album: no ScrollViewContent; the album shows no entries");
    return;
  }
  int missingThumbs = 0;
  // Captured beside the plain pointer in the callbacks, which test it first because they may run
  // after this component is gone.
  engine::Ref<engine::Component> self(this);
  for (int n = 1; n <= static_cast<int>(ArtData::kEntryCount); ++n) {
    engine::GameObject* cell = uGUITools::AddChildOriginal(engine(), content, Cell);
    if (!cell) return;  // the template's fault is logged
    cell->setActive(true);
    PlaceCell(*cell, n - 1);
    cells_.emplace_back(cell);
    const std::string thumb = bUnlocked_ ? "thumbnail" + twoDigits(n) : std::string(kLockedThumb);
    std::shared_ptr<const engine::Sprite> sprite = atlas ? atlas->find(thumb) : nullptr;
    if (!sprite) {
      // An open entry whose thumbnail has not been drawn yet shows an empty
      // frame with its number rather than a blank.
      ++missingThumbs;
      if (atlas && bUnlocked_) sprite = atlas->find(kOpenThumb);
    }
    if (engine::GameObject* number = cell->findChild("Number")) {
      if (auto* text = number->getComponent<engine::Label>()) text->setText(std::to_string(n));
    }
    engine::Image* picture = cell->getComponent<engine::Image>();
    // A "Thumb" child takes the picture in place of the cell's own Image.
    if (engine::GameObject* inner = cell->findChild("Thumb")) picture = inner->getComponent<engine::Image>();
    if (picture) picture->setSprite(sprite);
    engine::Button* button = buttonOf(cell);
    if (button && bUnlocked_) {
      button->onClick.add([self, this, n] {
        if (self) OpenPreview(n);
      });
    } else if (button) {
      button->setInteractable(false);
    }
  }
  if (missingThumbs > 0) {
    engine::Log::error(kChannel, "art album: " + std::to_string(missingThumbs) + " thumbnails missing from atlas \"" +
                                     std::string(kThumbAtlas) + "\"");
  }
  WaitEndOfFrame([self, this] {
    if (self) SizeContent();
  });
}

// Places cells row by row from the top centre of the content. If iColumns were 4, index 5 would
// give column 1 and row 1. The row is centred by starting half its width to the left, and y falls
// with each row because the anchor is at the top.
void ArtAlbumController::PlaceCell(engine::GameObject& cell, int index) const {
  const int column = index % iColumns;
  const int row = index / iColumns;
  const float rowWidth = iColumns * fCellWidth + (iColumns - 1) * fSpacing;
  cell.rect().anchorMin = {0.5f, 1};
  cell.rect().anchorMax = {0.5f, 1};
  cell.rect().pivot = {0.5f, 0.5f};
  cell.setSize({fCellWidth, fCellHeight});
  cell.setAnchoredPosition({-rowWidth / 2 + fCellWidth / 2 + column * (fCellWidth + fSpacing),
                            -fSpacing - fCellHeight / 2 - row * (fCellHeight + fSpacing)});
}

void ArtAlbumController::SizeContent() {
  engine::GameObject* content = ScrollViewContent.get();
  if (!content) return;
  // Rounds up so that a part-filled last row counts: 9 cells in 4 columns would give (9 + 3) / 4 =
  // 3 rows.
  const int rows = (static_cast<int>(cells_.size()) + iColumns - 1) / iColumns;
  const engine::Vec2 size = content->size();
  // One spacing above the first row and one below each row, matching the offsets in PlaceCell; the
  // width is kept.
  content->setSize({size.x, fSpacing + rows * (fCellHeight + fSpacing)});
}

void ArtAlbumController::ButtonBack_Clicked() {
  if (OnBackCallback) OnBackCallback();
}

// --- the preview ---

void ArtAlbumController::OpenPreview(int n) {
  if (n < 1 || n > static_cast<int>(records_.size())) return;
  engine::GameObject* preview = PreviewImage.get();
  if (!preview) {
    engine::Log::error(kChannel, "art album: no PreviewImage; entry " + std::to_string(n) + " is not shown");
    return;
  }
  const ArtData& record = records_[static_cast<size_t>(n - 1)];
  iOpenEntry_ = n;
  // Must be set before the first page is drawn: PreviewClose does nothing while this is false, and
  // an empty first page closes the preview from inside ChangePreviewImages.
  bPreviewOpen_ = true;
  bClosing_ = false;
  bFullScreen_ = IsFullScreen(n);
  show(ScrollRect, false);
  onPreviewTap_ = nullptr;
  // Removes the listener of the previous opening; otherwise listeners would pile up and one tap
  // would turn several pages.
  if (engine::Button* button = buttonOf(preview)) button->onClick.clear();
  show(PreviewCloseButton, !bFullScreen_);
  show(BackButton, false);

  if (auto it = SoundBeginMapping.find(record.Index); it != SoundBeginMapping.end()) screens::PlaySE(it->second);
  if (record.Index == "37" || record.Index == "26") StartShake();
  if (record.Index == "31") screens::PlaySE("isu");

  pages_ = record.Pages();
  iPage_ = 0;
  // Several pages make a tap turn the page, even in full screen. A single full-screen page closes
  // on a tap. In the remaining case a tap does nothing and the visible close button is used.
  if (pages_.size() > 1) {
    onPreviewTap_ = [this] { AdvancePage(); };
  } else if (bFullScreen_) {
    onPreviewTap_ = [this] { PreviewClose(0); };
  }

  // The numbered cases open on a template in place of the record's first page. If the record has
  // several pages, the next tap still goes to index 1, except for entry 47, whose sequence sets
  // its own tap action.
  switch (n) {
    case 13:
      screens::PlaySE("yurei");
      AddToPreview("event/still_event_24");
      break;
    case 15: AddToPreview("event/still_event_26"); break;
    case 26: AddToPreview("event/still_event_26_b"); break;
    case 35: AddToPreview("event/event45"); break;
    case 47: Sequence47(); break;
    default: ChangePreviewImages(0, bFullScreen_); break;
  }
  if (bClosing_) return;  // an empty page is closing it
  if (engine::Button* button = buttonOf(preview)) {
    engine::Ref<engine::Component> self(this);
    // Looks up onPreviewTap_ at the time of the tap, so a sequence can change the action without
    // touching the button. Taps during closing are ignored.
    button->onClick.add([self, this] {
      if (self && onPreviewTap_ && !bClosing_) onPreviewTap_();
    });
  }
  preview->setActive(true);
  show(goBlackScreen, true);
}

void ArtAlbumController::AdvancePage() {
  const ArtData& record = records_[static_cast<size_t>(iOpenEntry_ - 1)];
  if (auto it = SoundChangeMapping.find(record.Index); it != SoundChangeMapping.end()) screens::PlaySE(it->second);
  // Entry 32 does not turn pages: its first tap plays the closing sequence.
  if (iOpenEntry_ == 32) {
    Sequence32();
    return;
  }
  // Wraps round, so three pages run 0, 1, 2, 0. This action is set only for more than one page, so
  // the divisor is not zero.
  iPage_ = (iPage_ + 1) % static_cast<int>(pages_.size());
  ChangePreviewImages(iPage_, bFullScreen_);
}

void ArtAlbumController::ChangePreviewImages(int page, bool fullScreen) {
  // An index outside the list is treated like an empty page, and both close the preview.
  const std::string text = page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[static_cast<size_t>(page)] : "";
  if (text.empty()) {
    PreviewClose(0);
    return;
  }
  if (fullScreen) {
    show(UpperImage, false);
    show(BottomImage, false);
    show(PreviewCloseButton, false);
    show(BackButton, false);
  }
  // Removes the previous page before anything is added, since the calls below add children to the
  // preview.
  ClearPreview();
  havingBGM = false;
  havingSE.clear();
  const ArtPage parsed = ArtPage::Parse(text);
  if (!parsed.sound.empty()) {
    // The prefix picks the channel: a name beginning with "bgm" replaces the music, any other is
    // played as an effect and remembered so that PreviewClose can stop it.
    if (parsed.sound.rfind("bgm", 0) == 0) {
      screens::PlayBGM(parsed.sound);
      havingBGM = true;
    } else {
      screens::PlaySE(parsed.sound);
      havingSE = parsed.sound;
    }
  }
  if (parsed.layers.size() > 1) {
    ShowLayers(parsed.layers);
  } else if (parsed.layers[0].rfind("bg", 0) == 0) {
    // A view's folder and template share its name: "bg29" becomes "bg/bg29/bg29".
    AddToPreview("bg/" + parsed.layers[0] + "/" + parsed.layers[0]);
  } else {
    ShowEventPicture(parsed.layers[0], true);
  }
}

void ArtAlbumController::ShowLayers(const std::vector<std::string>& layers) {
  for (size_t i = 0; i < layers.size(); ++i) {
    const std::string& layer = layers[i];
    if (layer.rfind("bg", 0) == 0) {
      // Only the first layer can load a view. A later "bg" layer names a child of that view to
      // switch on; if the first layer gave no view, it is skipped.
      if (i == 0) {
        goBackground_ = AddToPreview("bg/" + layer + "/" + layer);
      } else if (engine::GameObject* background = goBackground_.get()) {
        if (engine::GameObject* part = background->findChild(layer)) {
          part->setActive(true);
        } else {
          engine::Log::error(kChannel, "--- image not found ::: " + layer + " ---");
        }
      }
      continue;
    }
    ShowEventPicture(layer, i == 0);
  }
}

void ArtAlbumController::ShowEventPicture(const std::string& name, bool own) {
  const std::string path = "Event/" + name;
  // Asked first, so that a picture still to come is this one line, not the
  // resource store's too.
  if (!engine().resources().exists(path, engine::ResourceKind::Sprite) || !engine().resources().loadSprite(path)) {
    engine::Log::error(kChannel, "--- image not found ::: " + name + " ---");
    return;
  }
  // The preview's own Image takes the first picture; later layers each get a blank child on top,
  // so they do not replace it.
  if (own) {
    SetPreviewPicture(path);
    return;
  }
  if (engine::GameObject* blank = AddToPreview(kBlankTemplate)) {
    if (auto* image = blank->getComponent<engine::Image>()) {
      image->setSpritePath(path);
      // Comes after the path is set, because the native size is that of the picture just assigned.
      image->setNativeSize();
    }
  }
}

engine::GameObject* ArtAlbumController::AddToPreview(std::string_view templatePath) {
  engine::GameObject* preview = PreviewImage.get();
  if (!preview) return nullptr;
  // A view or still that comes with a later chapter is a missing picture of
  // the preview: its one line, and the preview still opens.
  if (!engine().resources().exists(templatePath, engine::ResourceKind::Template)) {
    engine::Log::error(kChannel, "--- image not found ::: " + std::string(templatePath) + " ---");
    return nullptr;
  }
  engine::GameObject* added = uGUITools::AddChildOriginal(engine(), preview, templatePath);
  // A view in the album is a picture: its hotspots take no taps (they would
  // call a game scene that is not there), which reach the preview's own page
  // turn instead.
  if (added && templatePath.starts_with("bg/")) {
    for (engine::Graphic* graphic : added->getComponentsInChildren<engine::Graphic>(true)) {
      graphic->setRaycastTarget(false);
    }
  }
  return added;
}

bool ArtAlbumController::SetPreviewPicture(const std::string& path) {
  engine::GameObject* preview = PreviewImage.get();
  engine::Image* image = preview ? preview->getComponent<engine::Image>() : nullptr;
  if (!image) return false;
  image->setSpritePath(path);
  return true;
}

void ArtAlbumController::ClearPreview() {
  if (engine::GameObject* preview = PreviewImage.get()) {
    uGUITools::Clear(*preview);
  }
  // The view was a child of the preview, so a later page must not look for parts in it.
  goBackground_.reset();
}

void ArtAlbumController::StartShake() {
  engine::GameObject* preview = PreviewImage.get();
  if (!preview) return;
  havingQuake = true;
  engine::Ref<engine::GameObject> target(preview);
  shake_ = engine().tweens().shakePosition(*preview, 1.0, 10.0f, {10, 90, true});
  if (engine::Tween* tween = shake_.get()) {
    // Captures only the target, so the preview returns to its origin even if this controller is
    // gone by then. havingQuake stays true until StopShake.
    tween->onComplete([target] {
      if (engine::GameObject* o = target.get()) o->setLocalPosition({0, 0, 0});
    });
  }
}

void ArtAlbumController::StopShake() {
  if (engine::Tween* tween = shake_.get()) tween->kill();
  shake_.reset();
  // A killed shake can leave the preview off its origin, so the position is put back here; entries
  // that did not shake are left where they are.
  if (havingQuake) {
    if (engine::GameObject* preview = PreviewImage.get()) preview->setLocalPosition({0, 0, 0});
  }
  havingQuake = false;
}

void ArtAlbumController::Sequence47() {
  show(UpperImage, false);
  show(BottomImage, false);
  show(PreviewCloseButton, false);
  show(BackButton, false);
  if (engine::GameObject* image = gameObject().findChild("Image")) image->setActive(false);
  ClearPreview();
  engine::GameObject* view = AddToPreview("bg/bg29/bg29");
  if (view) {
    engine::Vec3 at = view->localPosition();
    // The start position is set first because the tween runs from where the view stands; x and z
    // are kept.
    at.y = kSequence47From;
    view->setLocalPosition(at);
    at.y = kSequence47To;
    engine().tweens().localPosition(*view, at, kSequence47Seconds);
  }
  // Replaces the action chosen in OpenPreview, and is set even when the view is missing so that a
  // tap can still close the preview.
  onPreviewTap_ = [this] { PreviewClose(0); };
}

// Lays a last picture over the current page without clearing it, fades it in and closes after the
// same time. Without the blank template it closes at once.
void ArtAlbumController::Sequence32() {
  onPreviewTap_ = nullptr;
  engine::GameObject* blank = AddToPreview(kBlankTemplate);
  if (!blank) {
    PreviewClose(0);
    return;
  }
  if (auto* image = blank->getComponent<engine::Image>()) {
    image->setSpritePath("Event/event41c");
    image->setNativeSize();
  }
  util::DOFade(*blank, 0, 1, kSequence32Fade);
  PreviewClose(kSequence32Fade);
}

void ArtAlbumController::PreviewClose(float after) {
  if (!bPreviewOpen_ || bClosing_) return;
  // Set before the wait, so a second tap or close message during the delay or the fade is ignored.
  bClosing_ = true;
  engine::Ref<engine::Component> self(this);
  Wait(after, [self, this] {
    if (!self) return;
    StopShake();
    // The gallery music is restarted only if the page shown last had changed it.
    if (havingBGM) screens::PlayBGM(kGalleryBGM);
    if (!havingSE.empty()) screens::StopSound(havingSE);
    havingBGM = false;
    havingSE.clear();
    show(PreviewCloseButton, false);
    show(BackButton, true);
    if (engine::GameObject* black = goBlackScreen.get()) {
      engine::Ref<engine::GameObject> ref(black);
      util::DOFade(*black, 0, kFade, [ref] {
        if (engine::GameObject* o = ref.get()) {
          // Hidden first, then made opaque again, so the next opening starts at full alpha without
          // a flash now.
          o->setActive(false);
          screens::SetAlpha(*o, 1);
        }
      });
    }
    if (engine::GameObject* preview = PreviewImage.get()) {
      util::DOFade(*preview, 0, kFade, [self, this] {
        if (!self) return;
        if (engine::GameObject* o = PreviewImage.get()) {
          // The content is removed only after the fade, which would otherwise run on an empty
          // preview.
          o->setActive(false);
          screens::SetAlpha(*o, 1);
          ClearPreview();
          // The preview's own picture is replaced too; otherwise an entry that opens with only a
          // template would show the last one behind it.
          SetPreviewPicture(std::string(kTransparent));
        }
        bPreviewOpen_ = false;
        bClosing_ = false;
        iOpenEntry_ = 0;
      });
    }
    show(ScrollRect, true);
    show(UpperImage, true);
    show(BottomImage, true);
    // Entry 47 hid the album's own picture; it comes back with the grid.
    if (engine::GameObject* image = gameObject().findChild("Image")) image->setActive(true);
  });
}

}  // namespace game
