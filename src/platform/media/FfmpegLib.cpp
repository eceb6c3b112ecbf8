#include "platform/media/FfmpegLib.h"

#include <dlfcn.h>

#include <mutex>

namespace platform::media {

namespace {

#define PLATFORM_STR2(x) #x
#define PLATFORM_STR(x) PLATFORM_STR2(x)

struct Loaded {
    FfmpegLib lib;
    bool ok = false;
    std::string why;
};

Loaded load() {
    Loaded l;
    // In dependency order; each stays loaded for the rest of the run.
    const char* sonames[] = {
        "libavutil.so." PLATFORM_STR(LIBAVUTIL_VERSION_MAJOR),
        "libswresample.so." PLATFORM_STR(LIBSWRESAMPLE_VERSION_MAJOR),
        "libswscale.so." PLATFORM_STR(LIBSWSCALE_VERSION_MAJOR),
        "libavcodec.so." PLATFORM_STR(LIBAVCODEC_VERSION_MAJOR),
        "libavformat.so." PLATFORM_STR(LIBAVFORMAT_VERSION_MAJOR),
    };
    for (const char* name : sonames) {
        if (!dlopen(name, RTLD_NOW | RTLD_GLOBAL)) {
            const char* err = dlerror();
            l.why = std::string("cannot load ") + name + (err ? std::string(": ") + err : std::string());
            return l;
        }
    }
#define PLATFORM_FFMPEG_LOOKUP(name)                                                   \
    l.lib.name = reinterpret_cast<decltype(&::name)>(dlsym(RTLD_DEFAULT, #name));     \
    if (!l.lib.name) {                                                                 \
        l.why = "the video libraries have no " #name;                                  \
        return l;                                                                      \
    }
    PLATFORM_FFMPEG_FUNCTIONS(PLATFORM_FFMPEG_LOOKUP)
#undef PLATFORM_FFMPEG_LOOKUP
    l.ok = true;
    return l;
}

}  // namespace

const FfmpegLib* ffmpegLib(std::string* why) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = load(); });
    if (!loaded.ok) {
        if (why) *why = loaded.why;
        return nullptr;
    }
    return &loaded.lib;
}

}  // namespace platform::media
