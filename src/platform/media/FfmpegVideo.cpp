/*
 * Plays a video address by decoding on a worker thread per play and handing pictures, sound and
 * status reports back to the frame thread. FfmpegStream starts and joins the worker and passes it
 * commands through a shared Control, whose mutex and condition variable also wake it.
 * Worker::run() opens the stream, keeps short queues of decoded pictures and sound, and releases
 * them as a PlayClock reaches their times. Pictures go out as tasks on the ReportSink, sound goes
 * straight into the PcmStream. With game-clock pacing on, settleDecoders() grants each worker its
 * time and waits for it, so pictures follow game time rather than real time.
 */
#include "platform/media/FfmpegVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/media/FfmpegLib.h"
#include "platform/media/StreamPolicy.h"

namespace platform::media {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Totals over all plays. A picture can be dropped after decoding in present(), when a later one is
// also due, or in post(), when the frame thread lags.
std::atomic<uint64_t> gDecoded{0}, gPosted{0}, gDropped{0}, gShown{0};

// The video libraries' functions: called only once open() has found them loaded.
const FfmpegLib& av() { return *ffmpegLib(); }

std::string avError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av().av_strerror(code, buf, sizeof buf);
    return buf;
}

// A picture is due this little before its time: clock sums of frame steps in floating point
// land a hair short of the picture they should reach.
constexpr double kDueSlack = 1e-6;

double steadySeconds() { return std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count(); }

// Game-clock pacing (headless runs): the real-time limit of each wait, 0 when off.
std::atomic<double> gSettleMs{0};

// What the frame thread tells a worker.
struct Control {
    // Guards the plain fields here that change during a play. The worker must not hold it while
    // calling into the libraries, because interruptCallback() locks it too.
    std::mutex m;
    std::condition_variable cv;
    bool stop = false;
    bool paused = false;
    std::optional<double> seekTo;
    SteadyClock::time_point deadline = SteadyClock::time_point::max();  // of a blocking call
    std::atomic<int> inFlight{0};  // pictures posted, not yet shown

    // Game-clock pacing: the worker's time is `grant` (seconds of game time), moved on by
    // the frame thread; `busy` while the worker has work the frame thread handed it.
    bool paced = false;
    // Atomic because PlayClock reads it through seconds() without holding `m`.
    std::atomic<double> grant{0};
    uint64_t grantSeq = 0;
    // Starts true so that the settle() in play() waits for the worker's first pass, not just for
    // the thread to exist.
    bool busy = true;
    bool finished = false;  // the worker has returned
    std::condition_variable idle;

    // Only differences between two readings are used, so the two time bases need not agree;
    // `paced` is set before the worker starts and stays fixed for the play.
    double seconds() const { return paced ? grant.load() : steadySeconds(); }
    // Frame thread, with `m` held: the worker has something new to do.
    void hand() {
        busy = true;
        cv.notify_all();
    }
    // Frame thread: waits until the worker has done what it was handed (paced plays only).
    void settle() {
        // The limit keeps a slow stream from holding the frame thread for good: when it runs out,
        // the game goes on and the worker catches up later. `finished` ends the wait for a worker
        // that returned without going idle.
        if (!paced) return;
        const double limit = gSettleMs.load();
        std::unique_lock lock(m);
        idle.wait_for(lock, std::chrono::duration<double, std::milli>(limit), [this] { return !busy || finished; });
    }
};

// The paced plays under way (frame thread only).
std::vector<std::weak_ptr<Control>>& pacedPlays() {
    static std::vector<std::weak_ptr<Control>> plays;
    return plays;
}

// The libraries poll this during blocking calls, and a nonzero result aborts the call. That is how
// a stop or a passed deadline gets a worker out of a stalled open, read or seek.
int interruptCallback(void* opaque) {
    auto* c = static_cast<Control*>(opaque);
    std::lock_guard lock(c->m);
    return c->stop || SteadyClock::now() > c->deadline ? 1 : 0;
}

// Interleaved 16-bit stereo, so `samples` holds two values per moment of sound; `pts` is in
// seconds.
struct AudioChunk {
    double pts;
    std::vector<int16_t> samples;
};

struct VideoFrame {
    double pts;
    BitmapDataPtr pixels;
};

