/*
 * Plays sounds through SDL_mixer, and only times those that cannot be decoded or started, using a
 * silent fallback. Each start gets its own play id, kept in the channel's slot for the frame loop
 * and in sounding_ for the finish callback. That callback just queues the channel and id;
 * takeFinished() later drops the reports that no longer match the slot. A stream goes another way,
 * pulled by the music hook on the device's thread. open() is the way in, and close() undoes it
 * once.
 */
#include "platform/audio/SdlBackend.h"

#include "platform/audio/MixerLib.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace platform::audio {

// SDL_mixer's finish callback carries no user pointer, so it finds its object here; this is also
// why open() refuses a second back-end while one is active.
std::atomic<SdlBackend*> SdlBackend::active_{nullptr};

namespace {

// SDL_mixer's functions: called only by a back-end that open() made, once they were loaded.
const MixerLib& mix() { return *mixerLib(); }

// SDL_mixer's full volume is 128, so 0.5 gives 64; NaN and negative values give 0.
int mixVolume(double v) {
    if (!(v > 0)) return 0;
    return static_cast<int>(std::lround(std::min(v, 1.0) * MIX_MAX_VOLUME));
}

bool isNullDriver(const char* driver) {
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0);
}

}  // namespace

// Every failure undoes the steps that had succeeded before it, since no object exists yet whose
// close() could do so.
std::unique_ptr<SdlBackend> SdlBackend::open(const SdlOpenOptions& options, std::string& why) {
    if (active_.load() != nullptr) {
        why = "the sound device is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!options.allowNullDriver && isNullDriver(driver)) {
        why = std::string("the audio driver \"") + driver + "\" plays nothing";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (!mixerLib(&why)) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix().Mix_Init(MIX_INIT_OGG);
    if (mix().Mix_OpenAudioDevice(options.frequency, AUDIO_S16SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        why = std::string("cannot open the sound device: ") + Mix_GetError();
        mix().Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device may open at another rate than requested, so the real one is read back; start()
    // turns offsets into bytes with it. For 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes.
    int frequency = 0;
    Uint16 format = 0;
    int outChannels = 0;
    mix().Mix_QuerySpec(&frequency, &format, &outChannels);
    const int bytesPerFrame = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * outChannels);
    const int channels = mix().Mix_AllocateChannels(std::max(options.channels, 1));

    std::unique_ptr<SdlBackend> b(
        new SdlBackend(channels, driver ? driver : "sdl", frequency, bytesPerFrame));
    // Set before the callback is registered, because the callback ignores a finish while active_
    // is null.
    active_.store(b.get());
    mix().Mix_ChannelFinished(&SdlBackend::onChannelFinished);
    log::info("sound: " + b->driver_ + " at " + std::to_string(frequency) + " Hz, " +
              std::to_string(channels) + " channels");
    return b;
}

SdlBackend::SdlBackend(int channels, std::string driver, int frequency, int bytesPerFrame)
    : channels_(channels),
      driver_(std::move(driver)),
      frequency_(frequency),
      bytesPerFrame_(bytesPerFrame),
      slots_(static_cast<std::size_t>(channels)),
      sounding_(new std::atomic<std::uint64_t>[static_cast<std::size_t>(channels)]),
      fallback_(channels) {
    for (int i = 0; i < channels; ++i) sounding_[static_cast<std::size_t>(i)].store(0);
}

SdlBackend::~SdlBackend() { close(); }

// Runs on the device's thread when a sound ends by itself, and inside Mix_HaltChannel when one is
// stopped. SDL_mixer must not be called from here, so it only notes the channel and the play id
// for the frame loop.
void SdlBackend::onChannelFinished(int channel) {
    SdlBackend* self = active_.load();
    if (!self || channel < 0 || channel >= self->channels_) return;
    const std::uint64_t play = self->sounding_[static_cast<std::size_t>(channel)].load();
    if (play == 0) return;
    std::lock_guard lock(self->finishedMutex_);
    self->finished_.emplace_back(channel, play);
}

void SdlBackend::finishLater(int channel, std::uint64_t play) {
    std::lock_guard lock(finishedMutex_);
    finished_.emplace_back(channel, play);
}

// Each file is decoded once and kept until close(), as views and running channels use its samples.
// Failures are remembered too, so a broken file is not tried again on every play.
Mix_Chunk* SdlBackend::chunkFor(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    if (broken_.count(path)) return nullptr;
    std::error_code ec;
    Mix_Chunk* chunk = std::filesystem::is_regular_file(path, ec) ? mix().Mix_LoadWAV(path.c_str()) : nullptr;
    if (!chunk) {
        broken_.insert(path);
        const std::string why = ec || !std::filesystem::exists(path, ec) ? "no such file" : Mix_GetError();
        log::warnOnce("audio.load:" + path,
                      "sound: cannot decode " + path + " (" + why + "); it plays silently");
        return nullptr;
    }
    chunks_.emplace(path, chunk);
    return chunk;
}

void SdlBackend::releaseView(int channel) {
    Slot& s = slots_[static_cast<std::size_t>(channel)];
    if (s.view) {
        mix().Mix_FreeChunk(s.view);  // a view does not own its samples
        s.view = nullptr;
    }
}

void SdlBackend::start(const BackendPlay& play) {
    if (!open_ || play.channel < 0 || play.channel >= channels_) return;
    const int ch = play.channel;
    releaseView(ch);
    Slot& s = slots_[static_cast<std::size_t>(ch)];
    const std::uint64_t id = nextPlay_++;
    s.play = id;
    s.timed = false;

    Mix_Chunk* base = chunkFor(play.path);
    Mix_Chunk* chunk = base;
    if (base && play.offsetMs > 0) {
        // Rounding down to whole frames before multiplying keeps left and right in step: at 44100
        // Hz, 0.5 ms is 22.05 frames, so 22 frames or 88 bytes are skipped.
        const auto frames = static_cast<Uint32>(play.offsetMs * frequency_ / 1000.0);
        const Uint32 skip = frames * static_cast<Uint32>(bytesPerFrame_);
        if (skip >= base->alen) {
            finishLater(ch, id);  // nothing left to play
            return;
        }
        // The view covers just the rest of the sound, so SDL_mixer's own looping restarts at the
        // offset and not at the beginning.
        s.view = mix().Mix_QuickLoad_RAW(base->abuf + skip, base->alen - skip);
        chunk = s.view;
    }
    if (chunk) {
        // Stored before playing starts, since a very short sound may finish on the device's thread
        // before the call below returns.
        sounding_[static_cast<std::size_t>(ch)].store(id);
        mix().Mix_Volume(ch, mixVolume(play.volume));
        // SDL_mixer counts the repeats after the first pass: 1 becomes 0, 3 becomes 2, and 0
        // becomes -1, which is endless.
        if (mix().Mix_PlayChannel(ch, chunk, play.loops <= 0 ? -1 : play.loops - 1) == ch) {
            if (paused_) mix().Mix_Pause(ch);
            return;
        }
        sounding_[static_cast<std::size_t>(ch)].store(0);
        log::warnOnce("audio.play:" + play.path,
                      "sound: cannot play " + play.path + " (" + Mix_GetError() + ")");
        releaseView(ch);
    }
    // The fallback times the play by its manifest length, so its completion still arrives although
    // nothing is heard.
    s.timed = true;
    fallback_.start(play);
}

void SdlBackend::setVolume(int channel, double volume) {
    if (!open_ || channel < 0 || channel >= channels_) return;
    if (!slots_[static_cast<std::size_t>(channel)].timed) mix().Mix_Volume(channel, mixVolume(volume));
}

void SdlBackend::stop(int channel) {
    if (!open_ || channel < 0 || channel >= channels_) return;
    Slot& s = slots_[static_cast<std::size_t>(channel)];
    // Cleared before halting, so the report that the halt queues is dropped later. If play 7 is
    // stopped and play 8 starts on the same channel, takeFinished() compares the queued 7 with 8
    // and skips it.
    s.play = 0;
    if (s.timed) {
        fallback_.stop(channel);
        s.timed = false;
    } else {
        mix().Mix_HaltChannel(channel);  // reports the finish at once, for a play no one waits on
    }
    sounding_[static_cast<std::size_t>(channel)].store(0);
    releaseView(channel);
}

void SdlBackend::setStream(std::shared_ptr<PcmStream> stream) {
    if (!open_) return;
    const bool hook = stream != nullptr;
    {
        std::lock_guard lock(streamMutex_);
        stream_ = std::move(stream);
    }
    // Called with streamMutex_ released: SDL_mixer takes its audio lock here, and onMixStream
    // takes streamMutex_ while that lock is held, so holding both in the other order could
    // deadlock.
    mix().Mix_HookMusic(hook ? &SdlBackend::onMixStream : nullptr, hook ? this : nullptr);
}

void SdlBackend::setStreamVolume(double volume) {
    streamGain_.store(static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * 256)));
}

