#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/render/RectCopy.h"

using namespace engine;

namespace {

// The corners of a 200 x 100 picture centred on (400, 300) of the output,
// turned by `degrees` clockwise and mirrored along its own x axis when
// asked, in the order of a picture's two triangles: bottom-left,
// bottom-right, top-right, top-left of the picture (v grows downwards).
std::array<Vec2, 4> corners(float degrees, bool mirrorX) {
  const float rad = degrees * kPi / 180.0f, c = std::cos(rad), s = std::sin(rad);
  const Vec2 local[4] = {{-100, 50}, {100, 50}, {100, -50}, {-100, -50}};  // y down
  std::array<Vec2, 4> out{};
  for (size_t k = 0; k < 4; ++k) {
    Vec2 p{mirrorX ? -local[k].x : local[k].x, local[k].y};
    out[k] = {400 + p.x * c - p.y * s, 300 + p.x * s + p.y * c};
  }
  return out;
}
const std::array<Vec2, 4> kUvs{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};

TEST(RectCopy, TurnedAndMirroredRectanglesBecomeOneCopy) {
  struct Case {
    float degrees;
    bool mirrorX;
    double angle;
    bool flipH, flipV;
  };
  const Case cases[] = {
      {0, false, 0, false, false},   {90, false, 90, false, false}, {-90, false, -90, false, false},
      {180, false, 0, true, true},   {0, true, 0, true, false},     {180, true, 0, false, true},
      {30, false, 30, false, false}, {90, true, -90, false, true},
  };
  for (const Case& c : cases) {
    std::optional<RectCopy> fit = fitRectCopy(corners(c.degrees, c.mirrorX), kUvs);
    ASSERT_TRUE(fit) << c.degrees << " mirrored " << c.mirrorX;
    EXPECT_NEAR(fit->dst.x, 300, 1e-3) << c.degrees;
    EXPECT_NEAR(fit->dst.y, 250, 1e-3) << c.degrees;
    EXPECT_NEAR(fit->dst.w, 200, 1e-3) << c.degrees;
    EXPECT_NEAR(fit->dst.h, 100, 1e-3) << c.degrees;
    EXPECT_EQ(fit->src, (Rect{0, 0, 1, 1}));
    EXPECT_NEAR(fit->angle, c.angle, 1e-3) << c.degrees << " mirrored " << c.mirrorX;
    EXPECT_EQ(fit->flipHorizontal, c.flipH) << c.degrees << " mirrored " << c.mirrorX;
    EXPECT_EQ(fit->flipVertical, c.flipV) << c.degrees << " mirrored " << c.mirrorX;
  }
}

TEST(RectCopy, ShearedQuadsAndTexturesAcrossTheEdgesAreNoRectangle) {
  std::array<Vec2, 4> sheared = corners(0, false);
  sheared[2].x += 20;
  sheared[3].x += 20;
  EXPECT_FALSE(fitRectCopy(sheared, kUvs));
  // The texture turned against the rectangle (u along a-d).
  const std::array<Vec2, 4> crossed{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};
  EXPECT_FALSE(fitRectCopy(corners(0, false), crossed));
  // A rectangle of no width.
  std::array<Vec2, 4> flat = corners(0, false);
  flat[1] = flat[0];
  flat[2] = flat[3];
  EXPECT_FALSE(fitRectCopy(flat, kUvs));
}

TEST(RectCopy, PartOfThePictureAndPixelSnapping) {
  const std::array<Vec2, 4> part{Vec2{0.25f, 0.75f}, Vec2{0.5f, 0.75f}, Vec2{0.5f, 0.5f}, Vec2{0.25f, 0.5f}};
  std::optional<RectCopy> fit = fitRectCopy(corners(0, false), part);
  ASSERT_TRUE(fit);
  EXPECT_EQ(fit->src, (Rect{0.25f, 0.5f, 0.25f, 0.25f}));
  EXPECT_EQ(snapToPixels({10.4f, 20.6f, 99.4f, 50.0f}), (Rect{10, 21, 100, 50}));
}

}  // namespace