// The stream's clock: seconds into the stream, frozen while paused, moving with the real
// clock or, paced, with the game clock.
class PlayClock {
public:
    // Keeps a bare pointer; the Worker that owns the clock also holds the Control, which keeps it
    // alive.
    explicit PlayClock(const Control* ctl) : ctl_(ctl), since_(ctl->seconds()) {}
    double now() const {
        if (!running_) return base_;
        return base_ + (ctl_->seconds() - since_);
    }
    void set(double pos) {
        base_ = pos;
        since_ = ctl_->seconds();
    }
    // Folds the time run so far into base_ before switching. With base_ 5 and since_ 100, stopping
    // at 102 leaves base_ at 7, and time spent stopped is never counted. A call that changes
    // nothing returns early, so run() can call this on each pass.
    void run(bool on) {
        if (on == running_) return;
        base_ = now();
        since_ = ctl_->seconds();
        running_ = on;
    }
    bool running() const { return running_; }

private:
    const Control* ctl_;
    double base_ = 0;
    double since_;
    bool running_ = false;
};

// All the state of one play. Once the thread runs, the fields are the worker's own, apart from
// what it shares through pointers: the control, sink, target size, sound stream, shown time and
// live flag. The thread's lambda holds a shared_ptr to it, so it outlives run().
struct Worker {
    std::shared_ptr<Control> ctl;
    std::shared_ptr<ReportSink> sink;
    std::shared_ptr<TargetSize> target;
    std::shared_ptr<audio::PcmStream> pcm;
    std::weak_ptr<VideoSurface> surface;
    std::shared_ptr<std::atomic<double>> shownTime;
    std::shared_ptr<std::atomic<bool>> live;  // the play has not ended by itself
    StreamPolicy policy;
    std::string url;
    std::string protocols;
    uint64_t play = 0;
    double bufferTime = 0.1;

    AVFormatContext* fmt = nullptr;
    AVCodecContext* vdec = nullptr;
    AVCodecContext* adec = nullptr;
    SwsContext* sws = nullptr;
    SwrContext* swr = nullptr;
    int vIndex = -1, aIndex = -1;
    double duration = 0;
    std::deque<VideoFrame> videoQ;
    std::deque<AudioChunk> audioQ;
    std::optional<PlayClock> clock;
    bool eof = false;
    bool ended = false;
    bool waitBuffer = true;  // report BufferFull once enough is decoded
    bool syncNext = true;    // the next picture sets the clock (start, seek)
    bool showNextNow = false;
    // Time of the last picture handed to post(). With frameDur it gives the moment the stream
    // ends, and a time for pictures that carry none.
    double lastPts = 0;
    double frameDur = 1.0 / 24;

    // The free functions accept null, so this also cleans up after an open() that stopped
    // half-way. The codec contexts and the format context are separate allocations and each needs
    // its own call.
    ~Worker() {
        if (!ffmpegLib()) return;  // nothing was made
        av().sws_freeContext(sws);
        av().swr_free(&swr);
        av().avcodec_free_context(&vdec);
        av().avcodec_free_context(&adec);
        av().avformat_close_input(&fmt);
    }

    // The play number lets a receiver tell a late report of an earlier play from one of the
    // current play.
    void report(VideoStatus code, std::string detail = {}) { sink->post({code, play, std::move(detail)}); }

    bool stopping() {
        std::lock_guard lock(ctl->m);
        return ctl->stop;
    }

