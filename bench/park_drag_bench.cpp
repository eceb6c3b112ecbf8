// The game scene on the outdoor park at 1920x1080 with twenty characters carried by twenty
// fingers (the target: a frame under 16 ms), and the memory of the running park (the target:
// under 300 MB resident).
//
// Every case reports the median (p50), 99th percentile (p99) and worst (max) of its frames.
//
// Every benchmark frame is what the frame loop does in the program: each finger moves a
// little (the drag road moves its character), then one frame runs (the game's ticks, the
// tweens, the timelines) and the compositor draws it. The park is the real one from the clip
// library, its background tiles made as the scene reaches them.
//
//   ScrollEndToEnd  one finger held at the window's edge scrolls the park from end to end
//                   (there, then back), the other nineteen still wiggling; the frame time's
//                   and the render time's median, 99th percentile and worst, the frames over
//                   16 ms, and the peak resident memory (VmHWM) of the process. Run twice:
//                   /partial draws only what changed (as the program does), /whole every
//                   frame whole (the renderer before partial redraw), side by side.
//   DragFrame       frames at one place of the park (left end, middle, right end).
//   JumpFrame       the first frame at a place: the park jumps to another place, so the
//                   tiles there are drawn (jump_ms: the move itself, where the park makes
//                   its tiles) and uploaded within the frame.
//   FirstFrame      the whole scene drawn by a new compositor: every picture rasterised.
//
//   cmake -S . -B build/h-bench -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_BENCH=ON
//   cmake --build build/h-bench --target park_drag_bench
//   xvfb-run -s "-screen 0 1920x1080x24" build/h-bench/park_drag_bench   # OpenGL (Mesa)
//   SDL_VIDEODRIVER=dummy build/h-bench/park_drag_bench                  # SDL's software renderer
//   ... --benchmark_filter=ScrollEndToEnd   # the memory figure of the park alone
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/core/Ticker.h"
#include "app/ui/YouLeChang.h"
#include "app/ui/base/SmallPerson.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/audio/Mixer.h"
#include "platform/core/MainQueue.h"
#include "platform/input/InputMode.h"
#include "platform/library/Domain.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Session.h"
#include "platform/tween/TweenManager.h"
#include "support/AppReset.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr int kW = 1920, kH = 1080;
constexpr int kFingers = 20;
constexpr int kSkins = 13;
// Where the scroll finger is held: in the outer fifth, near the edge (about 1.9 units a ms).
constexpr double kEdgeInset = 15;
// A frame's budget at 60 frames a second.
constexpr double kBudgetMs = 16;
// The most frames one pass of the scroll may take before it counts as stuck.
constexpr int kMaxPassFrames = 5000;

// CPU time of the whole process (the GL driver's threads included), in ms: less moved by
// other programs on the machine than the wall time.
double processCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return 1000.0 * static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// A field of /proc/self/status in MB (VmRSS, VmHWM). Where the file does not say, the peak
// comes from getrusage and the current figure is -1.
double statusMb(const char* field) {
    const std::string wanted = std::string(field) + ":";
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == wanted) {
            double kb = 0;
            if (in >> kb) return kb / 1024.0;
            break;
        }
        in.ignore(1 << 12, '\n');
    }
    if (wanted != "VmHWM:") return -1;
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Where the frames go: an OpenGL window when a display is there, else SDL's software
// renderer on a memory surface (SDL_VIDEODRIVER=dummy asks for it).
struct Target {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SoftwareTarget> software;
    std::string name;
    bool videoStarted = false;

    Target() {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        const bool dummy = driver && std::string(driver) == "dummy";
        const bool display = !dummy && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || driver);
        if (display && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            videoStarted = true;
            window = SDL_CreateWindow("park drag bench", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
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
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // Waits until the frame is really drawn (a GL driver queues its work).
    void finish() const {
        uint32_t px = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    }
};

// Median, 99th percentile and worst of a set of times.
struct Spread {
    double p50 = 0, p99 = 0, max = 0;
};
Spread spread(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)]; };
    return {at(0.5), at(0.99), v.back()};
}
void putSpread(benchmark::State& state, const std::string& name, const std::vector<double>& v) {
    const Spread s = spread(v);
    state.counters[name + "_p50"] = s.p50;
    state.counters[name + "_p99"] = s.p99;
    state.counters[name + "_max"] = s.max;
}

struct FrameTime {
    double totalMs = 0;
    double renderMs = 0;  // the compositor's part, the driver's work included
    bool drawn = false;
};

