#pragma once
// SDL_mixer, loaded when the sound device is first opened rather than with the program: it
// brings its decoders' libraries with it, whose linking would otherwise lengthen every
// start-up (and every library opened after it, such as the GL driver), while the device
// opens only after the first frame. The functions the back-end uses are looked up once.
#include <SDL_mixer.h>

#include <string>

namespace platform::audio {

#define PLATFORM_MIXER_FUNCTIONS(X)                                                              \
    X(Mix_AllocateChannels) X(Mix_ChannelFinished) X(Mix_CloseAudio) X(Mix_FreeChunk)           \
    X(Mix_HaltChannel) X(Mix_HookMusic) X(Mix_Init) X(Mix_LoadWAV) X(Mix_OpenAudioDevice)       \
    X(Mix_Pause) X(Mix_PlayChannel) X(Mix_QuerySpec) X(Mix_QuickLoad_RAW) X(Mix_Quit)          \
    X(Mix_Resume) X(Mix_Volume)

struct MixerLib {
#define PLATFORM_MIXER_POINTER(name) decltype(&::name) name = nullptr;
    PLATFORM_MIXER_FUNCTIONS(PLATFORM_MIXER_POINTER)
#undef PLATFORM_MIXER_POINTER
};

// The functions, loaded on the first call; nullptr when the library or a function is
// missing, with the reason in `why`.
const MixerLib* mixerLib(std::string* why = nullptr);

}  // namespace platform::audio