    // Sets one absolute deadline for everything until the next limitWait() or noWaitLimit(),
    // however many reads the call makes.
    void limitWait(double seconds) {
        std::lock_guard lock(ctl->m);
        ctl->deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                                 std::chrono::duration<double>(seconds));
    }
    void noWaitLimit() {
        std::lock_guard lock(ctl->m);
        ctl->deadline = SteadyClock::time_point::max();
    }

    bool open() {
        std::string why;
        if (!ffmpegLib(&why)) {
            report(VideoStatus::StreamNotFound, why);
            return false;
        }
        fmt = av().avformat_alloc_context();
        if (!fmt) return false;
        // Set before the open, so that connecting can be interrupted as well as reading.
        fmt->interrupt_callback.callback = &interruptCallback;
        fmt->interrupt_callback.opaque = ctl.get();
        fmt->probesize = policy.probeBytes;
        fmt->max_analyze_duration = static_cast<int64_t>(policy.probeSeconds * AV_TIME_BASE);
        AVDictionary* opts = nullptr;
        av().av_dict_set(&opts, "protocol_whitelist", protocols.c_str(), 0);
        av().av_dict_set(&opts, "format_whitelist", "mov,mp4,m4a,3gp,matroska,webm,mpegts,hls,flv", 0);
        // In microseconds: a timeout of 10 seconds becomes "10000000". It limits single I/O
        // operations, while limitWait() below bounds the call as a whole.
        av().av_dict_set(&opts, "rw_timeout", std::to_string(static_cast<int64_t>(policy.ioTimeoutSeconds * 1e6)).c_str(), 0);
        av().av_dict_set(&opts, "probesize", std::to_string(policy.probeBytes).c_str(), 0);
        av().av_dict_set(&opts, "analyzeduration", std::to_string(static_cast<int64_t>(policy.probeSeconds * 1e6)).c_str(), 0);
        av().av_dict_set(&opts, "reconnect", "0", 0);
        av().av_dict_set(&opts, "max_reload", "3", 0);
        limitWait(policy.ioTimeoutSeconds + policy.probeSeconds);
        int rc = av().avformat_open_input(&fmt, url.c_str(), nullptr, &opts);
        // An open takes out the options it used; what is left still belongs to this function.
        av().av_dict_free(&opts);
        if (rc < 0) {
            fmt = nullptr;  // freed by avformat_open_input
            report(VideoStatus::StreamNotFound, avError(rc));
            return false;
        }
        // A fresh deadline, since the one for the open has partly run down.
        limitWait(policy.probeSeconds + policy.ioTimeoutSeconds);
        rc = av().avformat_find_stream_info(fmt, nullptr);
        noWaitLimit();
        if (rc < 0) {
            report(VideoStatus::StreamNotFound, avError(rc));
            return false;
        }
        vIndex = av().av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        aIndex = av().av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, vIndex, nullptr, 0);
        if (vIndex < 0) {
            report(VideoStatus::StreamNotFound, "no video in the stream");
            return false;
        }
        vdec = openDecoder(vIndex);
        if (!vdec) {
            report(VideoStatus::StreamNotFound, "the video cannot be decoded");
            return false;
        }
        // Sound is optional: without a decoder or a working resampler the video plays on silently.
        if (aIndex >= 0) {
            adec = openDecoder(aIndex);
            if (adec && pcm) {
                AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
                if (av().swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, pcm->frequency(), &adec->ch_layout,
                                        adec->sample_fmt, adec->sample_rate, 0, nullptr) < 0 ||
                    av().swr_init(swr) < 0) {
                    // Leaves `swr` null, which makes takeAudio() discard what the decoder yields.
                    av().swr_free(&swr);
                }
            }
        }
        // Lets the demuxer skip packets that readOne() would throw away anyway.
        for (unsigned i = 0; i < fmt->nb_streams; ++i)
            if (static_cast<int>(i) != vIndex && static_cast<int>(i) != aIndex) fmt->streams[i]->discard = AVDISCARD_ALL;
        const AVStream* vs = fmt->streams[vIndex];
        const AVRational fr = av().av_guess_frame_rate(fmt, fmt->streams[vIndex], nullptr);
        // The inverse of the rate: 25/1 gives 0.04 s. An unknown rate keeps the default of 1/24 s.
        if (fr.num > 0 && fr.den > 0) frameDur = av_q2d(av_inv_q(fr));
        MetaData md;
        // The container's duration counts in AV_TIME_BASE units, so 12500000 is 12.5 s; the
        // stream's own counts in its time base. With neither, `duration` stays 0, which means
        // unknown, and doSeek() then skips its upper check.
        if (fmt->duration != AV_NOPTS_VALUE) duration = static_cast<double>(fmt->duration) / AV_TIME_BASE;
        else if (vs->duration != AV_NOPTS_VALUE) duration = static_cast<double>(vs->duration) * av_q2d(vs->time_base);
        if (duration > 0) md.duration = duration;
        md.width = vdec->width;
        md.height = vdec->height;
        if (fr.num > 0 && fr.den > 0) md.frameRate = av_q2d(fr);
        report(VideoStatus::PlayStart);
        sink->postMetaData(md);
        return true;
    }

    // Returns an opened decoder that ~Worker() frees, or null with nothing left allocated.
    AVCodecContext* openDecoder(int index) {
        const AVCodecParameters* par = fmt->streams[index]->codecpar;
        const AVCodec* codec = av().avcodec_find_decoder(par->codec_id);
        if (!codec) return nullptr;
        AVCodecContext* c = av().avcodec_alloc_context3(codec);
        if (!c) return nullptr;
        if (av().avcodec_parameters_to_context(c, par) < 0) {
            av().avcodec_free_context(&c);
            return nullptr;
        }
        // Tells the decoder the unit of the packet timestamps, which are passed on unconverted.
        c->pkt_timebase = fmt->streams[index]->time_base;
        c->thread_count = 2;
        if (av().avcodec_open2(c, codec, nullptr) < 0) {
            av().avcodec_free_context(&c);
            return nullptr;
        }
        return c;
    }

    // The picture's size: the video's shape fitted into the size the surface is shown at.
    void pictureSize(const AVFrame* f, int& w, int& h) const {
        // Pixels need not be square. A 1440x1080 video with 4:3 pixels is 1920 wide in shape, and
        // in a 1280x720 target the scale is 2/3 both ways, giving 1280x720.
        double sar = f->sample_aspect_ratio.num > 0 ? av_q2d(f->sample_aspect_ratio) : 1.0;
        const double vw = f->width * sar, vh = f->height;
        const int tw = target ? target->width.load() : 1280, th = target ? target->height.load() : 720;
        const double s = std::min(tw / vw, th / vh);
        // At least 2 each way, so that a tiny target or an extreme shape does not round to an
        // empty picture.
        w = std::max(2, static_cast<int>(std::lround(vw * s)));
        h = std::max(2, static_cast<int>(std::lround(vh * s)));
    }

    void takeVideo(AVFrame* f) {
        int w = 0, h = 0;
        pictureSize(f, w, h);
        // Reuses the scaler while sizes and format stay the same and builds a new one when they
        // change, so a resized surface takes effect from the next decoded picture.
        sws = av().sws_getCachedContext(sws, f->width, f->height, static_cast<AVPixelFormat>(f->format), w, h,
                                   AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!sws) return;
        auto pixels = std::make_shared<BitmapData>(w, h, false, 0xFF000000u);
        uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(pixels->pixels()), nullptr, nullptr, nullptr};
        int dstStride[4] = {pixels->stride(), 0, 0, 0};
        av().sws_scale(sws, f->data, f->linesize, 0, f->height, dst, dstStride);
        // Timestamps count in the stream's time base: 180000 at 1/90000 is 2.0 s.
        const int64_t ts = f->best_effort_timestamp;
        const double pts = ts == AV_NOPTS_VALUE ? lastPts + frameDur : static_cast<double>(ts) * av_q2d(fmt->streams[vIndex]->time_base);
        videoQ.push_back({pts, std::move(pixels)});
        ++gDecoded;
    }

    void takeAudio(AVFrame* f) {
        if (!swr || !pcm) return;
        const int outMax = av().swr_get_out_samples(swr, f->nb_samples);
        if (outMax <= 0) return;
        AudioChunk chunk;
        // outMax is an upper bound per channel, hence the factor of 2 for stereo. The chunk is cut
        // to what was really converted below, or it would end in silence.
        chunk.samples.resize(static_cast<std::size_t>(outMax) * 2);
        uint8_t* out[1] = {reinterpret_cast<uint8_t*>(chunk.samples.data())};
        const int n = av().swr_convert(swr, out, outMax, const_cast<const uint8_t**>(f->extended_data), f->nb_samples);
        if (n <= 0) return;
        chunk.samples.resize(static_cast<std::size_t>(n) * 2);
        const int64_t ts = f->best_effort_timestamp;
        chunk.pts = ts == AV_NOPTS_VALUE ? (audioQ.empty() ? clock->now() : audioQ.back().pts)
                                         : static_cast<double>(ts) * av_q2d(fmt->streams[aIndex]->time_base);
        audioQ.push_back(std::move(chunk));
    }

    void drain(AVCodecContext* dec, bool video) {
        AVFrame* f = av().av_frame_alloc();
        // One packet may give no picture, one or several. The loop ends when the decoder wants
        // more input, and also when a flushed decoder is empty.
        while (av().avcodec_receive_frame(dec, f) == 0) {
            if (video) takeVideo(f);
            else takeAudio(f);
            av().av_frame_unref(f);
        }
        av().av_frame_free(&f);
    }

    // Reads one packet into the decoders; false at the end of the stream.
    bool readOne() {
        AVPacket* pkt = av().av_packet_alloc();
        limitWait(policy.ioTimeoutSeconds);
        const int rc = av().av_read_frame(fmt, pkt);
        noWaitLimit();
        // A read error ends the stream just as its real end does, but is also reported, unless a
        // stop caused it.
        if (rc < 0) {
            av().av_packet_free(&pkt);
            if (rc != AVERROR_EOF && !stopping()) sink->postError("read: " + avError(rc));
            // Decoders hold pictures back for reordering. A null packet makes them give up the
            // rest, after which they take no more input until doSeek() flushes them.
            if (vdec) {
                av().avcodec_send_packet(vdec, nullptr);
                drain(vdec, true);
            }
            if (adec) {
                av().avcodec_send_packet(adec, nullptr);
                drain(adec, false);
            }
            return false;
        }
        if (pkt->stream_index == vIndex && vdec) {
            if (av().avcodec_send_packet(vdec, pkt) >= 0) drain(vdec, true);
        } else if (pkt->stream_index == aIndex && adec) {
            if (av().avcodec_send_packet(adec, pkt) >= 0) drain(adec, false);
        }
        av().av_packet_free(&pkt);
        return true;
    }

    void doSeek(double t) {
        // Half a second past the end is tolerated: with a duration of 10, 10.4 is accepted and
        // 10.6 refused. A refused seek leaves the play as it was.
        if (t < 0 || (duration > 0 && t > duration + 0.5)) {
            report(VideoStatus::SeekInvalidTime);
            return;
        }
        const int64_t ts = static_cast<int64_t>(t * AV_TIME_BASE);
        limitWait(policy.ioTimeoutSeconds);
        // Stream -1 means the time is in AV_TIME_BASE units. Passing the target as the upper bound
        // too asks for a point at or before it, since decoding has to begin at a key picture.
        const int rc = av().avformat_seek_file(fmt, -1, INT64_MIN, ts, ts, 0);
        noWaitLimit();
        if (rc < 0) {
            report(VideoStatus::SeekFailed, avError(rc));
            return;
        }
        // Clears what the decoders hold from the old place and lets them accept packets again
        // after the end of the stream. Re-initialising the resampler likewise drops its buffered
        // sound.
        if (vdec) av().avcodec_flush_buffers(vdec);
        if (adec) av().avcodec_flush_buffers(adec);
        if (swr) av().swr_init(swr);
        videoQ.clear();
        audioQ.clear();
        if (pcm) pcm->clear();
        // A worker stays in its loop after the end, so a seek can bring the play back to life;
        // these flags undo what the end set.
        eof = false;
        ended = false;
        live->store(true);
        // The clock stops until pictures from the new place are buffered, then starts from the
        // first of them. showNextNow shows that picture even while paused.
        syncNext = true;
        showNextNow = true;
        seekTarget = t;
        report(VideoStatus::SeekStart);
        report(VideoStatus::SeekComplete);
        waitBuffer = true;
    }
    // Negative when no seek is waiting for its first picture.
    double seekTarget = -1;

    void post(VideoFrame&& f) {
        // At most two pictures wait for the frame thread, so a slow one does not pile up bitmaps.
        // Only the worker raises the count, so the check and the increment cannot race to a third.
        if (ctl->inFlight.load() >= 2) {
            ++gDropped;
            return;
        }
        ++ctl->inFlight;
        ++gPosted;
        // Captures shared pieces rather than the Worker, because the task may run after the worker
        // is gone. The surface is weak for the same reason.
        sink->postTask([ctl = ctl, s = surface, t = shownTime, f = std::move(f)] {
            --ctl->inFlight;
            if (auto surf = s.lock()) {
                surf->showFrame(f.pixels);
                ++gShown;
            }
            t->store(f.pts);
        });
    }

    // Each pass takes a pending command, sets the clock, then either reads one packet or presents
    // what is due and sleeps. Reading a single packet at a time keeps commands and due pictures
    // from waiting long.
    void run() {
        clock.emplace(ctl.get());
        // Declared before open() so that each way out of run() marks the worker finished and frees
        // a frame thread waiting in settle().
        struct Finish {
            Control& c;
            ~Finish() {
                std::lock_guard lock(c.m);
                c.finished = true;
                c.idle.notify_all();
            }
        } finish{*ctl};
        if (!open()) return;
        while (true) {
            bool paused = false;
            {
                std::unique_lock lock(ctl->m);
                if (ctl->stop) return;
                paused = ctl->paused;
                if (ctl->seekTo) {
                    const double t = *ctl->seekTo;
                    ctl->seekTo.reset();
                    // doSeek() takes `m` again itself and through interruptCallback(), so it must
                    // be released first.
                    lock.unlock();
                    doSeek(t);
                    continue;
                }
            }
            clock->run(!paused && !waitBuffer && !syncNext);
            // Keep about half a second decoded ahead.
            const bool wantMore = !eof && (videoQ.size() < 3 || (adec && audioQ.size() < 8 && videoQ.size() < 12));
            // Three pictures suffice without sound. With it, reading goes on until 8 chunks are
            // queued, but pictures stop that at 12.
            if (wantMore) {
                if (!readOne()) eof = true;
                if (waitBuffer && (!videoQ.empty() || eof)) {
                    // `eof` is tested first because the queue may be empty then. The count of
                    // three is needed since reading can stop there: at 24 pictures a second three
                    // of them span only 0.083 s, short of a bufferTime of 0.1.
                    const bool enough = eof || videoQ.back().pts - videoQ.front().pts >= bufferTime || videoQ.size() >= 3;
                    if (enough) {
                        waitBuffer = false;
                        report(VideoStatus::BufferFull);
                    }
                }
                // For a seek to 4.97 with 4.92, 4.96 and 5.00 queued, only 4.92 goes: 4.96 is
                // still the picture on view at 4.97, and the clock starts there. One picture stays
                // in any case, so front() below is valid.
                if (!waitBuffer && syncNext && !videoQ.empty()) {
                    // Drop what decodes before the seek's place, then start the clock there.
                    while (seekTarget >= 0 && videoQ.size() > 1 && videoQ[1].pts <= seekTarget) videoQ.pop_front();
                    while (seekTarget >= 0 && !audioQ.empty() && audioQ.front().pts + 0.05 < videoQ.front().pts) audioQ.pop_front();
                    seekTarget = -1;
                    clock->set(videoQ.front().pts);
                    syncNext = false;
                }
                // Needed here because `continue` skips the call further down, and a long run of
                // reads would hold up pictures already due.
                if (!waitBuffer && !syncNext) present(paused);
                continue;
            }
            // Reached when the stream ends without giving a picture to start from. The clock is
            // then put at the end time, so the test below passes once no sound is left.
            if (syncNext && (!videoQ.empty() || eof)) {
                clock->set(videoQ.empty() ? lastPts + frameDur : videoQ.front().pts);
                syncNext = false;
            }
            if (eof && videoQ.empty() && audioQ.empty() && !ended) {
                // The last picture keeps its full time: shown at 9.96 with steps of 0.04, the play
                // ends at 10.0.
                if (clock->now() + kDueSlack >= lastPts + frameDur) {
                    ended = true;
                    // Cleared before the reports, so that close() does not add a second PlayStop.
                    live->store(false);
                    report(VideoStatus::BufferFlush);
                    report(VideoStatus::PlayStop);
                    continue;
                }
            }
            present(paused);
            // Sleep until something is due, or a command comes.
            double wake = 0.2;
            if (!paused && clock->running()) {
                // Sleeps until the earliest thing due. At 2.00, with a picture at 2.04 and sound
                // at 2.12, the sound is due first, at 2.02, because present() writes it 0.1 s
                // early.
                const double now = clock->now();
                if (!videoQ.empty()) wake = std::min(wake, videoQ.front().pts - now);
                if (!audioQ.empty()) wake = std::min(wake, audioQ.front().pts - 0.1 - now);
                if (eof && videoQ.empty() && !ended) wake = std::min(wake, lastPts + frameDur - now);
            }
            if (wake > 0) {
                std::unique_lock lock(ctl->m);
                if (ctl->paced) {
                    // Done for this game time: wait for the next one or a command.
                    const uint64_t seq = ctl->grantSeq;
                    const auto handed = [&] { return ctl->stop || ctl->seekTo || ctl->paused != paused || ctl->grantSeq != seq; };
                    if (!handed()) {
                        // Going idle releases settle(). Testing handed() first, under the same
                        // lock, avoids sleeping on a stop, seek or pause that came during this
                        // pass.
                        ctl->busy = false;
                        ctl->idle.notify_all();
                        ctl->cv.wait(lock, handed);
                    }
                } else {
                    // The wait gives up `m`, so the frame thread can set a command; the predicate
                    // ends the sleep early for one.
                    ctl->cv.wait_for(lock, std::chrono::duration<double>(wake),
                                     [&] { return ctl->stop || ctl->seekTo || ctl->paused != paused; });
                }
            }
        }
    }

    void present(bool paused) {
        // Comes before the paused check, so a seek during a pause still changes the picture.
        if (showNextNow && !videoQ.empty()) {
            showNextNow = false;
            lastPts = videoQ.front().pts;
            post(std::move(videoQ.front()));
            videoQ.pop_front();
        }
        if (paused || !clock->running()) return;
        const double now = clock->now();
        // Handed over 0.1 s ahead to keep the sound stream supplied between wake-ups. The count is
        // per channel, hence the division by 2.
        while (!audioQ.empty() && audioQ.front().pts - 0.1 <= now + kDueSlack) {
            if (pcm) pcm->write(audioQ.front().samples.data(), audioQ.front().samples.size() / 2);
            audioQ.pop_front();
        }
        std::optional<VideoFrame> due;
        // Only the newest due picture is posted. At 2.10 with 2.00, 2.04, 2.08 and 2.12 queued,
        // 2.08 is shown, two are dropped and 2.12 waits.
        while (!videoQ.empty() && videoQ.front().pts <= now + kDueSlack) {
            if (due) ++gDropped;
            due = std::move(videoQ.front());
            videoQ.pop_front();
        }
        if (due) {
            lastPts = due->pts;
            post(std::move(*due));
        }
    }
};

