/*
 * Renders small scenes with the SDL renderer and judges them in two ways: by their pixels, and by
 * the counters of the last frame, which tell how things were drawn. The usual path turns a pattern
 * into PNG bytes, a decoded picture and a sprite on an Image; the renderer captures the scene to a
 * file, which is loaded again as RGBA and read at canvas points or compared with another capture.
 * The fixture supplies an engine with its default renderer and a folder for the captures. The
 * tests at the end need no scene: they cover decoding, rasterising SVG in bands and the letterbox
 * arithmetic.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SdlPictureDecoder.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SvgRaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

struct Pixel {
  // Ints, so that a pattern can brace-initialise the channels from int arithmetic; with uint8_t
  // that would be a narrowing error.
  int r, g, b, a;
};

// The pixel at a canvas point of a 1280 x 720 picture (canvas y is up).
Pixel pixelAt(SDL_Surface* rgba, Vec2 canvas) {
  // Row 0 is the top: canvas y 500 is row 719 - 500 = 219. Nothing is clamped, so x must lie in 0
  // to 1279 and y in 0 to 719.
  int x = static_cast<int>(canvas.x), y = 719 - static_cast<int>(canvas.y);
  const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
  const uint8_t* p = row + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr loadRgba(const std::filesystem::path& png) {
  SurfacePtr loaded(IMG_Load(png.string().c_str()));
  if (!loaded) return nullptr;
  // RGBA32 means the byte order r, g, b, a on any machine, which pixelAt and compare rely on. The
  // loaded surface is freed on return, and a file that cannot be loaded has already given null.
  return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// PNG bytes of a picture whose pixels come from `colour(x, y)`, made with
// SDL itself.
template <typename ColourOf>
std::vector<uint8_t> patternPng(int w, int h, ColourOf colour) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      Pixel p = colour(x, y);
      row[x * 4] = static_cast<uint8_t>(p.r);
      row[x * 4 + 1] = static_cast<uint8_t>(p.g);
      row[x * 4 + 2] = static_cast<uint8_t>(p.b);
      row[x * 4 + 3] = static_cast<uint8_t>(p.a);
    }
  }
  // Room for pixels that do not compress at all, plus 4096 bytes for what PNG adds around them: a
  // 3 x 5 picture gets 60 + 4096.
  std::vector<uint8_t> bytes(static_cast<size_t>(w * h * 4 + 4096));
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  IMG_SavePNG_RW(s.get(), rw, 0);
  // The stream's position is the number of bytes written. It has to be asked before the close, and
  // the 0 passed to the save leaves the stream open for that.
  bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  return bytes;
}

// PNG bytes of a w x h picture of one colour.
std::vector<uint8_t> solidPng(int w, int h, int r, int g, int b) {
  return patternPng(w, h, [=](int, int) { return Pixel{r, g, b, 255}; });
}

std::shared_ptr<Sprite> spriteFromPng(const std::vector<uint8_t>& png, const char* name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->picture = makeSdlPictureDecoder()(name, png, "png");
  if (!sprite->picture) return nullptr;
  // The region is the whole picture, measured in its own pixels.
  sprite->region = {0, 0, static_cast<float>(sprite->picture->width()), static_cast<float>(sprite->picture->height())};
  return sprite;
}

class OffscreenTest : public ::testing::Test {
 protected:
  // Builds a path and creates nothing, so the folder has to come from the capture. The process id
  // keeps parallel runs apart.
  std::filesystem::path shot(const char* name) {
    return std::filesystem::temp_directory_path() / ("ashwood-render-" + std::to_string(::getpid())) / name;
  }
  void TearDown() override {
    // The overload with an error code reports a failed removal there instead of throwing out of
    // the clean-up.
    std::error_code ignored;
    std::filesystem::remove_all(shot("x").parent_path(), ignored);
  }
  Engine engine;
};

TEST_F(OffscreenTest, CaptureWritesTheCanvasWithEachImageInItsColour) {
  GameObject* red = engine.createObject("Red");
  red->setSize({200, 100});
  // The position is the centre: the rectangle covers x 200 to 400 and y 450 to 550.
  red->setPosition({300, 500, 0});
  red->addComponent<Image>()->setColor(Color(1, 0, 0));

  // A picture decoded from PNG bytes, tinted half, turned a quarter.
  auto decode = makeSdlPictureDecoder();
  auto png = solidPng(8, 8, 0, 255, 0);
  auto sprite = std::make_shared<Sprite>();
  sprite->picture = decode("green", png, "png");
  ASSERT_NE(sprite->picture, nullptr);
  sprite->region = {0, 0, 8, 8};
  GameObject* green = engine.createObject("Green");
  green->setSize({160, 40});
  green->setPosition({900, 200, 0});
  green->setLocalRotation({0, 0, 90});
  auto* image = green->addComponent<Image>();
  image->setSprite(sprite);
  image->setColor(Color(1, 1, 1, 1));

  // Half transparent white over the red one's right half.
  GameObject* veil = engine.createObject("Veil");
  veil->setSize({100, 100});
  veil->setPosition({350, 500, 0});
  veil->addComponent<Image>()->setColor(Color(1, 1, 1, 0.5f));

  Renderer* renderer = engine.renderer();
  ASSERT_NE(renderer, nullptr);
  std::filesystem::path file = shot("frame.png");
  ASSERT_TRUE(renderer->capture(engine, file));
  SurfacePtr picture = loadRgba(file);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 1280);
  EXPECT_EQ(picture->h, 720);

  // The veil covers x 300 to 400, so x 250 shows plain red and x 380 shows the blend.
  Pixel r = pixelAt(picture.get(), {250, 500});
  EXPECT_EQ(r.r, 255);
  EXPECT_EQ(r.g, 0);
  EXPECT_EQ(r.b, 0);
  // Turned by 90 degrees, the 160 x 40 picture covers y 120 to 280; unturned it would end at y
  // 220.
  Pixel g = pixelAt(picture.get(), {900, 270});  // inside only once rotated
  EXPECT_EQ(g.r, 0);
  EXPECT_GT(g.g, 250);
  Pixel v = pixelAt(picture.get(), {380, 500});
  EXPECT_NEAR(v.r, 255, 3);  // the software blender rounds a little
  // White at alpha 0.5 over red lifts green from 0 to about 128, while red stays at 255.
  EXPECT_NEAR(v.g, 128, 3);
  Pixel empty = pixelAt(picture.get(), {10, 10});
  EXPECT_EQ(empty.r + empty.g + empty.b, 0);
}

TEST_F(OffscreenTest, AFullScreenPictureIsDrawnPixelForPixelWithoutASeam) {
  // Every pixel differs from its neighbours, so a shift anywhere (along the
  // diagonal of two triangles, say) shows.
  auto colour = [](int x, int y) { return Pixel{(x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255, 255}; };
  auto sprite = spriteFromPng(patternPng(1280, 720, colour), "pattern");
  ASSERT_NE(sprite, nullptr);
  GameObject* view = engine.createObject("View");
  view->addComponent<Image>()->setSprite(sprite);
  view->getComponent<Image>()->setNativeSize();

  std::filesystem::path file = shot("seam.png");
  ASSERT_TRUE(engine.renderer()->capture(engine, file));
  SurfacePtr picture = loadRgba(file);
  ASSERT_NE(picture, nullptr);
  // Mismatches are counted and judged once, instead of being reported one by one for up to 921,600
  // pixels.
  int wrong = 0;
  for (int y = 0; y < 720; ++y) {
    const auto* row = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
    for (int x = 0; x < 1280; ++x) {
      Pixel want = colour(x, y);
      const uint8_t* got = row + x * 4;
      if (got[0] != want.r || got[1] != want.g || got[2] != want.b) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
  auto* sdl = dynamic_cast<SdlRenderer*>(engine.renderer());
  ASSERT_NE(sdl, nullptr);
  // One copy and no triangles: the picture was drawn as a whole rectangle, which has no diagonal
  // to show.
  EXPECT_EQ(sdl->lastFrame().copies, 1);
  EXPECT_EQ(sdl->lastFrame().triangles, 0);
}

TEST_F(OffscreenTest, TurnedAndMirroredPicturesShowTheirHalvesWhereTheyBelong) {
  // Left half red, right half blue; the picture is 200 x 100 around (640, 360).
  auto colour = [](int x, int) { return x < 100 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255}; };
  auto sprite = spriteFromPng(patternPng(200, 100, colour), "halves");
  ASSERT_NE(sprite, nullptr);
  GameObject* pic = engine.createObject("Pic");
  pic->setSize({200, 100});
  pic->setPosition({640, 360, 0});
  pic->addComponent<Image>()->setSprite(sprite);
  struct Case {
    float degrees;
    Vec3 scale;
    Vec2 redAt, blueAt;  // canvas points
  };
  // The sample points lie 50 from the centre, in the middle of each half. Mirroring comes before
  // turning: with scale x -1 the red half is at (+50, 0), and 90 degrees counter-clockwise take it
  // to (0, +50), which is canvas y 410.
  const Case cases[] = {
      {0, {1, 1, 1}, {590, 360}, {690, 360}},
      {0, {-1, 1, 1}, {690, 360}, {590, 360}},
      {180, {1, 1, 1}, {690, 360}, {590, 360}},
      {90, {1, 1, 1}, {640, 310}, {640, 410}},  // counter-clockwise: the left half goes down
      {-90, {1, 1, 1}, {640, 410}, {640, 310}},
      {90, {-1, 1, 1}, {640, 410}, {640, 310}},
  };
  auto* sdl = dynamic_cast<SdlRenderer*>(engine.renderer());
  ASSERT_NE(sdl, nullptr);
  for (const Case& c : cases) {
    pic->setLocalRotation({0, 0, c.degrees});
    pic->setLocalScale(c.scale);
    std::filesystem::path file = shot("turned.png");
    ASSERT_TRUE(sdl->capture(engine, file));
    SurfacePtr picture = loadRgba(file);
    ASSERT_NE(picture, nullptr);
    Pixel red = pixelAt(picture.get(), c.redAt), blue = pixelAt(picture.get(), c.blueAt);
    EXPECT_TRUE(red.r > 250 && red.b < 5) << c.degrees << " scale x " << c.scale.x;
    EXPECT_TRUE(blue.b > 250 && blue.r < 5) << c.degrees << " scale x " << c.scale.x;
    // Quarter turns and mirroring must still go out as a single copy.
    EXPECT_EQ(sdl->lastFrame().copies, 1) << c.degrees << " scale x " << c.scale.x;
  }
}

TEST_F(OffscreenTest, WhatAnOpaquePictureHidesAndWhatShowsNothingIsNotDrawn) {
  auto opaque = spriteFromPng(solidPng(64, 64, 0, 255, 0), "opaque");
  auto clear = spriteFromPng(patternPng(64, 64, [](int, int) { return Pixel{255, 255, 255, 0}; }), "clear");
  ASSERT_TRUE(opaque && clear);
  // Objects are drawn in the order they are added here, so Cover lies over Under and below Veil.
  auto add = [&](const char* name, Vec2 size, Vec2 at) {
    GameObject* o = engine.createObject(name);
    o->setSize(size);
    o->setPosition({at.x, at.y, 0});
    return o->addComponent<Image>();
  };
  add("Under", {100, 100}, {640, 360})->setColor(Color(1, 0, 0));        // hidden by Cover
  add("Beside", {100, 100}, {100, 100})->setColor(Color(1, 0, 0));       // not under it
  add("Cover", {400, 400}, {640, 360})->setSprite(opaque);
  add("Nothing", {100, 100}, {900, 100})->setSprite(clear);              // no pixel shows
  add("Veil", {50, 50}, {640, 360})->setColor(Color(0, 0, 1, 0.5f));    // drawn over the cover
  auto* sdl = dynamic_cast<SdlRenderer*>(engine.renderer());
  ASSERT_NE(sdl, nullptr);
  sdl->render(engine);
  // The hidden one is Under, the copy is Cover, and the two fills are Beside and Veil. The object
  // with the clear picture appears in none of these counts.
  EXPECT_EQ(sdl->lastFrame().hidden, 1);
  EXPECT_EQ(sdl->lastFrame().copies, 1);
  EXPECT_EQ(sdl->lastFrame().fills, 2);

  // Half transparent, the cover hides nothing.
  engine.find("Cover")->getComponent<Image>()->setColor(Color(1, 1, 1, 0.5f));
  sdl->render(engine);
  EXPECT_EQ(sdl->lastFrame().hidden, 0);
  // Under is drawn now and joins Beside and Veil.
  EXPECT_EQ(sdl->lastFrame().fills, 3);
}

TEST_F(OffscreenTest, LabelsDrawTheirText) {
  GameObject* text = engine.createObject("Text");
  text->setSize({600, 100});
  text->setPosition({640, 360, 0});
  auto* label = text->addComponent<Label>();
  label->fontSize = 60;
  label->setText("<b>WWWW</b> 日本語");
  label->setColor(Color(1, 1, 0));

  std::filesystem::path file = shot("text.png");
  ASSERT_TRUE(engine.renderer()->capture(engine, file));
  SurfacePtr picture = loadRgba(file);
  ASSERT_NE(picture, nullptr);
  // The loops cover the label's own box, 600 x 100 around (640, 360). Pixels must be close to pure
  // yellow, so glyph edges that are blended well into the black ground do not count.
  int yellow = 0;
  for (int y = 310; y < 410; ++y) {
    for (int x = 340; x < 940; ++x) {
      Pixel p = pixelAt(picture.get(), {static_cast<float>(x), static_cast<float>(y)});
      if (p.r > 200 && p.g > 200 && p.b < 60) ++yellow;
    }
  }
  EXPECT_GT(yellow, 1000);
}

TEST_F(OffscreenTest, AWindowCapturesAtCanvasSizeWhateverItsOwnSize) {
  std::unique_ptr<SdlRenderer> window = makeWindowRenderer("capture", 640, 480);
  if (!window) GTEST_SKIP() << "no SDL video";
  GameObject* blue = engine.createObject("Blue");
  blue->setPosition({1200, 40, 0});
  blue->addComponent<Image>()->setColor(Color(0, 0, 1));
  window->render(engine);
  std::filesystem::path file = shot("window.png");
  ASSERT_TRUE(window->capture(engine, file));
  SurfacePtr picture = loadRgba(file);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 1280);
  EXPECT_EQ(picture->h, 720);
  // In a picture of the window's own 640 x 480 this point would lie outside.
  Pixel b = pixelAt(picture.get(), {1200, 40});
  EXPECT_EQ(b.b, 255);
  EXPECT_EQ(b.r, 0);
}

// How two captures of the same scene differ: the largest difference of a
// colour channel, and how many pixels differ by more than `tolerance`.
struct Difference {
  int largest = 0;
  int beyond = 0;
};

// Both surfaces must be RGBA32, and b at least as large as a, whose size sets the loops. Alpha is
// left out. A pixel is judged by its worst channel: differences of 1, 4 and 2 with tolerance 3
// give a most of 4 and add one to beyond.
Difference compare(SDL_Surface* a, SDL_Surface* b, int tolerance) {
  Difference d;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
    const auto* rb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; x += 4) {
      int most = 0;
      for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(ra[x + c] - rb[x + c]));
      d.largest = std::max(d.largest, most);
      if (most > tolerance) ++d.beyond;
    }
  }
  return d;
}

TEST_F(OffscreenTest, AnOutlinedTextIsOneCopyThatLooksAsItsNineCopiesBlendedOneByOne) {
  GameObject* ground = engine.createObject("Ground");
  ground->setSize({1280, 720});
  ground->setPosition({640, 360, 0});
  ground->addComponent<Image>()->setColor(Color(0.35f, 0.5f, 0.4f));
  // The edge colour is translucent, so overlapping copies build up: two at alpha 0.7 cover 1 - 0.3
  // * 0.3 = 0.91 of the ground. The single copy has to reproduce that.
  const Color ink(0.95f, 0.9f, 0.75f), edge(0.1f, 0.05f, 0.2f, 0.7f);
  const Vec2 at{640.3f, 360.6f};  // off the pixel grid: the copies round their places
  auto text = [&](const char* name, Vec2 position, Color colour) {
    GameObject* o = engine.createObject(name);
    o->setSize({900, 120});
    o->setPosition({position.x, position.y, 0});
    auto* label = o->addComponent<Label>();
    label->fontSize = 64;
    label->bold = true;
    label->setText("Ashen 灰の家");
    label->setColor(colour);
    return label;
  };

  // The outline as a label draws it...
  Label* outlined = text("Outlined", at, ink);
  outlined->setOutline(edge, {3, 2});
  auto* sdl = dynamic_cast<SdlRenderer*>(engine.renderer());
  ASSERT_NE(sdl, nullptr);
  ASSERT_TRUE(sdl->capture(engine, shot("outlined.png")));
  EXPECT_EQ(sdl->lastFrame().copies, 1) << "the text and its outline are one copy";
  EXPECT_EQ(sdl->lastFrame().tinted, 0) << "the text is rendered in its colour";

  // ... and as eight labels in the outline colour under a plain one.
  outlined->gameObject().setActive(false);
  // The outlined label is inactive by now, so it does not mix into this capture. The plain label
  // is added last to lie on top of the eight shifted ones, which makes nine copies.
  for (Vec2 shift : TextOutline{edge, {3, 2}}.shifts()) text("Copy", at + shift, edge);
  text("Plain", at, ink);
  ASSERT_TRUE(sdl->capture(engine, shot("copies.png")));
  EXPECT_EQ(sdl->lastFrame().copies, 9);

  SurfacePtr one = loadRgba(shot("outlined.png")), nine = loadRgba(shot("copies.png"));
  ASSERT_TRUE(one && nine);
  Difference d = compare(one.get(), nine.get(), 3);
  // Nine roundings to 8 bits against one: a few levels at the edges (here
  // up to 4, on some twenty of the 6,000 edge pixels).
  EXPECT_LE(d.largest, 8);
  EXPECT_LE(d.beyond, 200);
  int inked = 0;  // the text is there at all
  for (int y = 300; y < 420; ++y) {
    for (int x = 200; x < 1080; ++x) {
      Pixel p = pixelAt(one.get(), {static_cast<float>(x), static_cast<float>(y)});
      // The ink is about (242, 230, 191), just above these thresholds, while ground and outline
      // are darker. Two captures that both lacked the text would also agree, so its presence is
      // checked separately.
      inked += p.r > 230 && p.g > 220 && p.b > 180;
    }
  }
  EXPECT_GT(inked, 2000);
}

TEST_F(OffscreenTest, ASteadyTintIsBakedOnceAndLooksAsTheTintedCopy) {
  GameObject* ground = engine.createObject("Ground");
  ground->setSize({1280, 720});
  ground->setPosition({640, 360, 0});
  ground->addComponent<Image>()->setColor(Color(0.2f, 0.3f, 0.6f));
  // Alpha varies across the picture too, so the comparison covers the blending with the ground as
  // well as the colours.
  auto colour = [](int x, int y) { return Pixel{(x * 9) & 255, (y * 7) & 255, 200, (x * 4 + y) & 255}; };
  auto sprite = spriteFromPng(patternPng(64, 64, colour), "pattern");
  ASSERT_NE(sprite, nullptr);
  GameObject* pic = engine.createObject("Pic");
  pic->setSize({64, 64});
  pic->setPosition({300, 300, 0});
  auto* image = pic->addComponent<Image>();
  image->setSprite(sprite);
  image->setColor(Color(1, 0.6f, 0.3f, 0.7f));
  auto* sdl = dynamic_cast<SdlRenderer*>(engine.renderer());
  ASSERT_NE(sdl, nullptr);

  // A capture and a render each count as a frame, and their order matters: the tint is first seen
  // here, baked by the second frame, and captured in its baked form by the third.
  ASSERT_TRUE(sdl->capture(engine, shot("tinted.png")));
  EXPECT_EQ(sdl->lastFrame().tinted, 1) << "a tint first seen is drawn as a modulation";
  sdl->render(engine);
  EXPECT_EQ(sdl->lastFrame().tinted, 0) << "the same tint a frame later is baked";
  ASSERT_TRUE(sdl->capture(engine, shot("baked.png")));
  EXPECT_EQ(sdl->lastFrame().tinted, 0);
  SurfacePtr tinted = loadRgba(shot("tinted.png")), baked = loadRgba(shot("baked.png"));
  ASSERT_TRUE(tinted && baked);
  Difference d = compare(tinted.get(), baked.get(), 2);
  EXPECT_LE(d.largest, 2);

  // A fade changes the alpha every frame: it stays a modulation.
  for (int frame = 0; frame < 5; ++frame) {
    // Alpha runs 0.2, 0.3 and so on up to 0.6, so no frame repeats the tint of the one before it.
    image->setColor(Color(1, 1, 1, 0.2f + 0.1f * static_cast<float>(frame)));
    sdl->render(engine);
    EXPECT_EQ(sdl->lastFrame().tinted, 1) << "frame " << frame;
  }
}

TEST_F(OffscreenTest, AnSvgDrawnAtAnotherSizeIsRasterisedAtThatSizeOnceItHolds) {
  // Circles with soft edges: scaling pixels would show on their rims.
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">)"
      R"(<circle cx="100" cy="100" r="90" fill="#e0c080"/><circle cx="100" cy="100" r="40" fill="#302040"/></svg>)";
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(svg.data()), svg.size());
  auto sprite = std::make_shared<Sprite>();
  sprite->picture = makeSdlPictureDecoder()("rings", bytes, "svg");
  ASSERT_NE(sprite->picture, nullptr);
  sprite->region = {0, 0, 200, 200};
  GameObject* pic = engine.createObject("Rings");
  pic->setSize({100, 100});
  pic->setPosition({640, 360, 0});  // its top-left at output pixel (590, 310)
  pic->addComponent<Image>()->setSprite(sprite);
  auto* sdl = dynamic_cast<SdlRenderer*>(engine.renderer());
  ASSERT_NE(sdl, nullptr);

  ASSERT_TRUE(sdl->capture(engine, shot("rings.png")));
  // At its first appearance the picture is rasterised at once for the drawn size, without waiting
  // for a second frame.
  EXPECT_EQ(sdl->resizedRasters(), 1);
  SurfacePtr drawn = loadRgba(shot("rings.png"));
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  // The reference is SDL_image's own raster at 100 x 100. The inner temporary lives to the end of
  // the statement, so the conversion still has its source, which is freed afterwards.
  SurfacePtr wanted(SDL_ConvertSurfaceFormat(SurfacePtr(IMG_LoadSizedSVG_RW(rw, 100, 100)).get(), SDL_PIXELFORMAT_RGBA32, 0));
  SDL_RWclose(rw);
  ASSERT_TRUE(drawn && wanted);
  int wrong = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const uint8_t* w = static_cast<const uint8_t*>(wanted->pixels) + y * wanted->pitch + x * 4;
      const uint8_t* g = static_cast<const uint8_t*>(drawn->pixels) + (310 + y) * drawn->pitch + (590 + x) * 4;
      // The reference holds colour and alpha apart, so its colour is first scaled as if blended
      // over black: 224 at alpha 128 becomes 224 * 128 / 255 = 112. The sum counts channels, not
      // pixels.
      for (int c = 0; c < 3; ++c) wrong += std::abs(g[c] - w[c] * w[3] / 255) > 2;  // over black
    }
  }
  EXPECT_EQ(wrong, 0);

  // While the size moves every frame, its own pixels are scaled; once it
  // holds for two frames, it is rasterised at that size.
  for (int frame = 1; frame <= 6; ++frame) {
    // The sides are 104, 108 and so on up to 124, a new one in each frame.
    const float side = 100.0f + 4.0f * static_cast<float>(frame);
    pic->setSize({side, side});
    sdl->render(engine);
  }
  EXPECT_EQ(sdl->resizedRasters(), 1);
  // Side 124 is drawn for the second frame in a row, and that triggers the new raster.
  sdl->render(engine);
  EXPECT_EQ(sdl->resizedRasters(), 2);
  EXPECT_EQ(sdl->lastFrame().copies, 1);
  sdl->render(engine);
  EXPECT_EQ(sdl->resizedRasters(), 2) << "made once";
}

TEST(PictureDecoder, DecodesPngAndSvgAndRefusesGarbage) {
  auto decode = makeSdlPictureDecoder();
  auto png = decode("p", solidPng(3, 5, 1, 2, 3), "png");
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width(), 3);
  EXPECT_EQ(png->height(), 5);

  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#0000ff"/></svg>)";
  // The type is given in capitals here and in small letters elsewhere; both must be accepted.
  auto vector = decode("v", std::span(reinterpret_cast<const uint8_t*>(svg.data()), svg.size()), "SVG");
  ASSERT_NE(vector, nullptr);
  EXPECT_EQ(vector->width(), 40);
  auto* surface = dynamic_cast<SdlPicture*>(vector.get())->surface();
  EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_RGBA32);
  EXPECT_EQ(static_cast<const uint8_t*>(surface->pixels)[2], 255);  // blue

  const uint8_t junk[] = {1, 2, 3, 4};
  // Keeps messages about the bad bytes out of the test's output; logging is switched back on for
  // later tests.
  Log::setQuiet(true);
  EXPECT_EQ(decode("junk", junk, "png"), nullptr);
  Log::setQuiet(false);
}

TEST(SvgRaster, ALargePictureRasterisedInBandsLooksAsInOnePiece) {
  // A shipped full-screen view: gradients, curves and slanted edges that
  // cross the bands' borders.
  std::ifstream in(std::filesystem::path(ASHWOOD_SOURCE_DIR) / "assets/Title/title_bg1.svg", std::ios::binary);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened reads as an empty string, which stops the test here.
  ASSERT_FALSE(svg.empty());
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(svg.data()), svg.size());
  struct Size {
    int w, h;
  };
  // A size of 0 x 0 asks for the picture's own size.
  for (Size size : {Size{0, 0}, Size{1000, 1000}, Size{1920, 1080}}) {
    // With a single band there would be no borders to compare, so each size has to give more than
    // one.
    EXPECT_GT(svgBands(bytes, size.w, size.h), 1) << size.w;
    SurfacePtr banded(rasteriseSvg(bytes, size.w, size.h)), whole(rasteriseSvgWhole(bytes, size.w, size.h));
    ASSERT_TRUE(banded && whole) << size.w;
    ASSERT_EQ(banded->w, whole->w) << size.w;
    ASSERT_EQ(banded->h, whole->h) << size.w;
    Difference d = compare(banded.get(), whole.get(), 2);
    // The bands reach their edges from other starting rows, so the last bit
    // of a coordinate can differ: at its own size a few levels on some
    // anti-aliased edge pixels; scaled, an edge lying exactly on one of the
    // rasteriser's five sample rows of a pixel may fall on either side of
    // it (a fifth of the pixel's coverage at most).
    const bool ownSize = size.w == 0;
    // 51 is a fifth of 255, the weight of one sample row out of five.
    EXPECT_LE(d.largest, ownSize ? 8 : 51) << size.w;
    // At 1920 x 1080, fewer than 2,073,600 / 200 = 10,368 pixels may differ by more than 2.
    EXPECT_LT(d.beyond, banded->w * banded->h / (ownSize ? 1000 : 200)) << size.w;
  }
}

TEST(Letterbox, FitsTheCanvasWithBarsAndMapsBothWays) {
  // The height decides: 1280 * 400 / 720 is about 711 wide, which leaves bars of about 144 on
  // either side.
  Letterbox wide = Letterbox::fit({1000, 400});  // bars left and right
  EXPECT_FLOAT_EQ(wide.scale, 400.0f / 720.0f);
  EXPECT_NEAR(wide.offset.x, (1000 - 1280 * wide.scale) / 2, 1e-3);
  EXPECT_NEAR(wide.offset.y, 0, 1e-3);
  // The width decides: the picture is 510.75 high, which leaves bars of about 245.
  Letterbox tall = Letterbox::fit({908, 1000});  // bars above and below
  EXPECT_NEAR(tall.offset.x, 0, 1e-3);
  EXPECT_GT(tall.offset.y, 0);

  for (const Letterbox& box : {wide, tall, Letterbox::fit({908, 512})}) {
    // Canvas y points up and output y down, so canvas (0, 720) is the top-left corner and must
    // land exactly where the bars end.
    EXPECT_NEAR(box.canvasToOutput({0, 720}).x, box.offset.x, 1e-3);  // top-left
    EXPECT_NEAR(box.canvasToOutput({0, 720}).y, box.offset.y, 1e-3);
    Vec2 back = box.outputToCanvas(box.canvasToOutput({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
  }
}

}  // namespace
