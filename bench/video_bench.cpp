// The cartoon player's picture at 1920x1080: a 1280x720 clip (made by the ffmpeg command,
// served over loopback http) decoded on the decoder's worker thread and shown on the plain
// surface, full screen (1920 x 1080) and at its own size inside the player (1280 x 720). Each
// stage frame (24 a second, paced on the real clock for 10 s) hands the newest picture to the
// surface through the main queue, then uploads and composites it (the surface's picture is
// streamed: it goes to a texture of its own, render/DirectPicture) and shows it. The figures
// are that frame-thread time per frame (p50, p99, max), its parts (the main queue, the
// upload and composite with the present, the wait for the drawing to finish), the pictures
// the decoder dropped, and the frames that ran over their 41.7 ms slot.
//
//   cmake -S . -B build/rel -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_BENCH=ON
//   cmake --build build/rel --target video_bench
//   SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1920x1080x24" build/rel/video_bench   # OpenGL (Mesa)
//   SDL_VIDEODRIVER=dummy build/rel/video_bench                                         # SDL's software renderer
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LocalServer.h"
#include "platform/core/MainQueue.h"
#include "platform/media/FfmpegVideo.h"
#include "platform/media/StreamPolicy.h"
#include "platform/media/VideoStream.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Session.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;
constexpr int kW = 1920, kH = 1080;
constexpr double kSeconds = 10;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// SDL's video, started once for the program: a second start after a stop may come up
// without the GL driver and fall back to software.
bool videoStarted() {
    static const bool started = [] {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        const bool dummy = driver && std::string(driver) == "dummy";
        const bool display = !dummy && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || driver);
        return display && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }();
    return started;
}

struct Target {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SoftwareTarget> software;
    std::string name;
    Target() {
        if (videoStarted()) {
            window = SDL_CreateWindow("video bench", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
            if (window) sdl = createWindowRenderer(window, false);
        }
        if (!sdl) {
            software = std::make_unique<SoftwareTarget>(kW, kH);
            sdl = software->renderer();
        }
        SDL_RendererInfo info{};
        if (sdl) SDL_GetRendererInfo(sdl, &info);
        name = info.name ? info.name : "none";
    }
    ~Target() {
        if (window) {
            if (sdl) SDL_DestroyRenderer(sdl);
            SDL_DestroyWindow(window);
        }
        software.reset();
    }
    void finish() const {
        uint32_t px = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    }
};

struct Listener : media::StreamListener {
    bool full = false, stopped = false;
    void onVideoStatus(const media::StatusReport& r) override {
        if (r.code == media::VideoStatus::BufferFull) full = true;
        if (r.code == media::VideoStatus::PlayStop) stopped = true;
    }
};

double pct(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

// `toFull`: the surface goes from its box to full screen halfway through, as the player's
// full-screen button does.
void run(benchmark::State& state, double boxW, double boxH, bool toFull = false) {
    Target target;
    const std::string dir = (std::filesystem::temp_directory_path() / ("playpark-video-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    if (!mediatest::makeClip(dir + "/clip.mp4", 1280, 720, kSeconds + 2)) {
        state.SkipWithError("the ffmpeg command did not make the clip");
        return;
    }
    mediatest::LocalServer server(dir);
    media::streamPolicy().loopbackHttp = true;
    std::vector<double> frameMs, queueMs, composeMs, finishMs;
    media::DecodeStats stats;
    int late = 0, direct = 0;
    std::size_t switchedAt = 0;
    for (auto _ : state) {
        runtime::SessionOptions so;
        so.width = kW;
        so.height = kH;
        so.manualClock = true;
        runtime::Session session(so);
        auto surface = make<media::VideoSurface>(boxW, boxH);
        surface->setPosition((kW - boxW) / 2, (kH - boxH) / 2);
        session.stage().addChild(surface);
        Renderer renderer(target.sdl);
        session.loop().setRenderHook([] {});
        auto listener = std::make_shared<Listener>();
        auto conn = media::FfmpegBackend().makeConnection();
        auto stream = conn->createStream();
        stream->setListener(listener.get(), listener);
        stream->attach(surface);
        // The renderer's first frames find out whether the window keeps its buffer: done
        // before the measurement, as the app does them at its start.
        for (int i = 0; i < 4; ++i) {
            surface->setAlpha(i % 2 ? 1 : 0.99);
            renderer.render(session.stage());
        }
        stream->play(server.url("clip.mp4"));
        const auto wait = Clock::now();
        while (!listener->full && msSince(wait) < 5000) {
            mainqueue::drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        media::resetDecodeStats();
        const double slot = 1000.0 / 24;
        auto due = Clock::now();
        const auto start = due;
        while (msSince(start) < kSeconds * 1000 && !listener->stopped) {
            std::this_thread::sleep_until(due);
            if (toFull && !switchedAt && msSince(start) >= kSeconds * 500) {
                surface->setPosition(0, 0);
                surface->setBox(kW, kH);
                switchedAt = frameMs.size();
            }
            const auto t0 = Clock::now();
            session.advance(slot);  // the main queue: the newest picture goes on the surface
            const auto t1 = Clock::now();
            renderer.render(session.stage());
            const auto t2 = Clock::now();
            target.finish();
            frameMs.push_back(msSince(t0));
            queueMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            composeMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
            finishMs.push_back(msSince(t2));
            direct += renderer.stats().last.direct > 0 ? 1 : 0;
            due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(slot));
            if (Clock::now() > due) ++late;
        }
        stats = media::decodeStats();
        stream->close();
        session.loop().setRenderHook(nullptr);
        session.stage().removeChildren();
        mainqueue::clear();
    }
    std::filesystem::remove_all(dir);
    state.counters["frames"] = static_cast<double>(frameMs.size());
    state.counters["p50_ms"] = pct(frameMs, 0.5);
    state.counters["p99_ms"] = pct(frameMs, 0.99);
    state.counters["max_ms"] = frameMs.empty() ? 0 : *std::max_element(frameMs.begin(), frameMs.end());
    state.counters["max_at"] = frameMs.empty() ? 0 : static_cast<double>(std::max_element(frameMs.begin(), frameMs.end()) - frameMs.begin());
    state.counters["over_16ms"] = static_cast<double>(std::count_if(frameMs.begin(), frameMs.end(), [](double ms) { return ms > 16; }));
    if (toFull && switchedAt < frameMs.size()) {
        // The frames after the switch, until pictures of the new size come and go on screen.
        const auto from = frameMs.begin() + static_cast<std::ptrdiff_t>(switchedAt);
        state.counters["switch_max_ms"] = *std::max_element(from, from + std::min<std::ptrdiff_t>(12, frameMs.end() - from));
    }
    state.counters["queue_p50"] = pct(queueMs, 0.5);
    state.counters["compose_p50"] = pct(composeMs, 0.5);
    state.counters["compose_p99"] = pct(composeMs, 0.99);
    state.counters["finish_p50"] = pct(finishMs, 0.5);
    state.counters["direct_frames"] = direct;
    state.counters["pictures_shown"] = static_cast<double>(stats.shown);
    state.counters["pictures_dropped"] = static_cast<double>(stats.dropped);
    state.counters["frames_late"] = late;
    state.SetLabel(target.name);
}

void BM_VideoFullScreen(benchmark::State& state) { run(state, 1920, 1080); }
void BM_VideoInPlayer(benchmark::State& state) { run(state, 1280, 720); }
void BM_VideoInPlayerThenFullScreen(benchmark::State& state) { run(state, 1280, 720, true); }
BENCHMARK(BM_VideoFullScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VideoInPlayer)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VideoInPlayerThenFullScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