// The frame thread's side of a play. It has at most one worker, and Control, sound stream and
// shown time are the points where the two threads meet.
class FfmpegStream : public Stream {
public:
    FfmpegStream() {
        auto& mixer = audio::Mixer::instance();
        pcm_ = std::make_shared<audio::PcmStream>(mixer.frequency(), static_cast<std::size_t>(mixer.frequency()));
    }
    ~FfmpegStream() override { stopWorker(); }

    // Copied into the worker by play(), so a change counts from the next play on; the same holds
    // for attach().
    void setBufferTime(double seconds) override { bufferTime_ = std::max(0.0, seconds); }
    void attach(std::shared_ptr<VideoSurface> surface) override { surface_ = std::move(surface); }

    uint64_t play(const std::string& address) override {
        stopWorker();
        // Numbered before the address is checked, so a refused play has its own number for its
        // report too.
        ++play_;
        shownTime_->store(0);
        const CheckedStream checked = checkStreamUrl(address);
        if (!checked.ok) {
            log::warn("video: refused " + address + " (" + checked.error + ")");
            sink_->post({VideoStatus::StreamNotFound, play_, checked.error});
            return play_;
        }
        open_ = true;
        auto& mixer = audio::Mixer::instance();
        if (mixer.stream() != pcm_) mixer.setStream(pcm_);
        pcm_->clear();
        pcm_->setPaused(false);
        ctl_ = std::make_shared<Control>();
        if (gSettleMs.load() > 0) {
            ctl_->paced = true;
            // Set before the thread starts, so that the worker's clock begins at the current game
            // time.
            ctl_->grant = platform::nowMs() / 1000.0;
            auto& plays = pacedPlays();
            std::erase_if(plays, [](const std::weak_ptr<Control>& c) { return c.expired(); });
            plays.push_back(ctl_);
        }
        auto w = std::make_shared<Worker>();
        w->ctl = ctl_;
        w->sink = sink_;
        auto surface = surface_.lock();
        // Without a surface the worker has no target and fits pictures into 1280x720.
        w->target = surface ? surface->targetSize() : nullptr;
        w->surface = surface_;
        w->pcm = pcm_;
        w->shownTime = shownTime_;
        w->policy = streamPolicy();
        w->url = checked.url;
        w->protocols = checked.protocols();
        w->play = play_;
        w->bufferTime = bufferTime_;
        live_ = std::make_shared<std::atomic<bool>>(true);
        w->live = live_;
        thread_ = std::thread([w] { w->run(); });
        ctl_->settle();
        return play_;
    }