void SdlBackend::onMixStream(void* self, unsigned char* out, int len) {
    auto* b = static_cast<SdlBackend*>(self);
    std::memset(out, 0, static_cast<std::size_t>(len));
    // Returning before the read leaves the stream's samples buffered, so it goes on where it
    // stopped; the zeroed buffer is heard as silence.
    if (b->streamHeld_.load()) return;
    std::lock_guard lock(b->streamMutex_);
    if (!b->stream_ || b->bytesPerFrame_ != 4) return;  // 16-bit stereo only
    const std::size_t frames = static_cast<std::size_t>(len) / 4;
    auto* samples = reinterpret_cast<int16_t*>(out);
    b->stream_->read(samples, frames);
    const int gain = b->streamGain_.load();
    if (gain != 256) {
        for (std::size_t i = 0; i < frames * 2; ++i) samples[i] = static_cast<int16_t>(samples[i] * gain / 256);
    }
}

void SdlBackend::pause() {
    if (!open_ || paused_) return;
    paused_ = true;
    // Mix_Pause acts on channels only, so the stream needs its own flag.
    streamHeld_.store(true);
    mix().Mix_Pause(-1);
    fallback_.pause();
}

void SdlBackend::resume() {
    if (!open_ || !paused_) return;
    paused_ = false;
    streamHeld_.store(false);
    mix().Mix_Resume(-1);
    fallback_.resume();
}

