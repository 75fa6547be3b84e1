#pragma once
// The controller of the intermediate scene "Load": when the scene starts it
// has the scene loader load its target directly, covering over 0.25 s.
#include <string_view>

#include "game/app/SceneMainManager.h"

namespace game {

class SM_Load : public SceneMainManager {
 public:
  static constexpr std::string_view kTypeName = "SM_Load";
  std::string_view typeName() const override { return kTypeName; }

  void start() override;
};

}  // namespace game
