#pragma once
// The game scene of the move menu tests: the stage fixture pack with the
// sounds the moves play added (a scratch pack that links the fixture
// folders), a running AudioManager, and a recording stage script as stage
// 4-2, which starts in the living room ("bg04"). Stepped on the fixed frame
// clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/app/ui/BtnMng.h"
#include "game/audio/AudioManager.h"
#include "game/stage/SM_Game.h"
#include "game/talk/TalkManager.h"
#include "tests/game/stage/RecordingStage.h"
#include "tests/game/stage/SceneTapSupport.h"

namespace game::movemenu_testing {

namespace fs = std::filesystem;
using stage_testing::kFrame;

// Records the move menu's stage hook as well.
class MoveStage : public stage_testing::RecordingStage {
 public:
  std::string_view typeName() const override { return "MoveStage"; }
  void vir_execMoveOpt() override { calls.push_back("vir_execMoveOpt:" + currentViewName()); }
};

// The stage fixtures plus "SE/" with the move, walk and stair sounds.
inline const fs::path& movePack() {
  static const stage_testing::ScratchPack pack{
      stage_testing::makeSoundPack("movemenu", {"move", "walk", "kaidan1", "kaidan2", "kaidan3", "button"})};
  return pack.root;
}

class MoveMenuTest : public stage_testing::SceneTapTest {
 protected:
  MoveMenuTest() : SceneTapTest(std::type_identity<MoveStage>{}, movePack(), "Stg_4_2") {
    // The footsteps of every view move are one of the common sounds.
    AudioManager::instance()->_SetData_SE("walk", 1, false, true);
    playMainStory(4, 2);
  }

  // The game scene with its opening talk played out: exploring bg04.
  void startExploring() { playOpening(talk, script, "bg04"); }

  engine::GameObject* menu() { return talk->moveMenu().goMoveMenu.get(); }
  engine::GameObject* menuPath(const std::string& path) { return menu()->find(path); }
  engine::GameObject* passage(int number) { return talk->goMove->findChild("button_inside" + std::to_string(number)); }
  // A tap on a menu button (BtnMng) or a scene button (Button).
  void click(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    if (auto* binding = object->getComponent<BtnMng>()) {
      binding->OnPointerClick();
    } else {
      auto* button = object->getComponent<engine::Button>();
      ASSERT_NE(button, nullptr) << object->path();
      button->click();
    }
    frames(1);
  }
  std::vector<std::string> pagesShown() {
    std::vector<std::string> shown;
    for (const char* page : {"map_1", "map_2", "map_3", "map_4"}) {
      if (menuPath(page)->activeSelf()) shown.emplace_back(page);
    }
    return shown;
  }

  TalkManager* talk = nullptr;
  MoveStage* script = nullptr;
};

}  // namespace game::movemenu_testing