// The game scene as the program shows it after the start scene, on a headless session with a
// manual clock (one frame interval a frame, however long the frame took), twenty characters
// under twenty fingers in the middle three fifths of the window (where no edge scroll runs).
class ParkScene {
public:
    explicit ParkScene(Target& target) : target_(target) {
        const auto t0 = Clock::now();
        if (!target_.sdl) {
            error_ = "no SDL renderer could be made";
            return;
        }
        runtime::SessionOptions so;
        so.width = kW;
        so.height = kH;
        so.manualClock = true;
        session_ = std::make_unique<runtime::Session>(so);
        session_->stage().setColor(0x8FD3F4);
        input::setSupportsTouchEvents(true);
        input::setInputMode(input::InputMode::TouchPoint);
        audio::MixerOptions mo;
        mo.backend = audio::BackendChoice::Silent;
        audio::Mixer::instance().init(mo);
        if (library::domain().libraries().empty()) {
            const auto errors = library::loadStartupLibraries();
            if (!errors.empty()) {
                error_ = "the clip library does not load: " + errors.front().text();
                return;
            }
        }
        app::core::Ticker::getInstance().init(session_->stagePtr());
        auto& screen = app::controller::ScreenSolution::getInstance();
        screen.init(1920, 1080);
        screen.update(kW, kH);
        app::controller::MouseTouch::init();

        useRenderer(true);
        session_->loop().setRenderHook([this] {
            const auto r0 = Clock::now();
            if (session_->loop().drawWhole()) renderer_->invalidate();
            renderer_->render(session_->stage());
            target_.finish();
            renderMs_ += msSince(r0);
            drawn_ = true;
            rasterised_ += renderer_->stats().last.rasterised;
            uploads_ += renderer_->stats().last.uploads;
        });

        scene_ = app::GameApp::getInstance();
        session_->stage().addChild(scene_);
        scene_->onStart({});
        park_ = scene_->outdoorFloor();
        if (!park_) {
            error_ = "the game scene has no outdoor park";
            return;
        }
        if (!pickUpCharacters()) return;
        for (int i = 0; i < 3; ++i) frame();
        setupMs_ = msSince(t0);
    }

    ~ParkScene() {
        if (session_) session_->loop().setRenderHook(nullptr);
        if (session_) session_->stage().removeChildren();
        people_.clear();
        park_.reset();
        scene_.reset();
        testsupport::resetAppSingletons();
        tweens().reset();
        audio::Mixer::instance().shutdown();
        renderer_.reset();
        session_.reset();
        input::setSupportsTouchEvents(false);
        input::setInputMode(input::InputMode::Mouse);
        mainqueue::clear();
    }
    ParkScene(const ParkScene&) = delete;
    ParkScene& operator=(const ParkScene&) = delete;

    // A new renderer that draws only what changed (`partial`) or every frame whole; its
    // pictures are made again.
    void useRenderer(bool partial) {
        RendererOptions ro;
        ro.partialRedraw = partial;
        ro.warmMargin = 0.5 * kW;  // as the program's window does
        renderer_ = std::make_unique<Renderer>(target_.sdl, ro);
    }

    const std::string& error() const { return error_; }
    double setupMs() const { return setupMs_; }
    app::GameApp& game() { return *scene_; }
    app::ui::YouLeChang& park() { return *park_; }
    Stage& stage() { return session_->stage(); }
    Renderer& renderer() { return *renderer_; }
    const std::string& rendererName() const { return target_.name; }
    uint64_t rasterised() const { return rasterised_; }
    uint64_t uploads() const { return uploads_; }

    // The scene's x at `share` of the way from the park's left end (0) to its right end (1).
    double placeX(double share) const { return scene_->maxX() + share * (scene_->minX() - scene_->maxX()); }
    void jumpTo(double share) { scene_->moveFloors(placeX(share) - scene_->sceneX()); }

    // One frame: every finger moves a little around where it took its character (the first
    // finger at `lead` instead, when given, and last, so that the edge scroll follows it), then
    // the frame runs and is drawn.
    FrameTime frame(const Point* lead = nullptr) {
        ++count_;
        renderMs_ = 0;
        drawn_ = false;
        const auto t0 = Clock::now();
        auto& pointers = session_->pointers();
        for (int i = lead ? 1 : 0; i < kFingers; ++i) {
            const double a = 0.35 * static_cast<double>(count_) + 1.7 * i;
            const Point& at = anchors_[static_cast<size_t>(i)];
            pointers.pointerMove(fingerId(i), at.x + 12 * std::cos(a), at.y + 8 * std::sin(a));
        }
        if (lead) pointers.pointerMove(fingerId(0), lead->x, lead->y);
        session_->frames(1);
        return {msSince(t0), renderMs_, drawn_};
    }

    // The point the first finger is held at to scroll the park towards its right end
    // (`towardsRight`) or its left end.
    static Point edgePoint(bool towardsRight) { return {towardsRight ? kW - kEdgeInset : kEdgeInset, kH * 0.6}; }

private:
    static int fingerId(int i) { return i + 1; }

