#pragma once
// What the screen effects need from the game scene controller. The effect
// manager sits below the game scene and the talk engine, so it reaches them
// through this interface instead of their headers: the game scene's
// controller (a Component) implements it, and EffectManager holds that
// component as a `HostRef` (`GC_GameManager`, set on the scene object,
// or found among the components of "SceneManager" when the manager starts).
#include <string>

#include "game/app/SceneMainManager.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class EffectHost {
 public:
  virtual ~EffectHost() = default;

  // The scene's four interface layers (C_PosPanel); null when not set.
  virtual engine::GameObject* EffectPanel(InstPosPanel panel) const = 0;
  // The visible gauge (`goEXP`) and the hidden damage gauge (`goEXPhide`):
  // their fill amounts show the deduction power.
  virtual engine::Image* EffectGaugeEXP() const = 0;
  virtual engine::Image* EffectGaugeEXPhide() const = 0;

  // The talk engine's deduction values: `fNowPower`, `stDamageCommand`
  // and the answer flag `strAnserFlg`.
  virtual float EffectNowPower() const = 0;
  virtual void EffectSetNowPower(float power) = 0;
  virtual std::string EffectDamageCommand() const = 0;
  virtual void EffectSetDamageCommand(const std::string& command) = 0;
  virtual void EffectClearAnserFlg() = 0;
  // The talk engine's power check after a loss (`setChkPower`).
  virtual void EffectChkPower() = 0;
};

}  // namespace game
