/*
 * Runs the title scene: saved progress decides the picture and the start caption, and an opening
 * effect plays once. Buttons arrive as messages; openMenu turns its target string into a view or a
 * game start. Views made from templates go under MainSubView, receive a closing callback and are
 * destroyed once SubView has faded out, while plain views are children of SubView switched on and
 * off. On the ways into the game, AppManager's state is filled in before the scene change is
 * requested.
 */
#include "game/screens/TitleManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdManager.h"
#include "game/services/SocialManager.h"
#include "game/app/AppManager.h"
#include "game/app/GlobalData.h"
#include "game/app/PPKey.h"
#include "game/app/PPManager.h"
#include "game/app/SceneLoadManager.h"
#include "game/app/ui/GlobalTextLabel.h"
#include "game/app/SceneName.h"
#include "game/audio/AudioManager.h"
#include "game/screens/ContinueRule.h"
#include "game/screens/GalleryManager.h"
#include "game/screens/ScreenSupport.h"
#include "game/screens/StageSelectManager.h"
#include "game/scenario/TalkScenario.h"
#include "game/stage/StageScriptRegistry.h"
#include "game/stage/components/CommonMenuMnager.h"
#include "game/util/TransformExtensions.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

using screens::kChannel;

constexpr std::string_view kStageSelectTemplate = "StageSelect";
constexpr std::string_view kGalleryTemplate = "Gallery";
constexpr std::string_view kMenuTemplate = "Common/Menu";
constexpr std::string_view kFlashTemplate = "Effect/FlashOne";
// Looked up below goBtnSet both for its caption and to disable it when the game starts.
constexpr std::string_view kStartButton = "Button_Start";
// The child of goBtnSet that chkTitleBg switches on after the true ending.
constexpr std::string_view kTrueEndButton = "Button";

// An empty reference is skipped, so callers can switch parts without checking them.
void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->setActive(on);
}

// A missing PPManager reads like an unset key, so progress counts as not made.
int prefInt(std::string_view key) {
  PPManager* prefs = PPManager::instance();
  return prefs ? prefs->GetInt(key, 0) : 0;
}

std::string prefString(std::string_view key) {
  PPManager* prefs = PPManager::instance();
  return prefs ? prefs->GetString(key, "") : std::string();
}

}  // namespace

bool TitleManager::receive(std::string_view name, const engine::MessageArg& arg) {
  // Built once, on the first message. Names not found here go on to WaitBehaviour.
  static const engine::MessageTable<TitleManager> table{
      {"openMenu", &TitleManager::openMenu},
      {"closeMenu", &TitleManager::closeMenu},
      {"startEffectFront", &TitleManager::startEffectFront},
      {"skipTitleEffect", &TitleManager::skipTitleEffect},
      {"goToSpecialStory", &TitleManager::goToSpecialStory},
      {"goToMizugiStory", &TitleManager::goToMizugiStory},
      {"changeHideBtn", &TitleManager::changeHideBtn},
      {"hideAll", &TitleManager::hideAll},
      {"showAll", &TitleManager::showAll},
      {"menuUI", &TitleManager::menuUI},
      {"chkTitleBg", &TitleManager::chkTitleBg},
      {"changeTitleBg", &TitleManager::changeTitleBg},
      {"deleteAll", &TitleManager::deleteAll},
      {"ShowAd", &TitleManager::ShowAd},
      {"reviewOpenStore", &TitleManager::reviewOpenStore},
      {"closeReview", &TitleManager::closeReview},
  };
  return table.dispatch(*this, name, arg) || WaitBehaviour::receive(name, arg);
}

// --- start ---

void TitleManager::start() {
  playBGM(kTitleBGM);
  // Registers the menu sound without playing it, unlike screens::PlaySE, which does both.
  if (AudioManager* audio = AudioManager::instance()) audio->_SetData_SE("menu", 1, false, false);
  chkTitleBg();
  labelStartButton();
  // The review prompt shows once, at the first title start after the true ending.
  if (prefInt(PPKey::review_popup) == 0 && prefInt(PPKey::Clear_trueEnd) == 1) {
    if (PPManager* prefs = PPManager::instance()) {
      // Saved before the prompt is shown, so leaving the game while it is open does not bring it
      // back next time.
      prefs->SetInt(PPKey::review_popup, 1);
      prefs->SAVE();
    }
    show(goReview, true);
  }
}

