// The particle emitter's cost in a 1920x1080 frame: the restaurant wok's plume (50 pictures
// of TPL_HOT_AIR, its overrides) over a full-window backdrop, against the same frame without
// it (the target: under 1 ms added), and whether any particle picture is drawn again once
// the pool is built (the target: none; every spawn reuses a cached picture).
//
//   cmake -S . -B build/h-bench -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_BENCH=ON
//   cmake --build build/h-bench --target particle_bench
//   xvfb-run -s "-screen 0 1920x1080x24" build/h-bench/particle_bench   # OpenGL (Mesa)
//   SDL_VIDEODRIVER=dummy build/h-bench/particle_bench                  # SDL's software renderer
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/effect/ParticleSystem.h"
#include "platform/core/Random.h"
#include "platform/display/Sprite.h"
#include "platform/library/Domain.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Session.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;
constexpr int kW = 1920, kH = 1080;
constexpr int kFrames = 720;  // 30 s at 24 a second: the plume fills up to 50 and recycles

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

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
            window = SDL_CreateWindow("particle bench", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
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
    void finish() const {
        uint32_t px = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    }
};

struct Run {
    std::vector<double> frameMs;
    // Pictures drawn (rasterised or flattened) in the frames after every particle picture
    // has shown once, and the frame from which that holds.
    long redrawn = 0;
    int allShownAt = -1;
};

// kFrames frames of a backdrop, with the plume or without, each drawn whole.
Run runFrames(Target& target, bool plume) {
    runtime::SessionOptions so;
    so.width = kW;
    so.height = kH;
    so.manualClock = true;
    runtime::Session session(so);
    setRng(std::make_shared<Random>(11));
    auto backdrop = library::create("SkyBackdrop");
    if (backdrop) {
        backdrop->setScale(1);
        session.stage().addChild(backdrop);
    }
    std::shared_ptr<app::effect::ParticleSystem> wok;
    if (plume) {
        wok = app::effect::ParticleSystem::make(
            "TPL_HOT_AIR", {{"gravity", app::effect::PartialPoint{0, -2}}, {"emitAngle", -90}, {"speed", 20},
                            {"endAlpha", 0}, {"emitterVariance", app::effect::PartialPoint{100, 10}},
                            {"emitter", app::effect::PartialPoint{0, -20}}});
        wok->setPosition(960, 800);
        session.stage().addChild(wok);
        wok->start();
    }
    Renderer renderer(target.sdl);
    Run run;
    std::set<const DisplayObject*> seen;
    session.loop().setRenderHook([] {});
    for (int i = 0; i < kFrames; ++i) {
        // The frame's work (the particles' steps) and its drawing, timed together.
        const auto t0 = Clock::now();
        session.advance(1000.0 / 24);
        renderer.render(session.stage());
        target.finish();
        run.frameMs.push_back(msSince(t0));
        if (wok && run.allShownAt < 0) {
            for (const auto& c : wok->children()) {
                if (c->visible()) seen.insert(c.get());
            }
            if (seen.size() == static_cast<size_t>(wok->numChildren())) run.allShownAt = i;
        } else if (wok) {
            run.redrawn += renderer.stats().last.rasterised + renderer.stats().last.flattened;
        }
    }
    session.loop().setRenderHook(nullptr);
    session.stage().removeChildren();
    setRng(nullptr);
    return run;
}

double mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

void BM_WokPlume(benchmark::State& state) {
    Target target;
    if (library::domain().libraries().empty()) {
        const auto errors = library::loadStartupLibraries();
        if (!errors.empty()) {
            state.SkipWithError(errors.front().text().c_str());
            return;
        }
    }
    Run base, with;
    for (auto _ : state) {
        base = runFrames(target, false);
        with = runFrames(target, true);
    }
    // The first frames draw the pictures; the steady state is what a frame costs.
    const std::vector<double> b(base.frameMs.begin() + 24, base.frameMs.end());
    const std::vector<double> w(with.frameMs.begin() + 24, with.frameMs.end());
    state.counters["base_ms"] = mean(b);
    state.counters["plume_ms"] = mean(w);
    state.counters["added_ms"] = mean(w) - mean(b);
    state.counters["plume_worst_ms"] = w.empty() ? 0 : *std::max_element(w.begin(), w.end());
    state.counters["all_shown_at_frame"] = with.allShownAt;
    state.counters["redrawn_after_all_shown"] = static_cast<double>(with.redrawn);
    state.SetLabel(target.name);
}
BENCHMARK(BM_WokPlume)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
