/*
 * Checks what an Image component contributes to the draw list: its geometry, texture coordinates,
 * fill, size and alpha. The fixture builds one engine with one image object, a test changes its
 * settings, and collectDrawList then walks the objects and returns the items to draw. Small
 * helpers reduce an item's triangles to bounds or an area, so the tests compare shapes and do not
 * depend on how they were cut into triangles. Expected positions follow from a canvas centre of
 * (640, 360) with y growing upwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// The canvas bounds of every vertex an item draws.
Rect boundsOf(const DrawItem& item) {
  // The limits start inside out so that the first vertex replaces both. An item without vertices
  // keeps them and yields a negative size, which matches none of the expected rects.
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const DrawVertex& v : item.triangles) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Sums half the absolute cross product of each vertex triple, so winding does not matter, but
// overlapping triangles would count twice.
float areaOf(const DrawItem& item) {
  float area = 0;
  for (size_t i = 0; i + 2 < item.triangles.size(); i += 3) {
    Vec2 a = item.triangles[i].position, b = item.triangles[i + 1].position, c = item.triangles[i + 2].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

// The picture is twice as wide as the region, so a test can tell the region's size and coordinates
// from those of the whole picture.
std::shared_ptr<const Sprite> spriteOf(int w, int h) {
  auto s = std::make_shared<Sprite>();
  s->path = "test/sprite";
  s->picture = std::make_shared<PictureData>(w * 2, h);
  s->region = {static_cast<float>(w), 0, static_cast<float>(w), static_cast<float>(h)};  // the right half
  return s;
}

class ImageTest : public ::testing::Test {
 protected:
  // Centred on (640, 360), a 200 x 100 object spans x 540 to 740 and y 310 to 410.
  ImageTest() {
    object = engine.createObject("Pic");
    object->setSize({200, 100});
    image = object->addComponent<Image>();
  }
  // Collects afresh on each call, so it reflects the settings made just before. The size check is
  // not fatal, hence the empty item when nothing was drawn.
  DrawItem only() {
    DrawList list = collectDrawList(engine);
    EXPECT_EQ(list.size(), 1u);
    return list.empty() ? DrawItem{} : list.front();
  }
  Engine engine;
  GameObject* object;
  Image* image;
};

TEST_F(ImageTest, WithoutASpriteDrawsAPlainColouredRectangle) {
  image->setColor(Color(1, 0, 0, 0.5f));
  DrawItem item = only();
  EXPECT_EQ(item.picture, nullptr);
  EXPECT_EQ(item.source, object);
  EXPECT_EQ(item.triangles.size(), 6u);
  EXPECT_EQ(boundsOf(item), (Rect{540, 310, 200, 100}));
  EXPECT_EQ(item.triangles[0].color, Color(1, 0, 0, 0.5f));
}

TEST_F(ImageTest, ANamedPictureThatDoesNotLoadDrawsNothing) {
  // The quiet flag is static and outlives this test. The check below is an EXPECT, so a failure
  // still reaches the line that turns logging back on.
  engine::Log::setQuiet(true);
  image->setSpritePath("nowhere/picture");
  EXPECT_TRUE(collectDrawList(engine).empty());
  engine::Log::setQuiet(false);
}

TEST_F(ImageTest, SpriteRegionBecomesTextureCoordinates) {
  image->setSprite(spriteOf(32, 16));
  DrawItem item = only();
  ASSERT_NE(item.picture, nullptr);
  float uMin = 1, uMax = 0;
  for (const DrawVertex& v : item.triangles) {
    uMin = std::min(uMin, v.uv.x);
    uMax = std::max(uMax, v.uv.x);
  }
  // A 32-wide region starting at x 32 in a 64-wide picture gives u from 32/64 to 64/64.
  EXPECT_FLOAT_EQ(uMin, 0.5f);
  EXPECT_FLOAT_EQ(uMax, 1.0f);
}

TEST_F(ImageTest, FillsCoverTheirShareOfTheRect) {
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    Rect bounds;
  };
  // A quarter of the width is 50, so filling from the right starts at 740 - 50 = 690. Filling from
  // the top starts at y 360, the upper half.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, Image::kOriginLeft, 0.25f, {540, 310, 50, 100}},
      {Image::FillMethod::Horizontal, Image::kOriginRight, 0.25f, {690, 310, 50, 100}},
      {Image::FillMethod::Vertical, Image::kOriginBottom, 0.5f, {540, 310, 200, 50}},
      {Image::FillMethod::Vertical, Image::kOriginTop, 0.5f, {540, 360, 200, 50}},
  };
  image->type = Image::Type::Filled;
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->setFillAmount(c.amount);
    EXPECT_EQ(boundsOf(only()), c.bounds) << static_cast<int>(c.method) << " origin " << c.origin;
  }
}

TEST_F(ImageTest, RadialFillSweepsAroundTheCentre) {
  image->type = Image::Type::Filled;
  image->fillMethod = Image::FillMethod::Radial360;
  for (float amount : {0.125f, 0.375f, 0.5f, 0.875f}) {  // eighths reach the corners
    image->setFillAmount(amount);
    // The triangle from the centre to an edge's middle and the next corner is 100 * 50 / 2 = 2500,
    // one eighth of 20000. At these amounts the area is therefore proportional although the rect
    // is not square.
    EXPECT_NEAR(areaOf(only()), 200 * 100 * amount, 1.0f) << amount;
  }
  // A quarter from the bottom, clockwise, covers the lower-left quarter.
  image->fillOrigin = Image::kRadialBottom;
  image->setFillAmount(0.25f);
  EXPECT_EQ(boundsOf(only()), (Rect{540, 310, 100, 50}));

  image->setFillAmount(0);
  EXPECT_TRUE(collectDrawList(engine).empty());
  // Amounts above the range are clamped when set, so 7 reads back as 1.
  image->setFillAmount(7);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

TEST_F(ImageTest, NativeSizeAndPreservedAspect) {
  image->setNativeSize();  // no sprite: nothing changes
  EXPECT_EQ(object->size(), (Vec2{200, 100}));
  image->setSprite(spriteOf(40, 40));
  image->setNativeSize();
  // The size comes from the sprite's 40 x 40 region, not from its 80 x 40 picture.
  EXPECT_EQ(object->size(), (Vec2{40, 40}));

  object->setSize({200, 100});
  image->preserveAspect = true;
  // The square sprite is limited by the height of 100 and centred in the width: 640 - 50 = 590.
  EXPECT_EQ(boundsOf(only()), (Rect{590, 310, 100, 100}));
}

TEST_F(ImageTest, EffectiveAlphaMultipliesGroupsUpToOneThatIgnoresItsParents) {
  GameObject* outer = engine.createObject("Outer");
  GameObject* inner = engine.createObject("Inner", outer);
  object->setParent(inner);
  image->setColor(Color(1, 1, 1, 0.5f));
  outer->addComponent<AlphaGroup>()->setAlpha(0.5f);
  auto* innerGroup = inner->addComponent<AlphaGroup>();
  innerGroup->setAlpha(0.5f);
  // The image's own 0.5 times both groups: 0.5 * 0.5 * 0.5.
  EXPECT_FLOAT_EQ(image->effectiveAlpha(), 0.125f);
  EXPECT_FLOAT_EQ(only().triangles[0].color.a, 0.125f);

  innerGroup->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(image->effectiveAlpha(), 0.25f);
  innerGroup->setEnabled(false);
  // The same number as above by another path: the disabled inner group adds no factor and no
  // longer cuts off its parents, so this is the image's 0.5 times the outer 0.5.
  EXPECT_FLOAT_EQ(image->effectiveAlpha(), 0.25f);

  innerGroup->setEnabled(true);
  innerGroup->setAlpha(0);
  EXPECT_TRUE(collectDrawList(engine).empty()) << "nothing to draw at alpha 0";
}

TEST_F(ImageTest, DrawOrderIsRootsThenChildrenPreOrderActiveOnly) {
  GameObject* child = engine.createObject("Child", object);
  child->addComponent<Image>();
  GameObject* hidden = engine.createObject("Hidden", object);
  hidden->addComponent<Image>();
  hidden->setActive(false);
  GameObject* second = engine.createObject("Second");
  second->addComponent<Image>();
  // Creation order alone would put this root first. Its child has to move behind Second along with
  // it.
  object->setSortingOrder(1);  // drawn after Second

  DrawList list = collectDrawList(engine);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].source, second);
  EXPECT_EQ(list[1].source, object);
  EXPECT_EQ(list[2].source, child);
}

}  // namespace
