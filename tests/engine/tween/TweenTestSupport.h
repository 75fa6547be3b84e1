#pragma once
// Small components for the tween tests: stand-ins for the interface
// components (a tinted picture, an alpha group, a gauge) and a receiver that
// records the messages it gets.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tweenable.h"

namespace tweentest {

constexpr double kFrame = 0.1;

class Tint : public engine::Component, public engine::ColorTarget {
 public:
  engine::Color value = engine::Color::white();
  engine::Color color() const override { return value; }
  void setColor(const engine::Color& c) override { value = c; }
};

class Group : public engine::Component, public engine::AlphaTarget {
 public:
  float value = 1;
  float alpha() const override { return value; }
  void setAlpha(float a) override { value = a; }
};

class Gauge : public engine::Component, public engine::FillTarget {
 public:
  float value = 0;
  float fillAmount() const override { return value; }
  void setFillAmount(float f) override { value = f; }
};

struct Received {
  std::string message;
  engine::MessageArg arg;
  double time;
};

// Takes every message.
class Receiver : public engine::Component {
 public:
  std::vector<Received> got;
  bool receive(std::string_view name, const engine::MessageArg& arg) override {
    got.push_back({std::string(name), arg, engine().clock().time()});
    return true;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& r : got) out.push_back(r.message);
    return out;
  }
};

}  // namespace tweentest
