/*
 * Runs scene changes as a chain of fades, engine loads and scene-loaded handlers. LoadScene
 * records the target, covers the screen and loads the intermediate scene; LoadScene_NextScene
 * later picks up the recorded name and loads the target. OnSceneLoaded then uncovers it. The name
 * in strNextLoadScene links the two halves, so it must survive the intermediate scene and is
 * cleared only when the direct load is issued. Delayed callbacks hold a Ref and check it before
 * use, as this object may be gone by then.
 */
#include "game/app/SceneLoadManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ResourceStore.h"
#include "game/app/SceneName.h"
#include "game/audio/AudioManager.h"

namespace game {

namespace {
constexpr const char* kChannel = "app";
constexpr std::string_view kSceneFolder = "scenes/";
// Wait times are floats (0.4f is a little above 0.4); without this margin a
// timer due on a frame boundary would wait one frame more.
constexpr double kFloatSlack = 1e-6;
}  // namespace

void SceneLoadManager::start() {
  engine::Ref<SceneLoadManager> self(this);
  // The id is kept so that _OnDestroy can remove the handler.
  maskHandlerId_ = engine().addSceneLoadedHandler([self](engine::Scene&, engine::SceneLoadMode) {
    if (SceneLoadManager* loader = self.get()) loader->SelectPlainBlackMask();
  });
}

void SceneLoadManager::SubscribeUncover() {
  // Guards against a second registration, which would run the uncover and its callbacks twice per
  // load.
  if (SceneInitFlg) return;
  SceneInitFlg = true;
  engine::Ref<SceneLoadManager> self(this);
  loadedHandlerId_ = engine().addSceneLoadedHandler([self](engine::Scene& scene, engine::SceneLoadMode) {
    if (SceneLoadManager* loader = self.get()) loader->OnSceneLoaded(scene);
  });
  SceneLoadFlg = false;
}

void SceneLoadManager::_OnDestroy() {
  // An id of 0 means that nothing was registered, which is normal for the uncover handler if no
  // covered change ever took place.
  if (maskHandlerId_) engine().removeSceneLoadedHandler(maskHandlerId_);
  if (loadedHandlerId_) engine().removeSceneLoadedHandler(loadedHandlerId_);
  maskHandlerId_ = loadedHandlerId_ = 0;
}

// Finds the fade on first need and keeps it. Callers must accept null and go on without a cover;
// the flag limits the error to one log line.
FadeMng* SceneLoadManager::Fader() {
  if (!C_FadeMng) C_FadeMng = gameObject().getComponentInChildren<FadeMng>(true);
  if (!C_FadeMng && !fadeMissingReported_) {
    fadeMissingReported_ = true;
    engine::Log::error(kChannel, "SceneLoadManager on " + gameObject().path() +
                                     ": no FadeMng (C_FadeMng unset and none below); scenes change uncovered");
  }
  return C_FadeMng.get();
}

void SceneLoadManager::SelectPlainBlackMask() {
  if (FadeMng* fade = Fader()) fade->UpdateMaskTexture(0, engine::Color::black());
}

bool SceneLoadManager::SceneExists(std::string_view name) const {
  if (name.empty()) return false;
  return engine().resources().exists(std::string(kSceneFolder) + std::string(name), engine::ResourceKind::Template);
}

// Returns true when the caller must stop. Taps are switched back on because the request may come
// while an earlier change has them off.
bool SceneLoadManager::RefuseMissingScene(std::string_view name) {
  if (SceneExists(name)) return false;
  engine::Log::error(kChannel, "SceneLoadManager: no scene \"" + std::string(name) + "\" (assets/" +
                                   std::string(kSceneFolder) + std::string(name) +
                                   ".json); the current scene keeps running");
  TapOK();
  return true;
}

// --- the standard change ---

void SceneLoadManager::LoadScene(const std::string& name, bool async) { LoadScene(name, DEFAULT_MOVE_WAIT, async); }

void SceneLoadManager::LoadScene(const std::string& name, float waitTime, bool /*async*/) {
  // Comes before the flag test because the first subscription resets SceneLoadFlg.
  SubscribeUncover();
  if (SceneLoadFlg) return;
  // Checked before the flag is raised, so a refused name does not block later changes.
  if (RefuseMissingScene(name)) return;
  SceneLoadFlg = true;
  if (!strNextLoadScene.empty() && strNextLoadScene == name) return;

  LoadAddScene = false;
  // Must be read before the load, while the scene being left is still the active one.
  strBeforeScene = GetActiveSceneName();
  strNextLoadScene = name;
  TapNG();

  // Zero or less means no cover here, whereas LoadScene_NextScene still covers at zero.
  // LoadSceneWaitTime keeps its previous value on this path.
  if (waitTime <= 0) {
    LoadIntermediateScene();
    return;
  }
  // Kept for OnSceneLoaded, which uses the same time for the uncover after the target has loaded.
  LoadSceneWaitTime = waitTime;
  FadeMng* fade = Fader();
  if (!fade) {
    LoadIntermediateScene();
    return;
  }
  SelectPlainBlackMask();
  // The fade starts from range 0, fully open, and the load waits for its end so that the switch
  // happens under the cover.
  fade->SetfadeRange(0);
  engine::Ref<SceneLoadManager> self(this);
  fade->FadeIn(waitTime, [self] {
    if (SceneLoadManager* loader = self.get()) loader->LoadIntermediateScene();
  });
}

void SceneLoadManager::LoadIntermediateScene() {
  if (LoadAddScene) {
    engine().loadScene(strNextLoadScene, engine::SceneLoadMode::Additive);
  } else {
    engine().loadScene(std::string(SceneName_Load), engine::SceneLoadMode::Single);
  }
  LoadAddScene = false;
}

void SceneLoadManager::OnSceneLoaded(engine::Scene& scene) {
  // The intermediate scene gets no uncover and leaves taps off; it only releases the flag below.
  if (scene.name() != SceneName_Load) {
    engine::Ref<SceneLoadManager> self(this);
    // With the standard wait of 0.8 s the callbacks run about 0.4 s after the load, halfway
    // through the uncover.
    scheduler().wait(LoadSceneWaitTime * 0.5 - kFloatSlack, [self] {
      if (SceneLoadManager* loader = self.get()) loader->RunFadeFinishCallbacks();
    });
    FadeMng* fade = Fader();
    if (fade) fade->SetfadeRange(1);
    TapOK();
    if (fade) fade->FadeOut(LoadSceneWaitTime, [] { engine::Log::debug(kChannel, "SceneLoadManager FadeOut END"); });
  }
  SceneLoadFlg = false;
}

void SceneLoadManager::AddFadeFinishEventCallback(Callback callback) {
  Evcallbacks_FadeFinish.push_back(std::move(callback));
}

void SceneLoadManager::RunFadeFinishCallbacks() {
  // Callbacks added while these run wait for the next scene.
  std::vector<Callback> callbacks = std::move(Evcallbacks_FadeFinish);
  Evcallbacks_FadeFinish.clear();
  for (Callback& callback : callbacks) {
    // Empty callbacks are skipped, since calling an empty std::function throws.
    if (callback) engine::guarded("fade-finish callback", callback);
  }
}

// --- the direct load ---

void SceneLoadManager::LoadScene_NextScene(float waitTime) {
  if (!strNextLoadScene.empty() && RefuseMissingScene(strNextLoadScene)) {
    // Forgetting the bad name makes the next direct load without a new target go to build position
    // 1.
    strNextLoadScene.clear();
    return;
  }
  DestroySceneSounds();
  if (strNextLoadScene.empty()) {
    // Position 1 is "Title" in the current build list. This path loads without a cover.
    engine().loadScene(std::string(SceneName::AtBuildIndex(1)));
    return;
  }
  // A copy, because strNextLoadScene can be given another name while the cover is still running.
  const std::string target = strNextLoadScene;
  FadeMng* fade = Fader();
  // Only a negative time skips the cover; 0 still goes through FadeIn.
  if (waitTime < 0 || !fade) {
    LoadDirect(target);
    return;
  }
  // A covered direct load needs the uncover too, also when no standard
  // change has come before it to set that up (a stage entered straight
  // from the start-up ending at its chapter's result screen).
  SubscribeUncover();
  SelectPlainBlackMask();
  fade->SetfadeRange(0);
  engine::Ref<SceneLoadManager> self(this);
  fade->FadeIn(waitTime, [self, target] {
    if (SceneLoadManager* loader = self.get()) loader->LoadDirect(target);
  });
}

void SceneLoadManager::LoadDirect(const std::string& name) {
  engine().loadScene(name);
  // A later SetNextSceneName during the cover names the next change; keep it.
  if (strNextLoadScene == name) strNextLoadScene.clear();
}

void SceneLoadManager::DestroySceneSounds() {
  AudioManager* audio = AudioManager::instance();
  // Without an audio manager there is nothing to destroy, and the load goes on.
  if (!audio) return;
  audio->_Destroy(enumSoundType::SE);
  audio->_Destroy(enumSoundType::VOICE);
}

// --- other operations ---

std::string SceneLoadManager::GetActiveSceneName() const { return engine().activeScene().name(); }

void SceneLoadManager::RefreshThisScene() {
  engine::Log::debug(kChannel, "RefreshThisScene");
  if (AudioManager* audio = AudioManager::instance()) audio->_Stop(enumSoundType::BGM, 0, false);
  // Goes through the standard change, so a reload also passes through the intermediate scene.
  if (!LoadAddScene) LoadScene(GetActiveSceneName(), DEFAULT_MOVE_WAIT, false);
}

void SceneLoadManager::FadeON() {
  if (FadeMng* fade = Fader()) fade->SetfadeRange(1);
}

void SceneLoadManager::FadeOFF() {
  if (FadeMng* fade = Fader()) fade->SetfadeRange(0);
}

void SceneLoadManager::FadeOut(float time) {
  if (FadeMng* fade = Fader()) {
    // Starts from full cover whatever the range was before.
    fade->SetfadeRange(1);
    fade->FadeOut(time);
  }
}

}  // namespace game
