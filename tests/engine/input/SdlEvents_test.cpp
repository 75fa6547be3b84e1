/*
 * Feeds hand-made SDL events through the pump and checks both ends: a button's click in the
 * engine, and the keys and quit flag that the poll returns. The events go onto SDL's own queue,
 * one poll reads them, and the clicks are counted after the engine step that follows.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlEvents.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

void pushMouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = 0;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void pushKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

// Runs on SDL's dummy video driver: a window without a screen.
TEST(SdlEventPump, MouseBecomesPointerInputInCanvasCoordinates) {
  std::unique_ptr<SdlRenderer> window = makeWindowRenderer("test", 908, 512);
  if (!window) GTEST_SKIP() << "no SDL video";
  SdlRenderer& w = *window;
  EngineConfig config;
  // Moving the pointer hands over ownership but leaves the renderer where it is, so w still refers
  // to it.
  config.renderer = std::move(window);
  Engine engine(std::move(config));

  // 908 x 512 is a little taller than 16:9: thin bars above and below.
  Letterbox box = w.letterbox();
  // The width decides the scale: 720 * 0.709375 = 510.75 of 512 rows, which leaves about 0.6 above
  // and below.
  EXPECT_NEAR(box.scale, 908.0f / 1280.0f, 1e-5);
  EXPECT_GT(box.offset.y, 0);
  Vec2 centre = w.windowToCanvas({454, 256});
  EXPECT_NEAR(centre.x, 640, 0.01);
  EXPECT_NEAR(centre.y, 360, 0.01);

  GameObject* o = engine.createObject("Ok");
  o->addComponent<Image>();
  int clicks = 0;
  o->addComponent<Button>()->onClick.add([&] { ++clicks; });

  SdlEventPump pump(engine.input(), w);
  // Events queued by opening the window are dropped first, or they could mix with the ones counted
  // below.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  pushMouseButton(SDL_MOUSEBUTTONDOWN, 454, 256);
  pushMouseButton(SDL_MOUSEBUTTONUP, 454, 256);
  pushKey(SDLK_SPACE);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  SdlFrameEvents events = pump.poll();
  engine.step(1.0 / 60);

  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(events.quit);
  ASSERT_EQ(events.keys.size(), 1u);
  EXPECT_EQ(events.keys[0].name, "Space");
}

}  // namespace
