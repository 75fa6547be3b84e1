#pragma once
// A start-up component beside the advert manager: when its scene starts it
// asks the game-services layer to initialise with the environment name.
// The layer answers later, on the main loop; an error is logged with its
// text and nothing else depends on the result.
//
// This build has no online game services: the layer is `initializer`, a
// function that succeeds at once unless replaced (tests put in one that
// fails).
#include <functional>
#include <string>
#include <string_view>

#include "game/app/ui/ExtendedBehaviour.h"

namespace game {

class InitializeServices : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "InitializeServices";
  std::string_view typeName() const override { return kTypeName; }

  // Starts the layer with `environment`; `done` receives "" on success or
  // the error's text.
  using Layer =
      std::function<void(const std::string& environment, std::function<void(const std::string& error)> done)>;

  std::string environment = "production";
  Layer initializer = InitializeNothing;

  static void InitializeNothing(const std::string& environment, std::function<void(const std::string& error)> done);

  void start() override;
};

}  // namespace game
