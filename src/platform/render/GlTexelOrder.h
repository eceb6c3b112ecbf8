#pragma once
// Lets a software GL keep a texture's texels in the order the window's pixels are in.
//
// SDL's GL renderer asks for 32-bit textures as sized RGBA8. Mesa's software rasteriser then
// stores them R,G,B,A and converts every texel it reads for a B,G,R,A window, and it has no
// copy or blend fast path for them. Asked for as unsized RGBA with B,G,R,A pixels, the same
// texture is stored B,G,R,A: the same eight bits a channel, drawn at about two thirds of the
// processor time (a filtered, blended window of it: 24 ms against 39 on one thread).

#include <SDL.h>

namespace platform::render {

// Re-lays an ARGB8888 texture of SDL's "opengl" renderer in the window's texel order. Its
// pixels are undefined afterwards, so call it right after SDL_CreateTexture. Does nothing for
// other renderers and formats; returns whether the texture was re-laid.
bool useWindowTexelOrder(SDL_Renderer* renderer, SDL_Texture* texture);

// The GL internal format `texture` is stored in (0 off SDL's GL renderer). For tests.
int glInternalFormat(SDL_Renderer* renderer, SDL_Texture* texture);

}  // namespace platform::render
