/*
 * Tells the component registry about the title, stage select, result, gallery, album and ending
 * components, each under its type name. For most of them a callback also lists the members that
 * can be filled in by name. Members left out of a list are set by code at run time instead.
 */
#include "game/screens/ScreenComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/screens/ArtAlbumController.h"
#include "game/screens/Endings.h"
#include "game/screens/GalleryManager.h"
#include "game/screens/ResultManager.h"
#include "game/screens/StageSelectManager.h"
#include "game/screens/TitleManager.h"
#include "game/screens/endrollmanager.h"

namespace game {

void registerScreenComponents(engine::ComponentRegistry& registry) {
  // Each entry pairs a name string with a member pointer. The compiler checks only the pointer, so
  // after renaming a member its string has to be looked at by hand.
  registry.add<TitleManager>("TitleManager", [](engine::Fields<TitleManager>& f) {
    f.field("goTitleBg", &TitleManager::goTitleBg);
    // bg1 to bg3 are strings holding resource paths, which setTitlePicture hands to
    // Image::setSpritePath, so they carry the image's sprite naming; the other title fields are
    // object references.
    f.field("bg1", &TitleManager::bg1, engine::Image::kSpriteNaming);
    f.field("bg2", &TitleManager::bg2, engine::Image::kSpriteNaming);
    f.field("bg3", &TitleManager::bg3, engine::Image::kSpriteNaming);
    f.field("goLogo", &TitleManager::goLogo);
    f.field("goBtnSet", &TitleManager::goBtnSet);
    f.field("goTitleTap", &TitleManager::goTitleTap);
    f.field("goCtrlCameraEffect", &TitleManager::goCtrlCameraEffect);
    f.field("goPanel_GameUIlTop", &TitleManager::goPanel_GameUIlTop);
    f.field("goPanel_GameUIlBottom", &TitleManager::goPanel_GameUIlBottom);
    f.field("SubView", &TitleManager::SubView);
    f.field("MainSubView", &TitleManager::MainSubView);
    f.field("goMenuButton", &TitleManager::goMenuButton);
    f.field("goMenuTop", &TitleManager::goMenuTop);
    f.field("goMenuBg", &TitleManager::goMenuBg);
    f.field("goReview", &TitleManager::goReview);
    f.field("goCameraUI", &TitleManager::goCameraUI);
    f.field("goHideBtn", &TitleManager::goHideBtn);
    f.field("goShowAll", &TitleManager::goShowAll);
    f.field("goGalleryTitle", &TitleManager::goGalleryTitle);
  });
  // strCSVName and OnBackClick are not listed: Button_Clicked writes the first, and TitleManager
  // sets the second when it opens the view.
  registry.add<StageSelectManager>("StageSelectManager", [](engine::Fields<StageSelectManager>& f) {
    f.field("MainView", &StageSelectManager::MainView);
    f.field("goDebug", &StageSelectManager::goDebug);
  });
  registry.add<ResultManager>("ResultManager", [](engine::Fields<ResultManager>& f) {
    f.field("goClear", &ResultManager::goClear);
  });
  // The preview, bar and backdrop references are absent because TitleManager::openGallery assigns
  // them from its own scene after making the gallery.
  registry.add<GalleryManager>("GalleryManager", [](engine::Fields<GalleryManager>& f) {
    f.field("MainGallery", &GalleryManager::MainGallery);
    f.field("ArtAlbum", &GalleryManager::ArtAlbum);
    f.field("OverlayUI", &GalleryManager::OverlayUI);
  });
  registry.add<ArtAlbumController>("ArtAlbumController", [](engine::Fields<ArtAlbumController>& f) {
    f.field("ScrollRect", &ArtAlbumController::ScrollRect);
    f.field("ScrollViewContent", &ArtAlbumController::ScrollViewContent);
    // Cell is marked as a template name, unlike the plain references around it.
    f.field("Cell", &ArtAlbumController::Cell, {engine::NamedKind::Template});
    f.field("PreviewCloseButton", &ArtAlbumController::PreviewCloseButton);
    f.field("BackButton", &ArtAlbumController::BackButton);
    f.field("iColumns", &ArtAlbumController::iColumns);
    f.field("fCellWidth", &ArtAlbumController::fCellWidth);
    f.field("fCellHeight", &ArtAlbumController::fCellHeight);
    f.field("fSpacing", &ArtAlbumController::fSpacing);
  });
  // The three endings register by name alone and have no fields to fill in.
  registry.add<trueEnd>("trueEnd");
  registry.add<nomalEnd2>("nomalEnd2");
  registry.add<normalEnd1>("normalEnd1");
  registry.add<endrollmanager>("endrollmanager", [](engine::Fields<endrollmanager>& f) {
    f.field("goFlower1", &endrollmanager::goFlower1);
    f.field("goFlower2", &endrollmanager::goFlower2);
    f.field("goFlower3", &endrollmanager::goFlower3);
    f.field("goZakuro6", &endrollmanager::goZakuro6);
    f.field("goLastImage", &endrollmanager::goLastImage);
  });
}

}  // namespace game