    // A point of the window where `obj` is the topmost thing a press reaches (characters of
    // neighbouring rows overlap), near the middle of its bounds where there is one.
    std::optional<Point> pressPoint(const DisplayObject& obj) {
        const Rect r = obj.getBounds(&session_->stage());
        for (double fy : {0.55, 0.45, 0.65, 0.35, 0.75, 0.25, 0.85}) {
            for (double fx : {0.5, 0.35, 0.65, 0.2, 0.8}) {
                const Point at{r.x + fx * r.width, r.y + fy * r.height};
                for (const DisplayObject* o = session_->stage().pointerTarget(at.x, at.y); o; o = o->parent()) {
                    if (o == &obj) return at;
                }
            }
        }
        return std::nullopt;
    }

    // Twenty characters (skins 1 to 13 by name, made before they reach the stage) stand in a
    // grid in the park's object layer; a finger presses each, and the drag road carries it.
    bool pickUpCharacters() {
        auto& objects = *park_->objects();
        for (int i = 0; i < kFingers; ++i) {
            auto p = library::create<app::ui::base::SmallPerson>("SmallPerson");
            if (!p) {
                error_ = "no \"SmallPerson\" in the clip library";
                return false;
            }
            p->setName("person" + std::to_string(i % kSkins + 1));
            const Point foot{470.0 + 240.0 * (i % 5), 330.0 + 230.0 * (i / 5)};
            const Point local = objects.globalToLocal(foot);
            p->setPosition(local.x, local.y);
            objects.addChild(p);
            people_.push_back(p);
        }
        session_->frames(1);  // the characters are built on the stage
        auto& pointers = session_->pointers();
        for (int i = 0; i < kFingers; ++i) {
            const auto& person = people_[static_cast<size_t>(i)];
            const auto at = pressPoint(*person);
            const size_t before = scene_->drags().size();
            if (at) pointers.pointerDown(fingerId(i), at->x, at->y);
            const auto& drags = scene_->drags();
            if (!at || drags.size() != before + 1 || drags.back()->view != person) {
                error_ = "finger " + std::to_string(fingerId(i)) + " did not pick up " + person->name();
                return false;
            }
            anchors_.push_back(*at);
        }
        return true;
    }

    Target& target_;
    std::unique_ptr<runtime::Session> session_;
    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<app::GameApp> scene_;
    std::shared_ptr<app::ui::YouLeChang> park_;
    std::vector<std::shared_ptr<app::ui::base::SmallPerson>> people_;
    std::vector<Point> anchors_;
    std::string error_;
    double setupMs_ = 0;
    uint64_t count_ = 0;
    double renderMs_ = 0;
    bool drawn_ = false;
    uint64_t rasterised_ = 0;
    uint64_t uploads_ = 0;
};

std::unique_ptr<Target>& targetSlot() {
    static std::unique_ptr<Target> t;
    return t;
}
std::unique_ptr<ParkScene>& sceneSlot() {
    static std::unique_ptr<ParkScene> s;
    return s;
}

// The one scene of the run, made on first use; nullptr (the benchmark skipped) when it
// cannot be set up.
ParkScene* scene(benchmark::State& state) {
    if (!targetSlot()) targetSlot() = std::make_unique<Target>();
    if (!sceneSlot()) {
        sceneSlot() = std::make_unique<ParkScene>(*targetSlot());
        if (sceneSlot()->error().empty()) {
            std::fprintf(stderr, "park scene on %s set up in %.0f ms, resident %.0f MB\n",
                         targetSlot()->name.c_str(), sceneSlot()->setupMs(), statusMb("VmRSS"));
        }
    }
    if (!sceneSlot()->error().empty()) {
        state.SkipWithError(sceneSlot()->error().c_str());
        return nullptr;
    }
    state.SetLabel(sceneSlot()->rendererName());
    return sceneSlot().get();
}

void settle(ParkScene& s, int frames) {
    for (int i = 0; i < frames; ++i) s.frame();
}

