#pragma once
// The game scene of the item tests: the stage fixture pack with the sounds
// the items play added (a scratch pack that links the fixture folders), a
// running AudioManager, and a recording stage script as stage 2-1, which
// starts in the view "bg21" holding "item01" (the starting row of the
// fixture's item table). Stepped on the fixed frame clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/audio/AudioManager.h"
#include "game/items/ItemManager.h"
#include "game/stage/SM_Game.h"
#include "game/talk/TalkManager.h"
#include "tests/game/stage/RecordingStage.h"
#include "tests/game/stage/SceneTapSupport.h"

namespace game::items_testing {

namespace fs = std::filesystem;
using stage_testing::kFrame;
using Names = std::vector<std::string>;

// Records the hooks the item manager and the item window reach as well.
class ItemStage : public stage_testing::RecordingStage {
 public:
  std::string_view typeName() const override { return "ItemStage"; }
  void vir_setBgZmOpt(engine::GameObject* zoom) override {
    calls.push_back("vir_setBgZmOpt:" + (zoom ? zoom->name() : std::string("none")));
  }
  void vir_getItemAddTalkHub(const std::string& id) override { calls.push_back("vir_getItemAddTalkHub:" + id); }
  bool vir_ctrlFailGouseiOpt(const std::string& a, const std::string& b) override {
    calls.push_back("vir_ctrlFailGouseiOpt:" + a + "+" + b);
    return false;
  }
  void vir_TapItemGet(const std::string& id) override { calls.push_back("vir_TapItemGet:" + id); }
};

// The stage fixtures plus "SE/" with the item sounds.
inline const fs::path& itemPack() {
  static const stage_testing::ScratchPack pack{
      stage_testing::makeSoundPack("items", {"item", "zoom", "cancel", "itemselect", "button", "walk"})};
  return pack.root;
}

class ItemTest : public stage_testing::SceneTapTest {
 protected:
  ItemTest() : SceneTapTest(std::type_identity<ItemStage>{}, itemPack(), "Stg_2_1") {
    // The common sounds, as the start-up registers them.
    for (const char* name : {"item", "zoom", "cancel"}) AudioManager::instance()->_SetData_SE(name, 1, false, true);
    playMainStory(2, 1);
  }

  // The game scene with its opening talk played out: exploring bg21.
  void startExploring() {
    playOpening(talk, script, "bg21");
    if (HasFatalFailure()) return;
    items = find("SceneManager")->getComponent<ItemManager>();
    ASSERT_NE(items, nullptr);
    markSounds();
  }

  engine::GameObject* find(const std::string& path) { return engine().find(path); }
  // The icon names in header box 1 and 2 ("" for an empty box).
  Names headerIcons() {
    Names shown;
    for (const char* box : {"1", "2"}) {
      std::string name;
      engine::GameObject* slot = items->goHeaderGroup->find(std::string("header_itembox/") + box);
      for (engine::GameObject* child : slot->children()) {
        if (!child->isDestroyed()) name += (name.empty() ? "" : "+") + child->name();
      }
      shown.push_back(name);
    }
    return shown;
  }
  std::string itemText() {
    engine::GameObject* label = talk->goItemUI->find("ItemWindow/Label");
    return label->getComponent<engine::Label>()->text();
  }
  bool itemWindowShown() { return talk->goItemUI->activeSelf(); }
  // The topmost icon of the item (the one a tap reaches).
  engine::GameObject* icon(const std::string& id) {
    engine::GameObject* found = nullptr;
    for (engine::GameObject* object : engine().findAllWithTag("icon", true)) {
      if (object->name() == "icon_" + id + "(Clone)") found = object;
    }
    return found;
  }
  bool marked(const std::string& id) { return icon(id)->findChild("select")->activeSelf(); }
  void click(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    auto* button = object->getComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << object->path();
    button->click();
    frames(1);
  }
  void tapIcon(const std::string& id) { tap(icon(id)); }
  void closeItemWindow() { tap(talk->goItemUI->find("ItemWindow/itemclose")); }
  engine::GameObject* middleChild(int index) {
    engine::GameObject* middle = find("/Canvas/Panel_GameUIlMiddle");
    return middle->child(static_cast<size_t>(index));
  }

  TalkManager* talk = nullptr;
  ItemManager* items = nullptr;
  ItemStage* script = nullptr;
};

}  // namespace game::items_testing