void TitleManager::labelStartButton() {
  // The same button starts a new game or continues; its caption says which.
  const bool saved = !prefString(PPKey::playingStage).empty() || !prefString(PPKey::playedStage).empty();
  // Each step down to the label allows for a missing object; the caption then stays as it is.
  engine::GameObject* set = goBtnSet.get();
  engine::GameObject* start = set ? set->findChild(kStartButton) : nullptr;
  engine::GameObject* caption = start ? start->findChild("Label") : nullptr;
  if (auto* text = caption ? caption->getComponent<GlobalTextLabel>() : nullptr) {
    text->key = saved ? "title_continue" : "title_newgame";
    text->Refresh();
  }
}

void TitleManager::chkTitleBg() {
  // The true ending takes priority over stage 4-3: with both reached the picture is bg3. With only
  // 4-3 cleared it is bg2, otherwise bg1.
  const bool trueEnd = prefInt(PPKey::Clear_trueEnd) == 1;
  if (trueEnd) {
    setTitlePicture(bg3);
    if (engine::GameObject* set = goBtnSet.get()) {
      if (engine::GameObject* extra = set->findChild(kTrueEndButton)) extra->setActive(true);
    }
    return;
  }
  setTitlePicture(prefInt(PPKey::ClearStg("4-3")) != 0 ? bg2 : bg1);
}

void TitleManager::setTitlePicture(const std::string& path) {
  engine::GameObject* picture = goTitleBg.get();
  engine::Image* image = picture ? picture->getComponent<engine::Image>() : nullptr;
  if (!image) {
    engine::Log::error(kChannel, "TitleManager: goTitleBg has no picture; the title picture stays as it is");
    return;
  }
  image->setSpritePath(path);
}

std::string TitleManager::titlePicture() const {
  engine::GameObject* picture = goTitleBg.get();
  engine::Image* image = picture ? picture->getComponent<engine::Image>() : nullptr;
  if (!image) return {};
  // Only the last path segment is compared, so the folder part does not matter. The fields are
  // read each time, so pictures set by a template are matched too.
  const std::string name = screens::SpriteNameOf(image->spritePath);
  if (name == screens::SpriteNameOf(bg1)) return "bg1";
  if (name == screens::SpriteNameOf(bg2)) return "bg2";
  if (name == screens::SpriteNameOf(bg3)) return "bg3";
  return {};
}

void TitleManager::changeTitleBg() {
  // Cycles bg1, bg2, bg3 and back to bg1; a picture that is none of them stays. The choice is not
  // saved, so the next start() picks by progress again.
  const std::string shown = titlePicture();
  if (shown == "bg1") {
    setTitlePicture(bg2);
  } else if (shown == "bg2") {
    setTitlePicture(bg3);
  } else if (shown == "bg3") {
    setTitlePicture(bg1);
  }
}

// --- the title effect ---

void TitleManager::skipTitleEffect() {
  // Jumps to the end state of the opening: logo and button set fully visible, then the same effect
  // the untouched opening leads to.
  engine::TweenManager& tweens = engine().tweens();
  if (engine::GameObject* logo = goLogo.get()) {
    // The tween is stopped before the colour is set, as a running one could overwrite it on its
    // next step.
    tweens.killTarget(*logo);
    if (auto* image = logo->getComponent<engine::Image>()) image->setColor(engine::Color::white());
  }
  if (engine::GameObject* set = goBtnSet.get()) {
    tweens.killTarget(*set);
    if (auto* group = set->getComponent<engine::AlphaGroup>()) group->setAlpha(1);
  }
  startEffectFront();
}

void TitleManager::startEffectFront() {
  // The logo's tween and a skipping tap may both ask; the effect runs once.
  if (bEffectStarted_) return;
  // Set before the wait and not in its callback, so a second request during the 0.4 seconds is
  // turned away too.
  bEffectStarted_ = true;
  if (engine::GameObject* bottom = goPanel_GameUIlBottom.get()) {
    if (engine::GameObject* flash = uGUITools::AddChildOriginal(engine(), bottom, kFlashTemplate)) flash->setAsLastSibling();
  }
  // The camera effect comes on and the tap object goes away only after the flash has had its 0.4
  // seconds.
  Wait(kEffectWait, [this] {
    setCameraEffect(true);
    TapOK();
    show(goTitleTap, false);
  });
}

