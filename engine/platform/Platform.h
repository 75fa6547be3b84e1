#pragma once
// Operating-system services. (Filled in by the platform module.)
#include <memory>

namespace engine {

class Platform {
 public:
  virtual ~Platform();
};

// The platform of headless runs: records what it is asked to do.
std::unique_ptr<Platform> makeHeadlessPlatform();
}  // namespace engine
