#include "platform/audio/MixerLib.h"

#include <SDL_loadso.h>

#include <mutex>

namespace platform::audio {

namespace {

struct Loaded {
    MixerLib lib;
    bool ok = false;
    std::string why;
};

Loaded load() {
    Loaded l;
    // The soname of every SDL2_mixer 2.x.
    const char* name = "libSDL2_mixer-2.0.so.0";
    void* so = SDL_LoadObject(name);  // stays loaded for the rest of the run
    if (!so) {
        l.why = std::string("cannot load ") + name + ": " + SDL_GetError();
        return l;
    }
#define PLATFORM_MIXER_LOOKUP(lookup)                                                        \
    l.lib.lookup = reinterpret_cast<decltype(&::lookup)>(SDL_LoadFunction(so, #lookup));   \
    if (!l.lib.lookup) {                                                                     \
        l.why = std::string("the sound library has no ") + #lookup;                          \
        return l;                                                                            \
    }
    PLATFORM_MIXER_FUNCTIONS(PLATFORM_MIXER_LOOKUP)
#undef PLATFORM_MIXER_LOOKUP
    l.ok = true;
    return l;
}

}  // namespace

const MixerLib* mixerLib(std::string* why) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = load(); });
    if (!loaded.ok) {
        if (why) *why = loaded.why;
        return nullptr;
    }
    return &loaded.lib;
}

}  // namespace platform::audio
