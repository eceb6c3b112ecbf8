/*
 * Ties the shared HTTP, video, tween and sound objects to a frame loop, which then drives them in
 * the order net, media, tween, audio. Services are added by name, so installing twice on one loop
 * replaces them instead of doubling the calls.
 */
#include "platform/runtime/PlatformServices.h"

#include "platform/audio/Mixer.h"
#include "platform/library/MovieClip.h"
#include "platform/media/FfmpegVideo.h"
#include "platform/net/Http.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/tween/TweenManager.h"

namespace platform::runtime {

void installPlatformServices(FrameLoop& loop) {
    loop.setTimelineHook(advanceTimelines);
    auto& services = loop.services();
    services.add("net", serviceorder::Net, [](const FrameTick&) { net::http().poll(); });
    // Paced video plays (headless runs) move on to the frame's game time.
    services.add("media", serviceorder::Media, [](const FrameTick& t) {
        if (media::gameClockPacing()) media::settleDecoders(t.nowMs);
    });
    // Takes the frame's time from the tick, the same value the media service gets.
    services.add("tween", serviceorder::Tween,
                 [](const FrameTick& t) { tweens().update(t.nowMs); });
    services.add("audio", serviceorder::Audio, [](const FrameTick&) { audio::Mixer::instance().update(); });
}

AudioSession::AudioSession(bool silent) {
    audio::MixerOptions o;
    if (silent) o.backend = audio::BackendChoice::Silent;
    audio::Mixer::instance().init(o);
}

// The mixer is one shared instance, so this ends sound for the whole program.
AudioSession::~AudioSession() { audio::Mixer::instance().shutdown(); }

}  // namespace platform::runtime
