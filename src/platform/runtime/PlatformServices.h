#pragma once
// Hooks the platform's per-frame services (HTTP replies, tweens and delayed calls, sound
// completions) and the clip library's timelines into a frame loop; native-extension status
// events and other posted work arrive through the main queue, which the loop drains. Every
// run of the program (window, headless, scripted play) and the test harness go through here,
// so they all advance the same things.
namespace platform::runtime {

class FrameLoop;

void installPlatformServices(FrameLoop& loop);

// The sound device for the length of a run: opened on construction (silent when asked, as
// headless runs are, or when no device opens), shut down on destruction.
class AudioSession {
public:
    explicit AudioSession(bool silent);
    ~AudioSession();
    AudioSession(const AudioSession&) = delete;
    AudioSession& operator=(const AudioSession&) = delete;
};

}  // namespace platform::runtime
