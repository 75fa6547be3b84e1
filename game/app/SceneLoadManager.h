#pragma once
// Every change of scene goes through this long-lived object, hidden behind
// a full-screen fade. The standard change:
//   taps off; cover over the wait time; the intermediate scene "Load";
//   there SM_Load starts the direct load: cover again over 0.25 s; the
//   target loads; taps on; range 1 and uncover over the wait time; the
//   fade-finish callbacks run when the uncover is half done.
// A direct load (LoadScene_NextScene) skips the "Load" scene. Before every
// direct load the sound effects and voices are destroyed; music survives.
//
// A target that is not a scene of the content pack is refused before
// anything changes (one log line; the current scene keeps running with taps
// on), so that a bad name never leaves the game stuck under the cover with
// taps off.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/FadeMng.h"
#include "game/app/ui/SingletonMB.h"

namespace engine {
class Scene;
enum class SceneLoadMode;
}  // namespace engine

namespace game {

class SceneLoadManager : public SingletonMB<SceneLoadManager> {
 public:
  using Callback = std::function<void()>;

  static constexpr std::string_view kTypeName = "SceneLoadManager";
  static constexpr float DEFAULT_MOVE_WAIT = 0.8f;
  static constexpr std::string_view SceneName_Load = "Load";
  // The cover time of the direct load that the "Load" scene starts.
  static constexpr float kLoadSceneWait = 0.25f;

  // The fade of scene changes (set in the scene; else the one below this
  // object).
  engine::Ref<FadeMng> C_FadeMng;
  float LoadSceneWaitTime = 0;
  std::string strNextLoadScene;
  std::string strBeforeScene;
  bool LoadAddScene = false;
  bool SceneLoadFlg = false;
  bool SceneInitFlg = false;
  std::vector<Callback> Evcallbacks_FadeFinish;

  // The standard scene change. `async` is accepted for the callers that
  // pass it; every load is carried out at the end of the frame.
  void LoadScene(const std::string& name, float waitTime, bool async = false);
  // Any other number type is a wait time too (never an `async` flag).
  template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
  void LoadScene(const std::string& name, T waitTime, bool async = false) {
    LoadScene(name, static_cast<float>(waitTime), async);
  }
  // The same with the standard wait time 0.8 s.
  void LoadScene(const std::string& name, bool async = false);

  void SetNextSceneName(std::string name) { strNextLoadScene = std::move(name); }
  const std::string& GetNextSceneName() const { return strNextLoadScene; }
  // Loads strNextLoadScene directly (the scene at build position 1 when it
  // is empty), covering over `waitTime` when that is 0 or more.
  void LoadScene_NextScene(float waitTime);
  std::string GetActiveSceneName() const;
  const std::string& GetBeforeSceneName() const { return strBeforeScene; }
  // Makes the scene active before the last load the next one (no load).
  void LoadScene_PreviousScene() { strNextLoadScene = strBeforeScene; }
  // Reloads the active scene, stopping every music first.
  void RefreshThisScene();
  void AddFadeFinishEventCallback(Callback callback);

  // The range to 1; to 0; to 1 and then down to 0 over `time`.
  void FadeON();
  void FadeOFF();
  void FadeOut(float time);

  // Whether the content pack holds a scene of that name.
  bool SceneExists(std::string_view name) const;

  void start() override;

 protected:
  void _OnDestroy() override;

 private:
  FadeMng* Fader();
  // Once, at the first standard change or covered direct load: the
  // scene-loaded handler that uncovers every scene but "Load".
  void SubscribeUncover();
  void SelectPlainBlackMask();
  void LoadIntermediateScene();
  void LoadDirect(const std::string& name);
  void OnSceneLoaded(engine::Scene& scene);
  void RunFadeFinishCallbacks();
  bool RefuseMissingScene(std::string_view name);
  static void DestroySceneSounds();

  int loadedHandlerId_ = 0;  // the uncover after every load
  int maskHandlerId_ = 0;    // the plain black mask after every load
  bool fadeMissingReported_ = false;
};

}  // namespace game