// One iteration is one pass of the park from one end to the other, the first towards the
// right end; the frame counters cover every frame of the passes.
void BM_ScrollEndToEnd(benchmark::State& state, bool partial) {
    ParkScene* s = scene(state);
    if (!s) return;
    s->useRenderer(partial);
    s->jumpTo(0);
    settle(*s, 3);
    std::vector<double> times, renders;
    double blended = 0, copied = 0, quads = 0;
    bool towardsRight = true;
    const double cpu0 = processCpuMs();
    for (auto _ : state) {
        const Point lead = ParkScene::edgePoint(towardsRight);
        const double goal = s->placeX(towardsRight ? 1 : 0);
        int n = 0;
        while (s->game().sceneX() != goal && n < kMaxPassFrames) {
            const FrameTime t = s->frame(&lead);
            times.push_back(t.totalMs);
            renders.push_back(t.renderMs);
            if (t.drawn) {
                const FrameStats& last = s->renderer().stats().last;
                blended += last.blendedPixels;
                copied += last.copiedPixels;
                quads += last.quads;
            }
            ++n;
        }
        if (s->game().sceneX() != goal) {
            state.SkipWithError("the edge scroll did not reach the end of the park");
            return;
        }
        towardsRight = !towardsRight;
    }
    const double cpu = processCpuMs() - cpu0;
    settle(*s, 2);
    s->useRenderer(true);
    settle(*s, 2);
    if (times.empty()) return;
    const auto frames = static_cast<double>(times.size());
    state.counters["frames"] = frames;
    state.counters["cpu_ms_per_frame"] = cpu / frames;
    // Pixels drawn a frame, in windows: blended, and copied without blending.
    state.counters["blended_windows"] = blended / frames / (kW * kH);
    state.counters["copied_windows"] = copied / frames / (kW * kH);
    state.counters["quads"] = quads / frames;
    putSpread(state, "frame", times);
    putSpread(state, "render", renders);
    state.counters["over_16ms"] = static_cast<double>(
        std::count_if(times.begin(), times.end(), [](double t) { return t > kBudgetMs; }));
    state.counters["peak_rss_MB"] = statusMb("VmHWM");
    state.counters["rss_MB"] = statusMb("VmRSS");
}
BENCHMARK_CAPTURE(BM_ScrollEndToEnd, partial, true)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_ScrollEndToEnd, whole, false)->Unit(benchmark::kMillisecond)->Iterations(2);

// Frames at one place: `share` of the way from the left end to the right end.
void BM_DragFrame(benchmark::State& state, double share) {
    ParkScene* s = scene(state);
    if (!s) return;
    s->jumpTo(share);
    settle(*s, 5);
    std::vector<double> times, renders;
    int drawn = 0;
    const uint64_t rasterised0 = s->rasterised();
    for (auto _ : state) {
        const FrameTime t = s->frame();
        times.push_back(t.totalMs);
        renders.push_back(t.renderMs);
        drawn += t.drawn ? 1 : 0;
    }
    const auto n = static_cast<double>(state.iterations());
    const FrameStats& last = s->renderer().stats().last;
    putSpread(state, "frame", times);
    putSpread(state, "render", renders);
    state.counters["drawn"] = drawn / n;
    state.counters["rasterised"] = static_cast<double>(s->rasterised() - rasterised0) / n;
    state.counters["quads"] = last.quads;
    state.counters["drawCalls"] = last.drawCalls;
    state.counters["tiles"] = static_cast<double>(s->park().attachedTiles().size());
}
BENCHMARK_CAPTURE(BM_DragFrame, left_end, 0.0)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_DragFrame, middle, 0.5)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_DragFrame, right_end, 1.0)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The frame right after the park jumps to another place (left end, middle, right end in
// turn): the tiles there are made, drawn and uploaded within it.
void BM_JumpFrame(benchmark::State& state) {
    ParkScene* s = scene(state);
    if (!s) return;
    const double places[] = {0.0, 0.5, 1.0};
    size_t next = 0;
    s->jumpTo(places[next]);
    settle(*s, 3);
    std::vector<double> jumps, renders;
    const uint64_t uploads0 = s->uploads();
    for (auto _ : state) {
        next = (next + 1) % 3;
        const auto t0 = Clock::now();
        s->jumpTo(places[next]);
        jumps.push_back(msSince(t0));
        const FrameTime t = s->frame();
        renders.push_back(t.renderMs);
    }
    const auto n = static_cast<double>(state.iterations());
    putSpread(state, "jump", jumps);
    putSpread(state, "render", renders);
    state.counters["uploads"] = static_cast<double>(s->uploads() - uploads0) / n;
}
BENCHMARK(BM_JumpFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The scene at the left end drawn by a compositor that has no pictures yet.
void BM_FirstFrame(benchmark::State& state) {
    ParkScene* s = scene(state);
    if (!s) return;
    s->jumpTo(0);
    settle(*s, 3);
    std::vector<double> times;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Renderer fresh(targetSlot()->sdl);
        fresh.render(s->stage());
        targetSlot()->finish();
        times.push_back(msSince(t0));
        state.counters["rasterised"] = fresh.stats().last.rasterised;
        state.counters["uploads"] = fresh.stats().last.uploads;
    }
    putSpread(state, "frame", times);
    // The scene's own compositor makes its pictures again before anything else is timed.
    settle(*s, 2);
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("peak resident memory of the run: %.1f MB (VmHWM)\n", statusMb("VmHWM"));
    sceneSlot().reset();
    targetSlot().reset();
    return 0;
}