    void pause() override {
        if (!ctl_) return;
        {
            std::lock_guard lock(ctl_->m);
            if (ctl_->paused) return;
            ctl_->paused = true;
            ctl_->hand();
        }
        // Outside the block above, because settle() locks the mutex itself. In a paced play the
        // worker has normally taken the pause before the sound is held.
        ctl_->settle();
        pcm_->setPaused(true);
        sink_->post({VideoStatus::Paused, play_, {}});
    }

    void resume() override {
        if (!ctl_) return;
        {
            std::lock_guard lock(ctl_->m);
            if (!ctl_->paused) return;
            ctl_->paused = false;
            ctl_->hand();
        }
        ctl_->settle();
        pcm_->setPaused(false);
        sink_->post({VideoStatus::Resumed, play_, {}});
    }

    void seek(double seconds) override {
        if (!ctl_) return;
        {
            std::lock_guard lock(ctl_->m);
            // Only the latest place is kept: a second seek replaces one the worker has not taken
            // yet. The outcome arrives later as a report.
            ctl_->seekTo = seconds;
            ctl_->hand();
        }
        ctl_->settle();
    }

    void close() override {
        // Read before stopWorker(), which clears open_. A play that ended by itself has already
        // reported PlayStop.
        const bool wasOpen = open_ && thread_.joinable() && live_ && live_->load();
        stopWorker();
        if (wasOpen) sink_->post({VideoStatus::PlayStop, play_, {}});
    }

