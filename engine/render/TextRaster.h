#pragma once
// A run of text rendered once into an RGBA32 surface in its own colour,
// with its outline (if any) drawn into the same pixels under it: the
// outline's eight shifted copies in the outline colour, then the text on
// top, composited as blending them one by one onto the screen would. The
// whole then needs no colour modulation, and one copy draws what used to
// take nine tinted ones.
#include <array>
#include <string>

#include "engine/render/TintVariants.h"

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

struct OutlinePixels {
  Tint colour;                                // with the outline's own alpha
  std::array<std::array<int, 2>, 8> shifts{};  // in the run's pixels, y down
  bool operator==(const OutlinePixels&) const = default;
};

struct TextPixels {
  SDL_Surface* surface = nullptr;  // owned by the caller; null when nothing renders
  int padLeft = 0;                 // where the text's own top-left lies in it
  int padTop = 0;
};

// `colour` is the text's (its alpha is ignored: the run's alpha is drawn
// as a modulation of the whole).
TextPixels renderTextPixels(_TTF_Font* font, const std::string& text, Tint colour, const OutlinePixels* outline);

}  // namespace engine
