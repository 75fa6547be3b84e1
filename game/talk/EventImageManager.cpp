/*
 * Shows and hides stills by switching scene objects on and off and assigning picture paths.
 * OpenStill clears the old display through initStill and then lets placeOnLayer sort each name
 * into a still layer or the item close-up. Closing hides the shared parent and the blocker first,
 * then either empties the pictures or keeps them, and asks the resource store to release what is
 * unused.
 */
#include "game/talk/EventImageManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
constexpr std::string_view kLayers[] = {"EventMain/Bass/Img1", "EventMain/Bass/Img2", "EventMain/Bass/Img3"};
constexpr std::string_view kItem = "EventMain/Bass/ImgItem";
constexpr std::string_view kItemBack = "EventMain/Bass/itembg";
}  // namespace

namespace {

engine::Image* imageAt(engine::GameObject& root, std::string_view path) {
  engine::GameObject* object = root.find(path);
  return object ? object->getComponent<engine::Image>() : nullptr;
}

}  // namespace

// References already set are kept; only empty ones are looked up by path, and they stay null if
// the object or its Image is absent.
void EventImageManager::awake() {
  if (!goEventMain) goEventMain = gameObject().find("EventMain");
  if (!img1Bass) img1Bass = imageAt(gameObject(), kLayers[0]);
  if (!img2) img2 = imageAt(gameObject(), kLayers[1]);
  if (!img3) img3 = imageAt(gameObject(), kLayers[2]);
  if (!imgItem) imgItem = imageAt(gameObject(), kItem);
}

void EventImageManager::start() {
  if (!GC_GameManager) GC_GameManager = engine().find("SceneManager");
}

std::shared_ptr<const engine::Sprite> EventImageManager::LoadEventImage(std::string_view name) {
  if (name.find("event") == std::string_view::npos) return nullptr;
  return engine().resources().loadSprite("Event/" + std::string(name));
}

std::shared_ptr<const engine::Sprite> EventImageManager::LoadItemImage(std::string_view name) {
  if (name.find("item") == std::string_view::npos) return nullptr;
  return engine().resources().loadSprite("item/" + std::string(name));
}

void EventImageManager::StillMainObjActive(bool on) {
  if (engine::GameObject* main = goEventMain.get()) main->setActive(on);
}

void EventImageManager::ChangeStill(const std::string& name, bool /*anim*/) {
  engine::Image* lower = img2.get();
  engine::Image* upper = img3.get();
  if (!lower || !upper) {
    engine::Log::error("still", gameObject().path() + ": ChangeStill needs the pictures Img2 and Img3");
    return;
  }
  // The lower picture must be copied up before it is replaced below, or both layers would show the
  // new still and the cross-fade would have nothing to fade from.
  upper->setSpritePath(lower->spritePath);
  upper->gameObject().setActive(true);
  lower->setSpritePath("Event/" + name);
  lower->gameObject().setActive(true);
}

void EventImageManager::setShown(std::string_view path, bool shown) {
  if (engine::GameObject* object = gameObject().find(path)) object->setActive(shown);
}

void EventImageManager::setPicture(std::string_view path, std::string picture) {
  engine::GameObject* object = gameObject().find(path);
  engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr;
  if (image) image->setSpritePath(std::move(picture));
}

void EventImageManager::initStill() {
  for (std::string_view layer : kLayers) setShown(layer, false);
  setShown(kItem, false);
  setShown(kItemBack, false);
}

// Layers count from 1, so layer 2 is kLayers[1]. "event" is tested first and wins if a name
// contains both words; a name with neither changes nothing. An item ignores the layer number and
// does not raise "Block".
void EventImageManager::placeOnLayer(const std::string& name, int layer) {
  if (name.find("event") != std::string::npos) {
    setShown(kLayers[layer - 1], true);
    setShown("Block", true);
    setShown("EventMain", true);
    setPicture(kLayers[layer - 1], "Event/" + name);
    engine::Log::debug("still", "OpenStill");
  } else if (name.find("item") != std::string::npos) {
    setShown(kItem, true);
    setShown("EventMain", true);
    setShown(kItemBack, true);
    setPicture(kItem, "item/" + name);
  }
}

void EventImageManager::OpenStill(const std::vector<std::string>& names) {
  if (names.empty() || names[0].empty()) return;
  initStill();
  if (names.size() >= 3) engine::Log::debug("still", "still3");
  // Names after the third are ignored. The first name is placed last, so it wins the single item
  // picture: with two item names, the second is set and then overwritten by the first.
  for (size_t i = 1; i < names.size() && i < 3; ++i) placeOnLayer(names[i], static_cast<int>(i) + 1);
  placeOnLayer(names[0], 1);
}

// The layers keep their own active state under the hidden parent; initStill resets them at the
// next opening.
void EventImageManager::hideStill() {
  setShown("Block", false);
  setShown("EventMain", false);
}

void EventImageManager::closeStill() {
  hideStill();
  // The pictures are emptied before the release, so that these images no longer hold on to them
  // when unused resources are dropped.
  for (std::string_view layer : kLayers) setPicture(layer, "");
  setPicture(kItem, "");
  engine().resources().releaseUnused();
}

void EventImageManager::closeScrollStill() {
  hideStill();
  engine().resources().releaseUnused();
}

}  // namespace game
