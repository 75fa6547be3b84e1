#pragma once
// The still viewer of the game scene: up to three stacked still pictures
// ("EventMain/Bass/Img1".."Img3") or an item close-up ("EventMain/Bass/ImgItem"
// over "itembg"), with the tap blocker "Block" shown while a still is open.
// The talk engine and stage scripts open and close stills through it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class EventImageManager : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "EventImageManager";
  std::string_view typeName() const override { return kTypeName; }

  engine::Ref<engine::GameObject> goEventMain;
  // Set while the talk engine or a stage script cross-fades Img2.
  bool bFadeOn = false;

  void awake() override;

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
