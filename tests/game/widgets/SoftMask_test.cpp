// The soft-edged rectangular mask: which pictures follow it and with which
// material, the values it writes as it turns and grows, a picture leaving
// it, drawings with their own materials, and the pixels a masked picture
// shows.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "game/effects/widgets/AlphaMaskMaterial.h"
#include "game/effects/widgets/RectSoftAlphaMask.h"
#include "game/effects/widgets/SoftMaskModle.h"

namespace game {
namespace {

using engine::ShaderVector;
namespace shaders = engine::shaders;

constexpr double kFrame = 1.0 / 60;

class SoftMaskTest : public ::testing::Test {
 protected:
  // A 200 x 100 mask at the canvas centre, switched on after its pictures
  // exist, as a template brings them.
  SoftMaskTest() {
    maskObject = engine.createObject("Mask");
    maskObject->setSize({200, 100});
    maskObject->setActive(false);
    picture = picture_("Picture", maskObject);
    mask = maskObject->addComponent<RectSoftAlphaMask>();
  }
  engine::Image* picture_(const std::string& name, engine::GameObject* parent, engine::Vec2 size = {200, 100}) {
    engine::GameObject* o = engine.createObject(name, parent);
    o->setSize(size);
    return o->addComponent<engine::Image>();
  }
  std::string drawnShader(engine::Image* image) {
    return image->material.forRendering(image->gameObject())->shaderName();
  }
  ShaderVector written(std::string_view name) { return mask->currentMaterial->vector(name).value_or(ShaderVector{}); }

