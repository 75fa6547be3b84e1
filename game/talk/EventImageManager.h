#pragma once
// The still viewer of the game scene: up to three stacked still pictures
// ("EventMain/Bass/Img1".."Img3") or an item close-up ("EventMain/Bass/ImgItem"
// over "itembg"), with the tap blocker "Block" shown while a still is open.
// The talk engine and stage scripts open and close stills through it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
struct Sprite;
}  // namespace engine

namespace game {

class EventImageManager : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "EventImageManager";
  std::string_view typeName() const override { return kTypeName; }

  engine::Ref<engine::GameObject> goEventMain;
  // The pictures of the three still layers and of the item close-up, taken
  // from "EventMain/Bass/Img1".."Img3" and "ImgItem" when not set.
  engine::Ref<engine::Image> img1Bass;
  engine::Ref<engine::Image> img2;
  engine::Ref<engine::Image> img3;
  engine::Ref<engine::Image> imgItem;
  // The game scene's object "SceneManager" (found at start).
  engine::Ref<engine::GameObject> GC_GameManager;
  // Set while the talk engine or a stage script cross-fades Img2.
  bool bFadeOn = false;

  void awake() override;
  void start() override;

  // The picture "Event/" + name for a name containing "event", else none.
  std::shared_ptr<const engine::Sprite> LoadEventImage(std::string_view name);
  // The picture "item/" + name for a name containing "item", else none.
  std::shared_ptr<const engine::Sprite> LoadItemImage(std::string_view name);
  // Shows or hides "EventMain".
  void StillMainObjActive(bool on);
  // Moves Img2's picture to Img3 and loads "Event/" + name into Img2. The
  // caller runs the cross-fade between them (and sets bFadeOn) when `anim`
  // asks for one.
  void ChangeStill(const std::string& name, bool anim);

  // One to three picture names; an empty first name does nothing.
  void OpenStill(const std::vector<std::string>& names);
  void initStill();
  void closeStill();
  void closeMoveStill() { closeStill(); }
  // Hides the still but keeps its pictures (a scrolled still comes back).
  void closeScrollStill();

 private:
  void placeOnLayer(const std::string& name, int layer);
  void setShown(std::string_view path, bool shown);
  void setPicture(std::string_view path, std::string picture);
  void hideStill();
};

}  // namespace game
