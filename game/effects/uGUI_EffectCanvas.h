#pragma once
// A long-lived group of alpha faders: hides them all when it starts, and
// shows or hides them together. The first one registers itself and
// survives scene changes; a later one destroys its own object.
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/ui/SingletonMB.h"

namespace game {

class uGUI_Alpha;

class uGUI_EffectCanvas : public SingletonMB<uGUI_EffectCanvas> {
 public:
  static constexpr std::string_view kTypeName = "uGUI_EffectCanvas";

  std::vector<engine::Ref<uGUI_Alpha>> Alpha;

  // Shows or hides the object of every fader (empty slots are skipped).
  void setActivS(bool flag);

  void start() override;
};

}  // namespace game
