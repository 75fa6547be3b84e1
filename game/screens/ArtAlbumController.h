#pragma once
// The art album: a scrolling grid of the 54 entries of "gallery - art",
// all locked until the true ending has been reached and all open after
// it, each open entry showing a preview of its pages with their sounds,
// music and shakes. Closing a preview undoes what it started.
//
// A full-screen entry has no close button; when it has one page only, a
// tap on it closes it (otherwise nothing could).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/app/ui/ExtendedBehaviour.h"
#include "game/screens/ArtData.h"

namespace engine {
class GameObject;
class SpriteAtlas;
}  // namespace engine

namespace game {

class ArtAlbumController : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "ArtAlbumController";
  std::string_view typeName() const override { return kTypeName; }

  static constexpr std::string_view kThumbAtlas = "Gallery/art_thumb";
  static constexpr std::string_view kLockedThumb = "thumbnail_Lock";
  static constexpr std::string_view kOpenThumb = "thumbnail_Open";
  static constexpr std::string_view kGalleryBGM = "bgm_gallery";
  static constexpr std::string_view kTransparent = "transparent";
  static constexpr std::string_view kBlankTemplate = "ImageBlank";

  engine::Ref<engine::GameObject> ScrollRect;
  engine::Ref<engine::GameObject> ScrollViewContent;
  std::string Cell = "Gallery/ArtCell";  // the cell template
  engine::Ref<engine::GameObject> PreviewImage;
  engine::Ref<engine::GameObject> PreviewCloseButton;
  engine::Ref<engine::GameObject> BackButton;
  engine::Ref<engine::GameObject> UpperImage;
  engine::Ref<engine::GameObject> BottomImage;
  engine::Ref<engine::GameObject> goBlackScreen;
  engine::Ref<engine::GameObject> goGalleryCloseButton;
  std::map<std::string, std::string> SoundBeginMapping{{"28", "kyatatu2"}};
  std::map<std::string, std::string> SoundChangeMapping{{"6", "star"}};
  std::function<void()> OnBackCallback;
  bool havingQuake = false;
  bool havingBGM = false;
  std::string havingSE;

  // The grid: columns, cell size and gaps, in canvas units.
  int iColumns = 6;
  float fCellWidth = 168;
  float fCellHeight = 100;
  float fSpacing = 16;

  void start() override;

  void ButtonBack_Clicked();
  // Opens the preview of entry n (1 to 54) as a tap on its cell does.
  void OpenPreview(int n);
  void PreviewClose(float after);
  void ChangePreviewImages(int page, bool fullScreen);

  bool Unlocked() const { return bUnlocked_; }
  bool PreviewOpen() const { return bPreviewOpen_; }
  int OpenEntry() const { return iOpenEntry_; }
  int PageNumber() const { return iPage_; }
  const std::vector<ArtData>& Records() const { return records_; }
  // The cells made by the grid build, entry 1 first.
  const std::vector<engine::Ref<engine::GameObject>>& Cells() const { return cells_; }

  bool receive(std::string_view name, const engine::MessageArg& arg) override;

 private:
  void BuildGrid();
  void PlaceCell(engine::GameObject& cell, int index) const;
  void SizeContent();
  void OnPreviewTap();
  void AdvancePage();
  void ClearPreview();
  void ShowLayers(const std::vector<std::string>& layers);
  void ShowEventPicture(const std::string& name, bool own);
  engine::GameObject* AddToPreview(std::string_view templatePath);
  bool SetPreviewPicture(const std::string& path);
  void StartShake();
  void StopShake();
  void Sequence47();
  void Sequence32();
  static bool IsFullScreen(int n);

  std::vector<ArtData> records_;
  std::vector<engine::Ref<engine::GameObject>> cells_;
  std::vector<std::string> pages_;
  bool bUnlocked_ = false;
  bool bPreviewOpen_ = false;
  bool bFullScreen_ = false;
  bool bClosing_ = false;
  int iOpenEntry_ = 0;
  int iPage_ = 0;
  engine::Ref<engine::GameObject> goBackground_;  // the view of a layered page
  engine::Ref<engine::Tween> shake_;
  std::function<void()> onPreviewTap_;
};

}  // namespace game
