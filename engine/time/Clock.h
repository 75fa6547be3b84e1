#pragma once
// The game clock. Advanced once per frame by the engine; the headless player
// and the tests advance it by a fixed frame time, so runs are exact.
#include <cstdint>

namespace engine {

class Clock {
 public:
  double time() const { return time_; }                  // scaled seconds since start
  double unscaledTime() const { return unscaledTime_; }  // real seconds since start
  double deltaTime() const { return deltaTime_; }        // scaled time of this frame
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double timeScale() const { return timeScale_; }
  void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  double timeSinceSceneLoad() const { return time_ - sceneLoadTime_; }
  double fixedDeltaTime() const { return fixedDeltaTime_; }
  void setFixedDeltaTime(double step) { fixedDeltaTime_ = step > 0 ? step : fixedDeltaTime_; }
  double fixedTime() const { return fixedTime_; }
  int64_t frameCount() const { return frameCount_; }

  // Starts a frame that lasts `realSeconds`.
  void beginFrame(double realSeconds) {
    unscaledDeltaTime_ = realSeconds;
    deltaTime_ = realSeconds * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
  }
  // True while another fixed-rate step is due this frame (advances it).
  bool takeFixedStep() {
    if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-9) return false;
    fixedTime_ += fixedDeltaTime_;
    return true;
  }
  void markSceneLoaded() { sceneLoadTime_ = time_; }

 private:
  double time_ = 0;
  double unscaledTime_ = 0;
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double timeScale_ = 1;
  double sceneLoadTime_ = 0;
  double fixedDeltaTime_ = 0.02;
  double fixedTime_ = 0;
  int64_t frameCount_ = 0;
};

}  // namespace engine