  engine::Engine engine;
  engine::GameObject* maskObject = nullptr;
  engine::Image* picture = nullptr;
  RectSoftAlphaMask* mask = nullptr;
};

TEST_F(SoftMaskTest, PicturesBelowFollowTheMaskWithOneReplacementPerKindOfMaterial) {
  engine::Image* second = picture_("Second", picture->gameObject().parent());
  engine::Image* grey = picture_("Grey", maskObject);
  grey->material.setOwn(std::make_shared<engine::Material>(std::string(shaders::kGrey)));
  engine::Image* custom = picture_("Custom", maskObject);
  custom->material.setOwn(std::make_shared<engine::Material>("Effects/Glow"));
  engine::Image* own = maskObject->addComponent<engine::Image>();
  maskObject->setActive(true);

  EXPECT_NE(picture->gameObject().getComponent<AlphaMaskMaterial>(), nullptr);
  EXPECT_EQ(maskObject->getComponent<AlphaMaskMaterial>(), nullptr);  // not the mask's own picture
  EXPECT_EQ(drawnShader(picture), shaders::kSoftMask);
  EXPECT_EQ(drawnShader(grey), shaders::kGreySoftMask);
  EXPECT_EQ(drawnShader(custom), "Effects/Glow");
  EXPECT_EQ(drawnShader(own), shaders::kDefault);
  EXPECT_EQ(picture->material.forRendering(picture->gameObject()), second->material.forRendering(second->gameObject()));

  // Switched off, the pictures fall back to their own materials; the draw
  // list carries no material for a default picture.
  mask->setEnabled(false);
  EXPECT_EQ(drawnShader(picture), shaders::kDefault);
  EXPECT_EQ(drawnShader(grey), shaders::kGrey);
  for (const engine::DrawItem& item : engine::collectDrawList(engine)) {
    if (item.source == &picture->gameObject()) {
      EXPECT_EQ(item.material, nullptr);
    }
  }
}

TEST_F(SoftMaskTest, TheMaskWritesTheBoxAroundItsCornersAndBordersScaledWithIt) {
  mask->SoftEdge = {10, 20, 30, 40};
  maskObject->setActive(true);
  drawnShader(picture);  // the replacement is made when first asked for
  struct Case {
    const char* what;
    engine::Vec3 rotation;
    engine::Vec3 scale;
    ShaderVector min, max, softEdge;
  };
  const Case cases[] = {
      {"as it is", {0, 0, 0}, {1, 1, 1}, {540, 310, 0, 0}, {740, 410, 0, 0}, {10, 20, 30, 40}},
      // Turned a quarter: the box is 100 wide and 200 high, so the widths
      // scale by 100 / 200 across and 200 / 100 up.
      {"turned 90 degrees", {0, 0, 90}, {1, 1, 1}, {590, 260, 0, 0}, {690, 460, 0, 0}, {5, 40, 15, 80}},
      {"scaled by 2", {0, 0, 0}, {2, 2, 1}, {440, 260, 0, 0}, {840, 460, 0, 0}, {20, 40, 60, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    maskObject->setLocalRotation(c.rotation);
    maskObject->setLocalScale(c.scale);
    engine.step(kFrame);
    for (auto [name, expected] : {std::pair{shaders::kMin, c.min}, {shaders::kMax, c.max}, {shaders::kSoftEdge, c.softEdge}}) {
      const ShaderVector got = written(name);
      for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(got[k], expected[k], 1e-3) << name << "[" << k << "]";
    }
  }
}

TEST_F(SoftMaskTest, APictureThatLeavesTheMaskDropsItsFollowerAtTheNextRequest) {
  maskObject->setActive(true);
  EXPECT_EQ(drawnShader(picture), shaders::kSoftMask);
  picture->gameObject().setParent(nullptr);
  engine.step(kFrame);
  EXPECT_NE(picture->gameObject().getComponent<AlphaMaskMaterial>(), nullptr);
  EXPECT_EQ(drawnShader(picture), shaders::kDefault);
  EXPECT_EQ(picture->gameObject().getComponent<AlphaMaskMaterial>(), nullptr);
}

TEST_F(SoftMaskTest, DrawingsWithTheirOwnMaterialsSwapInSoftMaskCopiesWhileOn) {
  engine::GameObject* model = engine.createObject("Model", maskObject);
  engine::Image* plain = picture_("Plain", model);
  engine::Image* glow = picture_("Glow", model);
  glow->material.setOwn(std::make_shared<engine::Material>("Effects/Glow"));  // no variant
  auto* soft = model->addComponent<SoftMaskModle>();
  maskObject->setActive(true);
  engine.step(kFrame);
  EXPECT_EQ(soft->copies(), 1);
  EXPECT_EQ(plain->material.own()->shaderName(), shaders::kSoftMask);
  EXPECT_EQ(plain->material.own()->vector(shaders::kMax).value_or(ShaderVector{})[0], 740);
  EXPECT_EQ(glow->material.own()->shaderName(), "Effects/Glow");
  // The mask's follower leaves a copy as it is: the copy already masks.
  EXPECT_EQ(drawnShader(plain), shaders::kSoftMask);

  soft->setEnabled(false);
  EXPECT_EQ(plain->material.own(), engine::Material::defaultUi());
}

// The canvas pixels of a capture, read back (canvas y is up).
class Capture {
 public:
  explicit Capture(engine::Engine& engine) {
    path_ = std::filesystem::temp_directory_path() / ("ashwood-softmask-" + std::to_string(::getpid()) + ".png");
    engine::Renderer* renderer = engine.renderer();
    if (renderer && renderer->capture(engine, path_)) {
      if (SDL_Surface* loaded = IMG_Load(path_.string().c_str())) {
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
      }
    }
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  ~Capture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  bool ok() const { return surface_ != nullptr; }
  // The red channel at a canvas point.
  int red(float x, float y) const {
    const int px = static_cast<int>(x), py = 719 - static_cast<int>(y);
    return static_cast<const uint8_t*>(surface_->pixels)[py * surface_->pitch + px * 4];
  }

 private:
  std::filesystem::path path_;
  SDL_Surface* surface_ = nullptr;
};

TEST_F(SoftMaskTest, AMaskedPictureShowsNothingOutsideARampAcrossTheBorderAndAllInside) {
  // A white picture larger than the mask, over black: what shows of it is
  // its alpha. Borders: 20 on the left, 40 on the right, none up and down.
  // The ramp lies along the canvas's axes however the picture is turned.
  picture->gameObject().setSize({800, 800});
  mask->SoftEdge = {20, 0, 40, 0};
  maskObject->setActive(true);
  // Apart from the mask, a red rectangle drawn grey: its luminance.
  engine::Image* grey = picture_("Grey", nullptr, {50, 50});
  grey->gameObject().setPosition({200, 200, 0});
  grey->setColor({1, 0, 0, 1});
  grey->material.setOwn(std::make_shared<engine::Material>(std::string(shaders::kGrey)));
  for (float turn : {0.0f, 90.0f, 30.0f}) {
    SCOPED_TRACE(turn);
    picture->gameObject().setLocalRotation({0, 0, turn});
    engine.step(kFrame);
    Capture shot(engine);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.red(200.5f, 200.5f), 76);
    const float y = 360.5f;
    EXPECT_EQ(shot.red(530.5f, y), 0);   // left of the mask
    EXPECT_EQ(shot.red(750.5f, y), 0);   // right of it
    EXPECT_EQ(shot.red(640.5f, 420.5f), 0);  // above it
    EXPECT_NEAR(shot.red(550.5f, y), 128, 8);  // halfway across the left border
    EXPECT_NEAR(shot.red(730.5f, y), 64, 8);   // a quarter of the right one from its outer edge
    EXPECT_EQ(shot.red(565.5f, y), 255);
    EXPECT_EQ(shot.red(685.5f, y), 255);
    // The ramp rises steadily across the left border.
    int previous = -1;
    for (float x = 540.5f; x < 560; x += 2) {
      EXPECT_GT(shot.red(x, y), previous) << x;
      previous = shot.red(x, y);
    }
  }
}

}  // namespace
}  // namespace game
