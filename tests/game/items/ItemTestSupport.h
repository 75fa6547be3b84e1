#pragma once
// The game scene of the item tests: the stage fixture pack with the sounds
// the items play added (a scratch pack that links the fixture folders), a
// running AudioManager, and a recording stage script as stage 2-1, which
// starts in the view "bg21" holding "item01" (the starting row of the
// fixture's item table). Stepped on the fixed frame clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/GameComponents.h"
#include "game/app/AppManager.h"
#include "game/app/PPManager.h"
#include "game/audio/AudioManager.h"
#include "game/items/ItemManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/StageScriptRegistry.h"
#include "game/talk/TalkManager.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/game/stage/RecordingStage.h"
#include "tests/game/stage/StageTestSupport.h"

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

inline constexpr const char* kItemSounds[] = {"item", "zoom", "cancel", "itemselect", "button", "walk"};

// The stage fixtures plus "SE/" with the item sounds.
inline fs::path makeItemPack() {
  fs::path root = fs::temp_directory_path() / ("ashwood-items-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const fs::path fixtures = fs::path(ASHWOOD_FIXTURES_DIR) / "stage";
  for (const auto& entry : fs::directory_iterator(fixtures)) {
    if (entry.path().filename() == "SE") {
      fs::create_directories(root / "SE");
      for (const auto& sound : fs::directory_iterator(entry.path())) {
        fs::create_symlink(sound.path(), root / "SE" / sound.path().filename());
      }
      continue;
    }
    fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  }
  for (const char* name : kItemSounds) {
    fs::path file = root / "SE" / (std::string(name) + ".wav");
    if (!fs::exists(file)) engine::testing::writeSilentWav(file, 4000);
  }
  return root;
}

struct ItemPack {
  fs::path root = makeItemPack();
  ~ItemPack() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
};

inline const fs::path& itemPack() {
  static const ItemPack pack;
  return pack.root;
}

class ItemTest : public ::testing::Test {
 protected:
  ItemTest() {
    stage_testing::resetStageStatics();
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = itemPack().string();
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    registerGameComponents(engine_->registry());
    StageScriptRegistry::instance().add<ItemStage>("Stg_2_1");
    engine::Log::clearHistory();
    for (const char* name : {"AppManager", "PPManager", "AudioManager"}) {
      engine::GameObject* object = engine().createObject(name);
      engine().dontDestroyOnLoad(*object);
      if (std::string(name) == "AppManager") app = object->addComponent<AppManager>();
      if (std::string(name) == "PPManager") object->addComponent<PPManager>();
      if (std::string(name) == "AudioManager") object->addComponent<AudioManager>();
    }
    frames(1);
    // The common sounds, as the start-up registers them.
    for (const char* name : {"item", "zoom", "cancel"}) AudioManager::instance()->_SetData_SE(name, 1, false, true);
    app->appgamemode = enumGameMode::MainStory;
    app->iPlayingChap = 2;
    app->iPlayingStg = 1;
  }
  ~ItemTest() override {
    engine_.reset();
    StageScriptRegistry::instance().remove("Stg_2_1");
    stage_testing::resetStageStatics();
    engine::Log::setQuiet(false);
  }

  engine::Engine& engine() { return *engine_; }
  void frames(int n) { engine_->stepFrames(n, kFrame); }
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

  // The game scene with its opening talk played out: exploring bg21.
  void startExploring() {
    engine().loadScene("Game");
    frames(2);
    engine::GameObject* scene = engine().find("SceneManager");
    ASSERT_NE(scene, nullptr);
    talk = scene->getComponent<TalkManager>();
    items = scene->getComponent<ItemManager>();
    script = scene->getComponent<ItemStage>();
    ASSERT_NE(talk, nullptr);
    ASSERT_NE(items, nullptr);
    ASSERT_NE(script, nullptr);
    seconds(5);
    talk->initTalk();
    ASSERT_EQ(script->currentViewName(), "bg21");
    script->calls.clear();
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
  // A finger tap at the middle of the object, through the hit testing.
  void tap(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->activeInHierarchy()) << object->path();
    auto corners = object->worldCorners();
    engine::Vec2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine().input().pointerDown(middle);
    frames(1);
    engine().input().pointerUp(middle);
    frames(1);
  }
  void tapIcon(const std::string& id) { tap(icon(id)); }
  void closeItemWindow() { tap(talk->goItemUI->find("ItemWindow/itemclose")); }
  engine::GameObject* middleChild(int index) {
    engine::GameObject* middle = find("/Canvas/Panel_GameUIlMiddle");
    return middle->child(static_cast<size_t>(index));
  }

  void markSounds() { soundMark_ = backend().events().size(); }
  Names playedSince() {
    Names played;
    const auto& events = backend().events();
    for (size_t i = soundMark_; i < events.size(); ++i) {
      if (events[i].kind == engine::AudioEvent::Kind::Play || events[i].kind == engine::AudioEvent::Kind::OneShot) {
        played.push_back(events[i].clip);
      }
    }
    return played;
  }
  engine::NullAudioBackend& backend() { return static_cast<engine::NullAudioBackend&>(engine_->audio()); }

  AppManager* app = nullptr;
  TalkManager* talk = nullptr;
  ItemManager* items = nullptr;
  ItemStage* script = nullptr;

 private:
  std::unique_ptr<engine::Engine> engine_;
  size_t soundMark_ = 0;
};

}  // namespace game::items_testing
