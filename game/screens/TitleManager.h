#pragma once
// The title screen: the title picture chosen by progress, the title effect
// and its skip, the views that open inside the title scene (stage select,
// gallery, the common menu and plain views), new game and continue, the
// side-story entries and the small utilities of the title's buttons.
//
// At most one view is open at a time; opening one hides the button set,
// closing it shows the set again. The stage select and the gallery are
// made from templates when opened and destroyed when closed; plain views
// are children of SubView that are shown and hidden.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/WaitBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class TitleManager : public WaitBehaviour {
 public:
  static constexpr std::string_view kTypeName = "TitleManager";
  std::string_view typeName() const override { return kTypeName; }

  static constexpr std::string_view kTitleBGM = "bgm_title";
  static constexpr std::string_view kStageSelectBGM = "bgm_stageselect";
  static constexpr std::string_view kGalleryBGM = "bgm_gallery";
  static constexpr float kViewFade = 0.25f;
  static constexpr float kEffectWait = 0.4f;

  engine::Ref<engine::GameObject> goTitleBg;
  // The three title pictures (resource paths; their sprite names are
  // "title_bg1", "title_bg2" and "title_bg3").
  std::string bg1 = "Title/title_bg1";
  std::string bg2 = "Title/title_bg2";
  std::string bg3 = "Title/title_bg3";
  engine::Ref<engine::GameObject> goLogo;
  engine::Ref<engine::GameObject> goBtnSet;
  engine::Ref<engine::GameObject> goTitleTap;
  engine::Ref<engine::GameObject> goCtrlCameraEffect;
  engine::Ref<engine::GameObject> goPanel_GameUIlTop;
  engine::Ref<engine::GameObject> goPanel_GameUIlBottom;
  engine::Ref<engine::GameObject> SubView;
  engine::Ref<engine::GameObject> MainSubView;
  engine::Ref<engine::GameObject> goMenuButton;
  engine::Ref<engine::GameObject> goMenuTop;
  engine::Ref<engine::GameObject> goMenuBg;
  engine::Ref<engine::GameObject> goReview;
  engine::Ref<engine::GameObject> goCameraUI;
  engine::Ref<engine::GameObject> goHideBtn;
  bool bHideBtnFlg = false;
  engine::Ref<engine::GameObject> goShowAll;
  engine::Ref<engine::GameObject> goGalleryTitle;
  std::string strActiveMenu;
  engine::Ref<engine::GameObject> goMenu;

  void start() override;

  void openMenu(std::string strTarget);
  void closeMenu();
  void startEffectFront();
  void skipTitleEffect();
  void goToSpecialStory();
  void goToMizugiStory();
  // The side stories: the after story and the lake story.
  static constexpr std::string_view kAfterStory = "a-1";
  static constexpr std::string_view kLakeStory = "m-1";
  // Whether this pack can play the side story: its stage script is built in
  // and its talk table is there in the game's language. A story whose
  // chapter has not been written yet is not entered (the gallery closes its
  // button); "" when it can, else what is missing.
  std::string SideStoryMissing(std::string_view story);
  // Whether the player may choose the side story yet: the after story is
  // the true ending's epilogue and opens once that ending has been reached
  // (the saved "int_Clear_trueEnd"); "" when it may, else why not.
  std::string SideStoryLocked(std::string_view story);
  void changeHideBtn();
  void hideAll();
  void showAll();
  void menuUI(bool bOn);
  void chkTitleBg();
  void changeTitleBg();
  void deleteAll();
  void ShowAd();
  // The review prompt's buttons: go to the store page, or just close.
  void reviewOpenStore();
  void closeReview();

  // Which of the three pictures the title shows ("bg1", "bg2", "bg3", or
  // "" when the picture is none of them).
  std::string titlePicture() const;
  // The view made from a template that is open ("StageSelect", "Gallery",
  // "Menu"), else "".
  std::string openTemplateView() const;
  engine::GameObject* stageSelectView() const { return goStageSelect_.get(); }
  engine::GameObject* galleryView() const { return goGallery_.get(); }

  bool receive(std::string_view name, const engine::MessageArg& arg) override;

 private:
  void openStageSelect();
  void openGallery();
  void openCommonMenu();
  void startGame();
  void openPlainView(const std::string& name);
  void openViewFrame();
  void fadeSubViewIn();
  // Fades SubView out, then runs `then`.
  void fadeSubViewOut(std::function<void()> then);
  void setTitlePicture(const std::string& path);
  void labelStartButton();
  void setCameraEffect(bool on);
  void playBGM(std::string_view name);
  void loadGame();
  void goToSideStory(std::string_view story);

  engine::Ref<engine::GameObject> goStageSelect_;
  engine::Ref<engine::GameObject> goGallery_;
  bool bEffectStarted_ = false;
};

}  // namespace game
