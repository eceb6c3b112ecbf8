/*
 * Opens the shared video libraries at run time and fills an FfmpegLib with the address of each
 * function in PLATFORM_FFMPEG_FUNCTIONS. load() stops at the first library or symbol that fails,
 * and ffmpegLib() runs it through loadedOnce.
 */
#include "platform/media/FfmpegLib.h"

#include <dlfcn.h>

#include "platform/core/LoadOnce.h"

namespace platform::media {

namespace {

// Two steps, so that a version macro is expanded to its number before # quotes it.
#define PLATFORM_STR2(x) #x
#define PLATFORM_STR(x) PLATFORM_STR2(x)

Result<FfmpegLib> load() {
    FfmpegLib lib;
    // In dependency order; each stays loaded for the rest of the run.
    const char* sonames[] = {
        "libavutil.so." PLATFORM_STR(LIBAVUTIL_VERSION_MAJOR),
        "libswresample.so." PLATFORM_STR(LIBSWRESAMPLE_VERSION_MAJOR),
        "libswscale.so." PLATFORM_STR(LIBSWSCALE_VERSION_MAJOR),
        "libavcodec.so." PLATFORM_STR(LIBAVCODEC_VERSION_MAJOR),
        "libavformat.so." PLATFORM_STR(LIBAVFORMAT_VERSION_MAJOR),
    };
    for (const char* name : sonames) {
        // RTLD_GLOBAL puts the symbols where the dlsym(RTLD_DEFAULT) lookups below search for
        // them.
        if (!dlopen(name, RTLD_NOW | RTLD_GLOBAL)) {
            const char* err = dlerror();
            return fail(std::string("cannot load ") + name + (err ? std::string(": ") + err : std::string()));
        }
    }
#define PLATFORM_FFMPEG_LOOKUP(name)                                                   \
    lib.name = reinterpret_cast<decltype(&::name)>(dlsym(RTLD_DEFAULT, #name));       \
    if (!lib.name) return fail("the video libraries have no " #name);
    PLATFORM_FFMPEG_FUNCTIONS(PLATFORM_FFMPEG_LOOKUP)
#undef PLATFORM_FFMPEG_LOOKUP
    return lib;
}

}  // namespace

const FfmpegLib* ffmpegLib(std::string* why) { return loadedOnce<FfmpegLib, load>(why); }

}  // namespace platform::media