    double time() const override { return shownTime_->load(); }

private:
    // Blocks until the worker has left; the stop flag wakes its sleep and aborts a blocking
    // library call. The sound is cleared only after the join, since the worker writes to it until
    // then. The mixer is released only if it still plays this stream, so that another one is not
    // cut off.
    void stopWorker() {
        if (ctl_) {
            {
                std::lock_guard lock(ctl_->m);
                ctl_->stop = true;
            }
            ctl_->cv.notify_all();
        }
        if (thread_.joinable()) thread_.join();
        ctl_.reset();
        open_ = false;
        if (pcm_) pcm_->clear();
        auto& mixer = audio::Mixer::instance();
        if (mixer.stream() == pcm_) mixer.setStream(nullptr);
    }

    std::shared_ptr<Control> ctl_;
    std::thread thread_;
    std::weak_ptr<VideoSurface> surface_;
    std::shared_ptr<audio::PcmStream> pcm_;
    std::shared_ptr<std::atomic<double>> shownTime_ = std::make_shared<std::atomic<double>>(0);
    std::shared_ptr<std::atomic<bool>> live_;
    double bufferTime_ = 0.1;
    uint64_t play_ = 0;
    bool open_ = false;
};

class FfmpegConnection : public Connection {
public:
    // There is nothing to connect to until play(), so success is reported at once, with play
    // number 0; real plays count from 1.
    void connect() override { sink_->post({VideoStatus::Connected, 0, {}}); }
    std::unique_ptr<Stream> createStream() override { return std::make_unique<FfmpegStream>(); }
};

}  // namespace

