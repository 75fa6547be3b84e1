// Drawing one frame at 1280 x 720 on SDL's software renderer (the one
// headless screenshots use, and the desktop player when there is no GPU
// renderer):
//   - a plain SDL program's single SDL_RenderCopy of a full-screen texture,
//     the yardstick of the others;
//   - the shipped title screen, reached from the start-up scene, once its
//     entrance has settled, and its first frame (every picture decoded,
//     every text rendered, every texture made);
//   - a game-scene frame: the shipped game scene with a full-screen view,
//     two portraits (body, face and eye layers each), the talk window with
//     a typed line and the name plate, and the header.
// The view and portraits are drawn here with SDL (the benchmark needs
// their size, not their art): an opaque 1280 x 720 picture and portraits
// of 500 x 620 that are transparent around their figure.
// Run with --benchmark_out to keep the figures; docs/performance.md sets
// them beside each other.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "apps/player/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SdlPictureDecoder.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameComponents.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kFrame = 1.0 / 60.0;

std::filesystem::path shippedAssets() { return std::filesystem::path(ASHWOOD_SOURCE_DIR) / "assets"; }

// ---- pictures made with SDL ------------------------------------------

using Paint = Uint32 (*)(const SDL_PixelFormat*, int x, int y, int w, int h);

SDL_Surface* paintedSurface(int w, int h, Paint paint) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = paint(s->format, x, y, w, h);
  }
  return s;
}

// A room in evening light: a wall gradient over a darker floor.
Uint32 paintView(const SDL_PixelFormat* f, int x, int y, int w, int h) {
  const bool floor = y > h * 2 / 3;
  const int shade = floor ? 60 + 30 * y / h : 120 + 80 * (h - y) / h;
  return SDL_MapRGBA(f, static_cast<Uint8>(shade), static_cast<Uint8>(shade * 3 / 4 + (x * 20) / w),
                     static_cast<Uint8>(shade / 2), 255);
}

// A figure: an opaque head and body on a transparent ground.
Uint32 paintFigure(const SDL_PixelFormat* f, int x, int y, int w, int h) {
  const float cx = static_cast<float>(x - w / 2);
  const float head = std::hypot(cx, static_cast<float>(y - h / 5)) - static_cast<float>(w) / 6;
  const bool body = y > h * 2 / 5 && std::fabs(cx) < static_cast<float>(w) * (0.2f + 0.25f * y / h);
  if (head > 0 && !body) return SDL_MapRGBA(f, 0, 0, 0, 0);
  return SDL_MapRGBA(f, 200, static_cast<Uint8>(150 + y % 40), 130, 255);
}

// A face or eye layer of a figure's size: a small shape where the face is.
Uint32 paintFeature(const SDL_PixelFormat* f, int x, int y, int w, int h) {
  const bool inside = std::abs(x - w / 2) < w / 10 && std::abs(y - h / 5) < h / 30;
  return inside ? SDL_MapRGBA(f, 60, 40, 40, 255) : SDL_MapRGBA(f, 0, 0, 0, 0);
}

std::shared_ptr<engine::Sprite> sprite(int w, int h, Paint paint, const char* name) {
  auto s = std::make_shared<engine::Sprite>();
  s->path = std::string("bench/") + name;
  s->name = name;
  s->picture = std::make_shared<engine::SdlPicture>(paintedSurface(w, h, paint));
  s->region = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  return s;
}

// ---- 1. the yardstick ----------------------------------------------------

void BM_PlainSdlCopy(benchmark::State& state) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_Surface* view = paintedSurface(kWidth, kHeight, paintView);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, view);
  if (!texture) {
    state.SkipWithError("no software renderer");
    return;
  }
  for (auto _ : state) {
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(view);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_PlainSdlCopy)->Unit(benchmark::kMillisecond);

// ---- 2. the title --------------------------------------------------------

// With ASHWOOD_DRAW_BENCH_SHOTS set to a folder, each frame is also saved
// there as a PNG, to look at what was measured.
void saveShot(engine::Renderer* renderer, engine::Engine& engine, const char* name) {
  if (const char* folder = std::getenv("ASHWOOD_DRAW_BENCH_SHOTS")) {
    renderer->capture(engine, std::filesystem::path(folder) / name);
  }
}

void reportFrame(benchmark::State& state, engine::Renderer* renderer) {
  if (auto* sdl = dynamic_cast<engine::SdlRenderer*>(renderer)) {
    state.counters["copies"] = sdl->lastFrame().copies;
    state.counters["fills"] = sdl->lastFrame().fills;
    state.counters["triangles"] = sdl->lastFrame().triangles;
    state.counters["hidden"] = sdl->lastFrame().hidden;
    state.counters["tinted"] = sdl->lastFrame().tinted;
  }
}

