/*
 * Runs the gallery page: profile cards, two side stories and the art album. At start it finds the
 * TitleManager on "SceneManager", closes the buttons of side stories that manager reports as
 * missing or locked, and later passes story taps on to it. One profile card at a time counts as
 * open, held in goProfile_ until CloseProfile. Opening the album hands its controller the preview
 * objects and a back callback, then cross-fades from the main page; the callback fades the other
 * way. Fade and button callbacks test a Ref before they touch what it points to, since they can
 * run long after they were set up.
 */
#include "game/screens/GalleryManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/GlobalText.h"
#include "game/app/ui/UIButton.h"
#include "game/screens/ArtAlbumController.h"
#include "game/screens/ScreenSupport.h"
#include "game/screens/TitleManager.h"
#include "game/util/TransformExtensions.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

using screens::kChannel;

constexpr float kProfileFadeIn = 0.25f;
constexpr float kProfileFadeOut = 0.5f;
constexpr float kSubFade = 0.1f;
constexpr float kAlbumFade = 0.5f;
constexpr std::string_view kBackButton = "ButtonBack";

}  // namespace

// The names are those the page's buttons send; the profile handler also needs the profile's index,
// counted from 0, as its argument. Names not in the table go on to the base class.
bool GalleryManager::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<GalleryManager> table{
      {"ButtonBack_Clicked", &GalleryManager::ButtonBack_Clicked},
      {"Button_Profile_Clicked", &GalleryManager::Button_Profile_Clicked},
      {"Button_AfterStory_Clicked", &GalleryManager::Button_AfterStory_Clicked},
      {"Button_DokiDoki_Clicked", &GalleryManager::Button_DokiDoki_Clicked},
      {"Button_ArtAlbum_Clicked", &GalleryManager::Button_ArtAlbum_Clicked},
  };
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

void GalleryManager::start() {
  if (engine::GameObject* scene = engine().find("SceneManager")) GC_TitleManager = scene->getComponent<TitleManager>();
  // Without the manager neither story button is checked or closed, but the story handlers test the
  // pointer again, so taps on them do nothing.
  if (!GC_TitleManager) {
    engine::Log::error(kChannel, "GalleryManager: no TitleManager on \"SceneManager\"");
    return;
  }
  CloseSideStoryNotOpen(kAfterStoryButton, TitleManager::kAfterStory);
  CloseSideStoryNotOpen(kLakeStoryButton, TitleManager::kLakeStory);
}

// A side story whose chapter is not in the pack yet would open an empty game
// scene, and the after story tells what follows the true ending: until
// then their buttons are dimmed and take no taps.
void GalleryManager::CloseSideStoryNotOpen(std::string_view buttonPath, std::string_view story) {
  engine::GameObject* object = gameObject().find(buttonPath);
  auto* button = object ? object->getComponent<UIButton>() : nullptr;
  if (!button) return;
  // Both questions answer with a reason, and an empty text means no obstacle. Missing is asked
  // first, so a story that is both missing and locked is logged as missing only. With no reason at
  // all the button is left as it is.
  if (const std::string missing = GC_TitleManager->SideStoryMissing(story); !missing.empty()) {
    engine::Log::info(kChannel, "GalleryManager: side story " + std::string(story) + " is not in this pack (" +
                                    missing + "); its button is closed");
  } else if (const std::string locked = GC_TitleManager->SideStoryLocked(story); !locked.empty()) {
    engine::Log::info(kChannel, "GalleryManager: side story " + std::string(story) + " is not open yet (" + locked +
                                    "); its button is closed");
  } else {
    return;
  }
  button->IsInteractable_SetButtonColor(false, true, true);
}

ArtAlbumController* GalleryManager::Album() const {
  engine::GameObject* album = ArtAlbum.get();
  return album ? album->getComponent<ArtAlbumController>() : nullptr;
}

void GalleryManager::ButtonBack_Clicked() {
  if (OnBackClick) OnBackClick();
}

// --- profiles ---

