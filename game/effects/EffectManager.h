#pragma once
// The screen effects of the game scene. Talk rows and stage scripts hand it
// short effect tags: `setDispEffect` when a row is shown, `setDispEffectEnd`
// with the same cell when the player leaves it. A tag is first reduced to
// its name, storing its parameters (seconds, colour letter), then the name
// is looked up in one table per direction; an unknown name does nothing.
//
// Effects: pictures made from "Effect/" + name under the middle layer panel
// (each template animates and times itself; the next picture replaces it),
// a shake of the middle layer panel, the triple hit, colour washes on the
// front and back fade layers, a colour overlay that fades in and out, and
// the visible side of the deduction gauge after a right or wrong answer.
//
// The game scene controller is reached through EffectHost (see
// EffectHost.h): `GC_GameManager` is a HostRef to the component that
// implements it. When the scene does not set it, the manager looks for such
// a component on "SceneManager" when it starts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Sequence.h"
#include "game/app/FadeMng.h"
#include "game/app/SceneMainManager.h"
#include "game/app/ui/ExtendedBehaviour.h"
#include "game/effects/EffectHost.h"
#include "game/util/HostRef.h"

namespace engine {
class GameObject;
}

namespace game {

class EffectManager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "EffectManager";
  std::string_view typeName() const override { return kTypeName; }

  // The shake's strength, and its length for the timed and endless forms.
  static constexpr float kQuakeStrength = 10;
  static constexpr double kQuakeSeconds = 0.5;
  static constexpr double kEndlessQuakeSeconds = 9999;
  // The pause between the pictures of the triple hit.
  static constexpr double kAttack3Interval = 0.35;

  // The component implementing EffectHost (the game scene controller).
  HostRef<EffectHost> GC_GameManager;
  // Parameters of the last sleep/wake tag, colour-wash tag and fade tag.
  std::vector<std::string> strArrEffectFadeTime;
  std::vector<std::string> strArrEffectColor;
  std::vector<std::string> strArrEffectDataBoth;
  std::string strEffectFadeTime;
  std::string strEffectColor;
  // The whole-screen transition layer, the layer in front of the scene and
  // the layer behind the scene's pictures.
  engine::Ref<FadeMng> fmAll;
  engine::Ref<FadeMng> fmFront;
  engine::Ref<FadeMng> fmUnder;
  std::string KaisouCommond;
  std::string JisinCommond;
  std::string GaussCommond;
  // The two halves of the talk engine's move-and-talk transition.
  float fFadeInTime = 0;
  float fFadeOutTime = 0;
  engine::Ref<engine::GameObject> goPopUp;
  engine::Ref<engine::GameObject> goCameraMain;
  // The colour overlay, and the current effect pictures.
  engine::Ref<engine::GameObject> goFadeOnly;
  engine::Ref<engine::GameObject> goEffect;
  engine::Ref<engine::GameObject> goEffect2;
  // The running shake.
  engine::Ref<engine::Sequence> myQuakeSequence;

  // A display tag (a row is shown) / an end tag (the row is left).
  void setDispEffect(const std::string& tag);
  void setDispEffectEnd(const std::string& tag);

  // Runs the pending quake command, then forgets it.
  void SetJisin(const std::string& ignored);
  void setEffectCommand(const std::string& tag);
  void chkKaisou(const std::string& tag);
  // true: an endless shake; false: the shake stops.
  void JisinView_1(bool flag);

  // "b", "w" or "r" when the text starts with that letter, else the text.
  static std::string chkFadeColor(const std::string& text);
  // The look of fmAll for the next transition: colour (first letter) and
  // direction ("" keeps the mask, "...l" mask 2, "...r" mask 1).
  void setFadeType(const std::string& colorText, const std::string& direction);
  // Times to 0, fmAll unrotated with mask 0 in black.
  void InitFade();
  // A non-empty text turns fmAll half a turn so directional masks run the
  // other way; InitFade undoes it.
  void setRightEndLeftFade(const std::string& text);

  void Destroy_goEffect();
  void Destroy_goFadeOnly();
  void destroyFunc();

  // Makes the template under the chosen panel at `localPosition` (the
  // origin when not given); null when the panel or template is missing.
  engine::GameObject* InstantiateObj(std::string_view templatePath, InstPosPanel panel, engine::GameObject*& out,
                                     std::optional<engine::Vec3> localPosition = std::nullopt);

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void start() override;

 private:
  using Handler = void (EffectManager::*)();

  EffectHost* Host();
  engine::GameObject* MiddlePanel();
  // Reduces the tag to its name and stores its parameters; "" means the
  // tag does nothing.
  std::string EffectTagName(const std::string& tag);
  static Handler DisplayHandler(std::string_view name);
  static Handler EndHandler(std::string_view name);

  // --- pictures ---
  void ShowPicture(std::string_view name);
  void ShowPictureInFront(std::string_view name);
  void ShowSecondPicture(std::string_view name);
  engine::GameObject* MakePicture(std::string_view name);
  void PlaySE(const std::string& name);

  // --- shake ---
  void StartQuake(double seconds);
  void StopQuake();
  void QuakeFinished();

  // --- display handlers ---
  void dispFlash();
  void dispFlashFront();
  void dispRedFlash();
  void dispQuake();
  void dispQuakeFlash();
  void dispQuakeRedFlash();
  void dispQuakeStart();
  void dispSurprise();
  void dispAttack();
  void dispAttack3();
  void dispPunch();
  void dispBan();
  void dispExcellent();
  void dispExcellent2();
  void dispMiss();
  void dispZinmon();
  void dispKaisouStart();
  void dispKaisouEnd();
  void dispBack();
  void dispFlame();
  void overlayFade();

  // --- end handlers ---
  void endQuake();
  void endOkiru();
  void endBack();
  void endFlame();
  void endFall();
  void endGauss();

  // --- gauge ---
  std::optional<float> DamageValue(EffectHost& host);
  void GaugeGain();
  void GaugeLoss();
  void ResetDamage(EffectHost& host);

  engine::Routine scAttack3();
  // The named fade layer, or one log line naming the tag that needed it.
  FadeMng* Layer(const engine::Ref<FadeMng>& layer, std::string_view what, std::string_view tag);
  // The wash colour of `strEffectColor` (black for anything but b/w/r).
  engine::Color WashColor() const;
  void FinishOverlay();

  std::string currentTag_;  // for log lines
  bool hostLooked_ = false;
};

}  // namespace game
