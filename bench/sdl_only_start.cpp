// The yardstick of the start-up benchmark: a program that only starts SDL
// as the headless player does (video and audio on their dummy drivers, a
// software renderer on a 1280 x 720 surface, the picture, font and sound
// libraries), draws one frame and quits.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  Mix_Init(0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
  }
  SDL_FreeSurface(surface);
  Mix_Quit();
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return renderer ? 0 : 1;
}
