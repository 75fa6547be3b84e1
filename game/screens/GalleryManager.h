#pragma once
// The gallery view of the title: character profiles (profile 0 with a
// cycle of seven sub pictures), the entries into the two side stories and
// the door to the art album.
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class ArtAlbumController;
class TitleManager;

class GalleryManager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "GalleryManager";
  std::string_view typeName() const override { return kTypeName; }

  static constexpr std::string_view kProfileTemplate = "Gallery/Profile";
  // The buttons that enter the side stories.
  static constexpr std::string_view kAfterStoryButton = "MainGallery/Button_AfterStory";
  static constexpr std::string_view kLakeStoryButton = "MainGallery/Button_SideStory";
  static constexpr int kSubPictures = 7;

  engine::Ref<engine::GameObject> MainGallery;
  engine::Ref<engine::GameObject> ArtAlbum;
  engine::Ref<engine::GameObject> OverlayUI;
  std::function<void()> OnBackClick;
  engine::Ref<engine::GameObject> goPreviewImage;
  engine::Ref<engine::GameObject> goBottomImage;
  engine::Ref<engine::GameObject> goUpperImage;
  engine::Ref<engine::GameObject> goBlackScreen;
  engine::Ref<engine::GameObject> goPreviewClose;  // the preview's close button, over its backdrop
  TitleManager* GC_TitleManager = nullptr;

  void start() override;

  void ButtonBack_Clicked();
  void Button_Profile_Clicked(int index);
  void Button_AfterStory_Clicked();
  void Button_DokiDoki_Clicked();
  void Button_ArtAlbum_Clicked();

  // The profile pop-up that is open (null when none is).
  engine::GameObject* OpenProfile() const { return goProfile_.get(); }
  // The number of profile 0's sub picture shown (1 to 7).
  int SubPictureNumber() const { return iSubPicture_; }
  ArtAlbumController* Album() const;

  bool receive(std::string_view name, const engine::MessageArg& arg) override;

 private:
  void CloseSideStoryNotOpen(std::string_view buttonPath, std::string_view story);
  void CloseProfile();
  void ShowProfileTexts(engine::GameObject& profile, int index);
  void NextSubPicture();
  void ShowHeading(bool on);

  engine::Ref<engine::GameObject> goProfile_;
  int iSubPicture_ = 1;
};

}  // namespace game