void SdlBackend::takeFinished(std::vector<int>& out) {
    if (!open_) return;
    std::vector<std::pair<int, std::uint64_t>> reports;
    {
        std::lock_guard lock(finishedMutex_);
        reports.swap(finished_);
    }
    for (const auto& [ch, play] : reports) {
        Slot& s = slots_[static_cast<std::size_t>(ch)];
        if (s.play == 0 || s.play != play || s.timed) continue;  // stopped or replaced since
        s.play = 0;
        sounding_[static_cast<std::size_t>(ch)].store(0);
        releaseView(ch);
        out.push_back(ch);
    }
    std::vector<int> timed;
    fallback_.takeFinished(timed);
    for (int ch : timed) {
        Slot& s = slots_[static_cast<std::size_t>(ch)];
        if (!s.timed) continue;
        s.timed = false;
        s.play = 0;
        out.push_back(ch);
    }
}

// The order matters. Play ids are zeroed first so that halting queues no reports, the hook goes
// before the stream, and channels are halted before their samples are freed. active_ is cleared
// only after the device is closed, so no new back-end can open in between. A second call, such as
// the destructor's, returns at once.
void SdlBackend::close() {
    if (!open_) return;
    open_ = false;
    for (int i = 0; i < channels_; ++i) sounding_[static_cast<std::size_t>(i)].store(0);
    mix().Mix_HookMusic(nullptr, nullptr);
    {
        std::lock_guard lock(streamMutex_);
        stream_.reset();
    }
    mix().Mix_HaltChannel(-1);
    mix().Mix_ChannelFinished(nullptr);
    for (int i = 0; i < channels_; ++i) releaseView(i);
    for (auto& [path, chunk] : chunks_) mix().Mix_FreeChunk(chunk);
    chunks_.clear();
    fallback_.close();
    mix().Mix_CloseAudio();
    mix().Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    active_.store(nullptr);
    std::lock_guard lock(finishedMutex_);
    finished_.clear();
}

}  // namespace platform::audio
