#include "game/ads/InitializeServices.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace game {

namespace {

constexpr std::string_view kChannel = "services";

}  // namespace

void InitializeServices::InitializeNothing(const std::string& /*environment*/,
                                           std::function<void(const std::string&)> done) {
  done("");
}

void InitializeServices::start() {
  engine::Log::debug(kChannel, "initialising game services, environment \"" + environment + "\"");
  if (!initializer) return;
  engine::Ref<InitializeServices> self(this);
  // The answer is handled on a later frame, as the layer's asynchronous
  // start would deliver it.
  initializer(environment, [self](const std::string& error) {
    if (error.empty()) return;
    if (InitializeServices* services = self.get()) {
      services->WaitEndOfFrame([error] { engine::Log::error(kChannel, "game services failed to start: " + error); });
    } else {
      engine::Log::error(kChannel, "game services failed to start: " + error);
    }
  });
}

}  // namespace game
