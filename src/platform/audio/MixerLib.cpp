#include "platform/audio/MixerLib.h"

#include <SDL_loadso.h>

#include "platform/core/LoadOnce.h"

namespace platform::audio {

namespace {

Result<MixerLib> load() {
    MixerLib lib;
    // The soname of every SDL2_mixer 2.x.
    const char* name = "libSDL2_mixer-2.0.so.0";
    void* so = SDL_LoadObject(name);  // stays loaded for the rest of the run
    if (!so) return fail(std::string("cannot load ") + name + ": " + SDL_GetError());
#define PLATFORM_MIXER_LOOKUP(lookup)                                                        \
    lib.lookup = reinterpret_cast<decltype(&::lookup)>(SDL_LoadFunction(so, #lookup));     \
    if (!lib.lookup) return fail(std::string("the sound library has no ") + #lookup);
    PLATFORM_MIXER_FUNCTIONS(PLATFORM_MIXER_LOOKUP)
#undef PLATFORM_MIXER_LOOKUP
    return lib;
}

}  // namespace

const MixerLib* mixerLib(std::string* why) { return loadedOnce<MixerLib, load>(why); }

}  // namespace platform::audio
