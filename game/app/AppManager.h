#pragma once
// The single long-lived application object: which story mode is played and
// which stage is current. When created it switches the diagnostic log off
// for the whole run and becomes the instance (a later copy destroys its own
// object); when its scene starts it registers the common interface sounds.
#include <string_view>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"
#include "game/util/GameEnums.h"

namespace game {

class AppManager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "AppManager";
  std::string_view typeName() const override { return kTypeName; }

  // The single instance; null before the first scene created it.
  static AppManager* instance() { return AppManagerInstance.get(); }

  enumGameMode appgamemode = enumGameMode::None;
  int iPlayingChap = 1;
  int iPlayingStg = 0;

  enumGameMode AppGameMode() const { return appgamemode; }
  void AppGameMode(enumGameMode mode) { appgamemode = mode; }

  // Registers the common sound effects again (as at start).
  void InitAppData();

  void awake() override;
  void start() override;

  // Forgets the instance (tests start each case afresh).
  static void ResetInstance() { AppManagerInstance.reset(); }

 private:
  void RegisterCommonSounds();

  static inline engine::Ref<AppManager> AppManagerInstance;
};

}  // namespace game