void TitleManager::setCameraEffect(bool on) { show(goCtrlCameraEffect, on); }

// --- views ---

void TitleManager::openMenu(std::string strTarget) {
  if (strTarget.empty()) return;
  // The effect goes off before any view opens. A view opener that fails must switch it on again
  // itself, because nothing after the branches does.
  setCameraEffect(false);
  TapNG();
  if (strTarget == "StageSelect") {
    openStageSelect();
  } else if (strTarget == "Gallery") {
    openGallery();
  } else if (strTarget == "Menu") {
    openCommonMenu();
  } else if (strTarget == "Game") {
    startGame();
  } else {
    // Any other target is taken as the name of a child of SubView.
    openPlainView(strTarget);
  }
  TapOK();
}

std::string TitleManager::openTemplateView() const {
  // A view counts as open until its closing fade has ended, since the references are reset in the
  // fade's callback. Plain views are not reported; strActiveMenu holds their name.
  if (goStageSelect_) return "StageSelect";
  if (goGallery_) return "Gallery";
  if (goMenu) return "Menu";
  return {};
}

void TitleManager::fadeSubViewIn() {
  engine::GameObject* view = SubView.get();
  if (!view) return;
  // Made active first, then faded from an explicit 0, so the alpha left by an earlier fade does
  // not matter.
  view->setActive(true);
  util::DOFade(*view, 0, 1, kViewFade);
}

void TitleManager::fadeSubViewOut(std::function<void()> then) {
  engine::GameObject* view = SubView.get();
  if (!view) {
    // With nothing to fade the callback still has to run, or the view would never be destroyed and
    // the title never restored.
    then();
    return;
  }
  // The callers' callbacks use a bare `this`, so the fade checks this reference before running
  // them, in case the title has gone by then.
  engine::Ref<engine::Component> self(this);
  util::DOFade(*view, 0, kViewFade, [self, then = std::move(then)] {
    if (self) then();
  });
}

void TitleManager::openStageSelect() {
  engine::GameObject* parent = MainSubView.get();
  // A missing parent and a template that cannot be made both end as null and share the error path
  // below.
  engine::GameObject* view = parent ? uGUITools::AddChildOriginal(engine(), parent, kStageSelectTemplate) : nullptr;
  if (!view) {
    engine::Log::error(kChannel, "TitleManager: the stage select did not open");
    // openMenu has already switched the effect off, and with no view there is no closing callback
    // to restore it.
    setCameraEffect(true);
    return;
  }
  goStageSelect_ = view;
  show(goBtnSet, false);
  fadeSubViewIn();
  playBGM(kStageSelectBGM);
  if (auto* select = view->getComponent<StageSelectManager>()) {
    // The clean-up waits for the fade so that the view stays on screen while it goes out. The
    // object is destroyed before the reference is reset, since the reference is the way to reach
    // it.
    select->OnBackClick = [this] {
      fadeSubViewOut([this] {
        playBGM(kTitleBGM);
        show(SubView, false);
        show(goBtnSet, true);
        setCameraEffect(true);
        if (engine::GameObject* open = goStageSelect_.get()) open->destroy();
        goStageSelect_.reset();
      });
    };
  }
}

void TitleManager::openGallery() {
  engine::GameObject* parent = MainSubView.get();
  engine::GameObject* view = parent ? uGUITools::AddChildOriginal(engine(), parent, kGalleryTemplate) : nullptr;
  if (!view) {
    engine::Log::error(kChannel, "TitleManager: the gallery did not open");
    setCameraEffect(true);
    return;
  }
  goGallery_ = view;
  // The gallery object has its own fade, besides the one openViewFrame gives SubView.
  util::DOFade(*view, 0, 1, kViewFade);
  if (auto* gallery = view->getComponent<GalleryManager>()) {
    // The frame bars and the preview's backdrop live in SubView, so that
    // the preview draws over its backdrop and the gallery's own buttons
    // over the bars.
    engine::GameObject* sub = SubView.get();
    gallery->goPreviewImage = sub ? sub->find("Background/PreviewImage") : nullptr;
    gallery->goBottomImage = sub ? sub->find("Background/menuBottom") : nullptr;
    // This is the title's own top bar, the same object that menuUI switches, so the gallery and
    // the title share its state.
    gallery->goUpperImage = goMenuTop;
    gallery->goBlackScreen = sub ? sub->find("Background/BlackScreen") : nullptr;
    gallery->goPreviewClose = sub ? sub->find("Background/PreviewClose") : nullptr;
    // Undoes what openViewFrame did (bars, button set, SubView) and restores the title music
    // before the gallery is destroyed.
    gallery->OnBackClick = [this] {
      fadeSubViewOut([this] {
        setCameraEffect(true);
        show(goBtnSet, true);
        menuUI(false);
        show(SubView, false);
        playBGM(kTitleBGM);
        if (engine::GameObject* open = goGallery_.get()) open->destroy();
        goGallery_.reset();
      });
    };
  }
  // Has to run before the menu button is hidden, because its menuUI(true) switches that button on.
  openViewFrame();
  // The gallery and its album have their own back buttons.
  show(goMenuButton, false);
  playBGM(kGalleryBGM);
}