void GalleryManager::Button_Profile_Clicked(int index) {
  engine::GameObject* layer = OverlayUI.get();
  // A set goProfile_ means a card is already open, so a second tap cannot stack another card on
  // it.
  if (!layer || goProfile_) return;
  engine::GameObject* profile = uGUITools::AddChildOriginal(engine(), layer, kProfileTemplate);
  if (!profile) return;  // the template's fault is logged
  goProfile_ = profile;
  util::DOFade(*profile, 0, 1, kProfileFadeIn);
  // The card's picture is the child "Picture" when the template has one
  // (over a dimmed backdrop), else the pop-up's own picture.
  engine::GameObject* picture = profile->findChild("Picture");
  if (auto* image = (picture ? picture : profile)->getComponent<engine::Image>()) {
    // Picture numbers start at 1 while the index starts at 0: index 0 loads "Gallery/profile1".
    // The native size is set after the path because it depends on the picture.
    image->setSpritePath("Gallery/profile" + std::to_string(index + 1));
    image->setNativeSize();
  }
  ShowProfileTexts(*profile, index);
  engine::Ref<engine::Component> self(this);
  if (auto* button = profile->getComponent<engine::Button>()) {
    button->onClick.add([self, this] {
      if (self) CloseProfile();
    });
  }
  // Only the first profile has sub-pictures to page through. The counter goes back to 1 to match
  // "profile1_1" set below, as an earlier card may have left it on another number.
  if (index != 0) return;
  iSubPicture_ = 1;
  if (engine::GameObject* sub = profile->findChild("Sub")) {
    sub->setActive(true);
    if (auto* image = sub->getComponent<engine::Image>()) image->setSpritePath("Gallery/profile1_1");
  }
  if (engine::GameObject* next = profile->findChild("Button")) {
    next->setActive(true);
    if (auto* button = next->getComponent<engine::Button>()) {
      button->onClick.add([self, this] {
        if (self) NextSubPicture();
      });
    }
  }
}

void GalleryManager::ShowProfileTexts(engine::GameObject& profile, int index) {
  // The words of the card come from the language tables, so the card
  // follows the language; a card without these labels shows its picture only.
  const std::string prefix = "profile_" + std::to_string(index + 1) + "_";
  // Index 0 gives the keys "profile_1_name" and "profile_1_text". Each label is handled on its
  // own, so a card with just one of them still gets that text.
  for (const char* part : {"Name", "Text"}) {
    engine::GameObject* holder = profile.findChild(part);
    auto* label = holder ? holder->getComponent<engine::Label>() : nullptr;
    if (!label) continue;
    const std::string key = prefix + (std::string_view(part) == "Name" ? "name" : "text");
    GlobalText::InitDictionary_DictText_Commons(gameObject().scene());
    if (GlobalText::Has(key)) {
      // A missing key leaves the label's text as the template has it. It is logged only once the
      // tables are loaded, since before that every key would seem to be missing.
      label->setText(GlobalText::Get_Common(key));
    } else if (GlobalText::Loaded()) {
      engine::Log::error(kChannel, "GalleryManager: no common text \"" + key + "\" for profile " + std::to_string(index));
    }
  }
}

void GalleryManager::NextSubPicture() {
  engine::GameObject* profile = goProfile_.get();
  engine::GameObject* sub = profile ? profile->findChild("Sub") : nullptr;
  if (!sub) return;
  // Counts from 1 to kSubPictures and round again: at kSubPictures the remainder is 0, which gives
  // 1.
  iSubPicture_ = iSubPicture_ % kSubPictures + 1;
  // Quick taps can arrive while the last fade still runs; it is stopped so that two fades do not
  // work on the same object.
  engine().tweens().killTarget(*sub);
  if (auto* image = sub->getComponent<engine::Image>()) {
    image->setSpritePath("Gallery/profile1_" + std::to_string(iSubPicture_));
  }
  util::DOFade(*sub, 0, 1, kSubFade);
}

