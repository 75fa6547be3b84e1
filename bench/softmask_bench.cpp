// A frame with a soft-masked picture on SDL's software renderer: a
// 1280 x 720 picture under a mask of 1000 x 600 with 40-unit borders,
//   - unmasked, the yardstick;
//   - masked and still, which draws the baked picture made once;
//   - masked and moving one unit a frame, which bakes it again every frame
//     (a carousel page sliding under a mask).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SdlPictureDecoder.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"
#include "game/effects/widgets/RectSoftAlphaMask.h"

namespace {

std::shared_ptr<engine::Sprite> viewSprite() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < s->h; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      Uint8* p = row + x * 4;
      p[0] = static_cast<Uint8>(x), p[1] = static_cast<Uint8>(y), p[2] = 90, p[3] = 255;
    }
  }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->picture = std::make_shared<engine::SdlPicture>(s);
  sprite->region = {0, 0, 1280, 720};
  return sprite;
}

enum class Kind { Unmasked, Still, Moving };

void frame(benchmark::State& state, Kind kind) {
  std::unique_ptr<engine::SdlRenderer> renderer = engine::makeSdlOffscreenRenderer();
  if (!renderer) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  engine::Engine engine;
  engine::GameObject* mask = engine.createObject("Mask");
  mask->setSize({1000, 600});
  mask->setActive(false);
  engine::GameObject* picture = engine.createObject("Picture", mask);
  picture->setSize({1280, 720});
  picture->addComponent<engine::Image>()->setSprite(viewSprite());
  if (kind != Kind::Unmasked) mask->addComponent<game::RectSoftAlphaMask>()->SoftEdge = {40, 40, 40, 40};
  mask->setActive(true);
  engine.step(1.0 / 60);
  float x = 0;
  for (auto _ : state) {
    if (kind == Kind::Moving) picture->setAnchoredPosition({x = x > 50 ? 0 : x + 1, 0});
    engine.step(1.0 / 60);
    renderer->draw(engine::collectDrawList(engine));
  }
}

void BM_PictureUnmasked(benchmark::State& state) { frame(state, Kind::Unmasked); }
void BM_PictureMaskedStill(benchmark::State& state) { frame(state, Kind::Still); }
void BM_PictureMaskedMoving(benchmark::State& state) { frame(state, Kind::Moving); }

BENCHMARK(BM_PictureUnmasked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureMaskedStill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureMaskedMoving)->Unit(benchmark::kMillisecond);

}  // namespace