std::unique_ptr<Connection> FfmpegBackend::makeConnection() {
    // The reports carry the reasons; the libraries' own lines would only repeat them on stderr.
    if (const FfmpegLib* lib = ffmpegLib()) lib->av_log_set_level(AV_LOG_QUIET);
    return std::make_unique<FfmpegConnection>();
}

// Affects plays started afterwards; one under way keeps the clock it began with.
void setGameClockPacing(double settleMs) { gSettleMs = settleMs > 0 ? settleMs : 0; }

bool gameClockPacing() { return gSettleMs.load() > 0; }

// Gives each paced play the new game time and waits for it in turn, so the limits add up: two
// stalled plays at 50 ms each can take 100 ms. Finished or stopped ones are skipped.
void settleDecoders(double gameMs) {
    auto& plays = pacedPlays();
    std::erase_if(plays, [](const std::weak_ptr<Control>& c) { return c.expired(); });
    for (const auto& weak : plays) {
        auto c = weak.lock();
        if (!c) continue;
        {
            std::lock_guard lock(c->m);
            if (c->finished || c->stop) continue;
            c->grant = gameMs / 1000.0;
            ++c->grantSeq;
            c->hand();
        }
        c->settle();
    }
}

// The four counters are read one by one, so while a worker runs they may not belong to the same
// instant.
DecodeStats decodeStats() { return {gDecoded.load(), gPosted.load(), gDropped.load(), gShown.load()}; }

void resetDecodeStats() {
    gDecoded = 0;
    gPosted = 0;
    gDropped = 0;
    gShown = 0;
}

}  // namespace platform::media
