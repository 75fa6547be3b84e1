#pragma once
// Decoded pictures are kept on the CPU side in one pixel format, RGBA32,
// whatever the file held.
struct SDL_Surface;

namespace engine {

// Takes `decoded` over: returns it when it is RGBA32 already, otherwise a
// converted copy (the original is freed). Null when `decoded` is null or
// the conversion fails (SDL_GetError tells why).
SDL_Surface* toRgba(SDL_Surface* decoded);

}  // namespace engine