void GalleryManager::CloseProfile() {
  engine::GameObject* profile = goProfile_.get();
  if (!profile) return;
  screens::PlaySE("cancel");
  // CloseProfile closes whatever goProfile_ holds, so a further tap on this fading card could
  // otherwise close a newer one.
  if (auto* button = profile->getComponent<engine::Button>()) button->setInteractable(false);
  // The fade's callback needs its own reference, because goProfile_ is cleared below before the
  // fade ends. Clearing it at once lets the next card open while this one is still fading out.
  engine::Ref<engine::GameObject> ref(profile);
  util::DOFade(*profile, 0, kProfileFadeOut, [ref] {
    if (engine::GameObject* o = ref.get()) o->destroy();
  });
  goProfile_.reset();
}

// --- side stories ---

void GalleryManager::Button_AfterStory_Clicked() {
  if (GC_TitleManager) GC_TitleManager->goToSpecialStory();
}

void GalleryManager::Button_DokiDoki_Clicked() {
  if (GC_TitleManager) GC_TitleManager->goToMizugiStory();
}

// --- the art album ---

void GalleryManager::ShowHeading(bool on) {
  if (!GC_TitleManager) return;
  if (engine::GameObject* heading = GC_TitleManager->goGalleryTitle.get()) heading->setActive(on);
}

void GalleryManager::Button_ArtAlbum_Clicked() {
  engine::GameObject* album = ArtAlbum.get();
  if (!album) {
    engine::Log::error(kChannel, "GalleryManager: no ArtAlbum to open");
    return;
  }
  ShowHeading(true);
  // A closing fade still under way would switch the album off when it ends, so it is stopped
  // before the album is shown again.
  engine().tweens().killTarget(*album);
  album->setActive(true);
  util::DOFade(*album, 0, 1, kAlbumFade);
  // The page's own back button stays hidden while the album is open. The controller gets it too,
  // as goGalleryCloseButton, and the back callback shows it again once the album has faded out.
  engine::GameObject* back = gameObject().find(kBackButton);
  if (back) back->setActive(false);
  if (ArtAlbumController* controller = Album()) {
    controller->PreviewImage = goPreviewImage;
    controller->UpperImage = goUpperImage;
    controller->BottomImage = goBottomImage;
    controller->goBlackScreen = goBlackScreen;
    controller->goGalleryCloseButton = back;
    if (goPreviewClose) {
      controller->PreviewCloseButton = goPreviewClose;
      if (auto* button = goPreviewClose->getComponent<engine::Button>()) {
        // This Ref hides the outer album pointer and guards the raw controller pointer in the
        // callback.
        engine::Ref<engine::Component> album(controller);
        // The close button outlives each opening of the album, so old handlers are cleared first;
        // otherwise the third opening would leave three handlers and one tap would close the
        // preview three times.
        button->onClick.clear();
        button->onClick.add([album, controller] {
          if (album) controller->PreviewClose(0);
        });
      }
    }
    engine::Ref<engine::Component> self(this);
    // Assigned rather than added, so reopening the album replaces the callback instead of piling
    // up copies.
    controller->OnBackCallback = [self, this] {
      if (!self) return;
      ShowHeading(false);
      engine::Ref<engine::GameObject> albumRef(ArtAlbum);
      if (engine::GameObject* open = ArtAlbum.get()) {
        // The album stays active until its fade ends, so it can be seen fading out while the main
        // page fades in. Either object may be gone by then, hence the two separate checks.
        util::DOFade(*open, 0, kAlbumFade, [self, this, albumRef] {
          if (!self) return;
          if (engine::GameObject* button = gameObject().find(kBackButton)) button->setActive(true);
          if (engine::GameObject* o = albumRef.get()) o->setActive(false);
        });
      }
      if (engine::GameObject* main = MainGallery.get()) {
        // A fade-out still under way would hide the page again when it ends.
        engine().tweens().killTarget(*main);
        main->setActive(true);
        util::DOFade(*main, 1, kAlbumFade);
      }
    };
  }
  if (engine::GameObject* main = MainGallery.get()) {
    engine::Ref<engine::GameObject> mainRef(main);
    // The main page is switched off only when its fade is over; doing it at once would cut the
    // cross-fade short.
    util::DOFade(*main, 0, kAlbumFade, [mainRef] {
      if (engine::GameObject* o = mainRef.get()) o->setActive(false);
    });
  }
}

}  // namespace game