// A session on the shipped pack, its title shown and settled: the
// start-up scene hands over to the title within a second; the title's
// entrance (logo, then the button set, then the flash and the floating
// motes) is over four seconds later.
struct TitleSession {
  TitleSession() : session(options(), kFrame) {
    engine::Engine& engine = session.engine();
    for (int i = 0; i < 180 && engine.activeScene().name() != "Title"; ++i) engine.step(kFrame);
    engine.stepFrames(240, kFrame);
  }
  static player::GameOptions options() {
    engine::Log::setQuiet(true);
    player::GameOptions options;
    options.assets = shippedAssets();
    return options;
  }
  engine::Renderer* renderer() {
    engine::Engine& engine = session.engine();
    return engine.activeScene().name() == "Title" ? engine.renderer() : nullptr;
  }
  player::GameSession session;
};

void BM_TitleFrame(benchmark::State& state) {
  TitleSession title;
  engine::Renderer* renderer = title.renderer();
  if (!renderer) {
    state.SkipWithError("the title did not show");
    return;
  }
  engine::Engine& engine = title.session.engine();
  saveShot(renderer, engine, "title.png");
  for (auto _ : state) renderer->render(engine);
  reportFrame(state, renderer);
  engine::Log::setQuiet(false);
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond);

// The title's first frame: every texture made, every text rendered and
// every picture drawn at another size rasterised again, as when the title
// first appears.
void BM_TitleFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto title = std::make_unique<TitleSession>();
    engine::Renderer* renderer = title->renderer();
    if (!renderer) {
      state.SkipWithError("the title did not show");
      break;
    }
    state.ResumeTiming();
    renderer->render(title->session.engine());
    state.PauseTiming();
    title.reset();
    state.ResumeTiming();
  }
  engine::Log::setQuiet(false);
}
BENCHMARK(BM_TitleFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- 3. a game-scene frame -----------------------------------------------

// The shipped game scene as a talk shows it. Only the engine's components
// are registered: the frame is set up here rather than by a stage, so that
// the benchmark needs no story tables and draws exactly this.
class GameFrame {
 public:
  GameFrame() {
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = shippedAssets();
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    game::registerGameComponents(engine_->registry());
    engine_->loadScene("Game");
    engine_->step(kFrame);
    ready_ = engine_->find("Canvas/Background") && show("Canvas/Panel_GameUIlBottom/TalkUI");
    if (!ready_) return;
    placeView();
    placePortrait("chara1");
    placePortrait("chara2");
    setText("Canvas/Panel_GameUIlBottom/TalkUI/TalkWindow/Label",
            "ランプの火がまだ温かい。誰かがついさっきまでここにいたはずだ。\nMara, look at the window.");
    show("Canvas/Panel_GameUIlBottom/TalkUI/NamePlate");
    setText("Canvas/Panel_GameUIlBottom/TalkUI/NamePlate/Name", "マーラ");
    engine_->step(kFrame);
  }
  ~GameFrame() { engine::Log::setQuiet(false); }
  GameFrame(const GameFrame&) = delete;
  GameFrame& operator=(const GameFrame&) = delete;

  bool ready() const { return ready_; }
  engine::Engine& engine() { return *engine_; }

 private:
  bool show(const char* path) {
    engine::GameObject* o = engine_->find(path);
    if (o) o->setActive(true);
    return o != nullptr;
  }
  void setText(const char* path, const std::string& text) {
    engine::GameObject* o = engine_->find(path);
    if (auto* label = o ? o->getComponent<engine::Label>() : nullptr) label->setText(text);
  }
  void placeView() {
    engine::GameObject* background = engine_->find("Canvas/Background");
    engine::GameObject* view = engine_->createObject("bg01", background);
    view->setSize({kWidth, kHeight});
    view->addComponent<engine::Image>()->setSprite(sprite(kWidth, kHeight, paintView, "view"));
  }
  void placePortrait(const std::string& slot) {
    const std::string base = "Canvas/Panel_GameUIlMiddle/Chara/" + slot;
    if (!show(base.c_str())) return;
    const std::pair<const char*, Paint> layers[] = {{"body", paintFigure}, {"face", paintFeature}, {"eye", paintFeature}};
    for (const auto& [layer, paint] : layers) {
      engine::GameObject* o = engine_->find(base + "/" + layer);
      if (auto* image = o ? o->getComponent<engine::Image>() : nullptr) {
        image->setSprite(sprite(500, 620, paint, layer));
      }
    }
  }

  std::unique_ptr<engine::Engine> engine_;
  bool ready_ = false;
};

void BM_GameSceneFrame(benchmark::State& state) {
  GameFrame frame;
  engine::Renderer* renderer = frame.ready() ? frame.engine().renderer() : nullptr;
  if (!renderer) {
    state.SkipWithError("the game scene did not load");
    return;
  }
  saveShot(renderer, frame.engine(), "game.png");
  for (auto _ : state) renderer->render(frame.engine());
  reportFrame(state, renderer);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
