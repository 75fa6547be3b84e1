#pragma once
// The stage test fixture with the game scene's small components registered
// as well, a probe component that records the messages it hears, and the
// scene loader the menu's title button needs.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/app/FadeImage.h"
#include "game/app/FadeMng.h"
#include "game/app/SceneLoadManager.h"
#include "game/stage/components/StageComponents.h"
#include "tests/game/stage/StageTestSupport.h"

namespace game::stage_testing {

// Records "message:argument" for every "heard" it receives.
class ProbeReceiver : public engine::Component {
 public:
  std::vector<std::string> heard;
  bool receive(std::string_view name, const engine::MessageArg& arg) override {
    if (name != "heard") return false;
    heard.push_back(std::string(name) + ":" + engine::describeMessageArg(arg));
    return true;
  }
};

class StageComponentsTest : public StageTest {
 protected:
  StageComponentsTest() {
    registerStageComponents(engine().registry());
    engine().registry().add<ProbeReceiver>("ProbeReceiver");
  }

  // The long-lived scene loader with its full-screen cover below it.
  SceneLoadManager* makeSceneLoader() {
    engine::GameObject* root = engine().createObject("SceneLoadManager");
    engine::GameObject* cover = engine().createObject("Fade", root);
    cover->addComponent<engine::Image>();
    cover->addComponent<FadeImage>();
    cover->addComponent<FadeMng>();
    return root->addComponent<SceneLoadManager>();
  }

  // A plain object with a picture, in the active scene.
  engine::GameObject* picture(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine().createObject(name, parent);
    object->addComponent<engine::Image>();
    return object;
  }
};

}  // namespace game::stage_testing