void TitleManager::openCommonMenu() {
  engine::GameObject* parent = MainSubView.get();
  engine::GameObject* menu = parent ? uGUITools::AddChildOriginal(engine(), parent, kMenuTemplate) : nullptr;
  if (!menu) {
    engine::Log::error(kChannel, "TitleManager: the menu did not open");
    setCameraEffect(true);
    return;
  }
  goMenu = menu;
  // The menu's template covers the whole screen with its own layout, so it
  // stays where it is made; its hint button belongs to a stage.
  if (engine::GameObject* stageButtons = menu->findChild("MenuOpenAllBtn")) stageButtons->setActive(false);
  if (auto* control = menu->getComponent<CommonMenuMnager>()) {
    // Opening the common menu leaves the button set, the bars and the music alone, so closing it
    // restores only SubView and the camera effect.
    control->OnClose = [this] {
      fadeSubViewOut([this] {
        show(SubView, false);
        setCameraEffect(true);
        if (engine::GameObject* open = goMenu.get()) open->destroy();
        goMenu.reset();
      });
    };
  }
  fadeSubViewIn();
}

void TitleManager::openPlainView(const std::string& name) {
  engine::GameObject* view = SubView.get();
  engine::GameObject* child = view ? view->findChild(name) : nullptr;
  if (!child) {
    engine::Log::error(kChannel, "TitleManager: no view \"" + name + "\" under SubView");
    setCameraEffect(true);
    return;
  }
  // Remembered only once the child is found, so that closeMenu knows which one to hide.
  strActiveMenu = name;
  openViewFrame();
  child->setActive(true);
}

// Shared by the gallery and the plain views. closeMenu takes the frame down for a plain view, the
// gallery's OnBackClick for the gallery.
void TitleManager::openViewFrame() {
  show(SubView, true);
  show(goBtnSet, false);
  menuUI(true);
  fadeSubViewIn();
}

void TitleManager::closeMenu() {
  setCameraEffect(true);
  // Closes at once, without a fade. The name is needed for this lookup, so it is cleared last;
  // when it is empty only the frame is taken down.
  if (engine::GameObject* view = SubView.get(); view && !strActiveMenu.empty()) {
    if (engine::GameObject* child = view->findChild(strActiveMenu)) child->setActive(false);
  }
  show(SubView, false);
  show(goBtnSet, true);
  menuUI(false);
  strActiveMenu.clear();
}

void TitleManager::menuUI(bool bOn) {
  show(goMenuButton, bOn);
  show(goMenuTop, bOn);
  show(goMenuBg, bOn);
}

// --- into the game ---

void TitleManager::startGame() {
  if (engine::GameObject* set = goBtnSet.get()) {
    engine::GameObject* start = set->findChild(kStartButton);
    if (engine::Button* button = start ? start->getComponent<engine::Button>() : nullptr) {
      // Disabled first, so that a second press cannot ask for another start while the scene
      // changes.
      button->setInteractable(false);
    }
  }
  AppManager* app = AppManager::instance();
  if (!app) {
    engine::Log::error(kChannel, "TitleManager: no AppManager; the game does not start");
    return;
  }
  app->appgamemode = enumGameMode::MainStory;
  const std::string playing = prefString(PPKey::playingStage);
  const std::string played = prefString(PPKey::playedStage);
  engine::Log::debug(kChannel, "---_playingStage  ::: " + playing);
  engine::Log::debug(kChannel, "---_playedStage  ::: " + played);
  // Both saved codes go in and one stage comes out. A fault is only logged: the chapter and stage
  // returned are used either way.
  const ContinueStage stage = ChooseContinueStage(playing, played);
  if (!stage.fault.empty()) {
    engine::Log::error(kChannel, "TitleManager: " + stage.fault + "; the game starts at 0-1");
  }
  app->iPlayingChap = stage.chapter;
  app->iPlayingStg = stage.stage;
  loadGame();
}

void TitleManager::loadGame() { screens::LoadScene(SceneName::Game, SceneLoadManager::DEFAULT_MOVE_WAIT); }

void TitleManager::goToSpecialStory() { goToSideStory(kAfterStory); }

void TitleManager::goToMizugiStory() { goToSideStory(kLakeStory); }

std::string TitleManager::SideStoryMissing(std::string_view story) {
  // The script is checked before the talk table, and the first one missing is the one named in the
  // answer.
  const std::string script = StageScriptRegistry::sideStoryScriptClass(story);
  if (!StageScriptRegistry::instance().contains(script)) return "no stage script " + script;
  const std::string table = TalkScenario::scriptResource(
      {enumGameMode::SideStory, std::string(story), std::string(GlobalData::GetCSVResource())});
  if (!engine().resources().exists(table, engine::ResourceKind::Text)) return "no talk table " + table;
  return "";
}

std::string TitleManager::SideStoryLocked(std::string_view story) {
  // Only the after story has a condition; for any other story the answer is "".
  if (story == kAfterStory && prefInt(PPKey::Clear_trueEnd) != 1) return "the true ending is not reached yet";
  return "";
}

void TitleManager::goToSideStory(std::string_view story) {
  AppManager* app = AppManager::instance();
  if (!app) return;
  // Checked before anything is written, so a refused story leaves the game mode and the story name
  // unchanged.
  if (const std::string missing = SideStoryMissing(story); !missing.empty()) {
    engine::Log::info(kChannel, "TitleManager: side story " + std::string(story) + " is not in this pack (" +
                                    missing + "); it is not started");
    return;
  }
  app->appgamemode = enumGameMode::SideStory;
  // The story is passed on through this global, so it is set before the scene change is requested.
  GlobalData::sPlayingShortStoryName = std::string(story);
  loadGame();
}

// --- utilities ---

void TitleManager::changeHideBtn() {
  // The flag is true while goHideBtn is shown and goCameraUI hidden; the first call takes it from
  // false to that state.
  bHideBtnFlg = !bHideBtnFlg;
  show(goCameraUI, !bHideBtnFlg);
  show(goHideBtn, bHideBtnFlg);
}

void TitleManager::hideAll() {
  show(goBtnSet, false);
  // With the button set hidden, this object is shown in its place until showAll swaps them back.
  show(goShowAll, true);
}

void TitleManager::showAll() {
  show(goBtnSet, true);
  show(goShowAll, false);
}

void TitleManager::deleteAll() {
  if (PPManager* prefs = PPManager::instance()) {
    prefs->DELETE_ALL();
    prefs->SAVE();
  }
  // The title is loaded again so that its start() reads the emptied preferences: the picture goes
  // back to bg1 and the caption to a new game.
  screens::LoadScene(SceneName::Title, SceneLoadManager::DEFAULT_MOVE_WAIT);
}

void TitleManager::ShowAd() {
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    engine::Log::error(kChannel, "TitleManager: no AdManager; no advert is shown");
    return;
  }
  // Set before the advert is requested, so that its result finds a handler. The lambda captures
  // nothing and so does not depend on this component still existing when the result arrives.
  ads->MovieAdsCallBack = [](MovieAdsStatus result) {
    engine::Log::debug(kChannel, "--- _result ::: " + std::string(MovieAdsStatusName(result)));
  };
  ads->ShowRewards();
}

void TitleManager::reviewOpenStore() {
  // The pop-up stays open, so that the player closes it on coming back.
  if (SocialManager* social = SocialManager::Instance()) {
    social->call_ReviewURL();
    return;
  }
  engine::Log::warning(kChannel, "TitleManager: no SocialManager; the store page is not opened");
}

void TitleManager::closeReview() { show(goReview, false); }

void TitleManager::playBGM(std::string_view name) { screens::PlayBGM(name); }

}  // namespace game
