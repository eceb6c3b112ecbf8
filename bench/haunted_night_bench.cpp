// The haunted house at night at 1920x1080: the veil over the window with its six lit holes
// open (the overlay drawn as one group, the holes erasing), scrolled from end to end and back
// (the target: no frame over 16 ms), then left still (the target: an unchanged night frame is
// not drawn again).
//
//   cmake -S . -B build/h-bench -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_BENCH=ON
//   cmake --build build/h-bench --target haunted_night_bench
//   xvfb-run -s "-screen 0 1920x1080x24" build/h-bench/haunted_night_bench   # OpenGL (Mesa)
//   SDL_VIDEODRIVER=dummy build/h-bench/haunted_night_bench                  # software
//   BENCH_DAY=1 ...                                       # the same by day, for comparison
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/core/Ticker.h"
#include "app/ui/base/DarkLayer.h"
#include "app/ui/base/Store.h"
#include "app/vo/DayNightListener.h"
#include "platform/audio/Mixer.h"
#include "platform/core/MainQueue.h"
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
constexpr double kBudgetMs = 16;
constexpr double kStep = 12;  // units a frame, about a finger's slide

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

struct World {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SoftwareTarget> software;
    std::unique_ptr<runtime::Session> session;
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<app::GameApp> game;
    std::string error;
    bool drew = false;
    double renderMs = 0;
    int flattened = 0;  // subtrees painted into one picture, over the drawn frames

    World() {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        const bool dummy = driver && std::string(driver) == "dummy";
        if (!dummy && std::getenv("DISPLAY") && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window = SDL_CreateWindow("haunted night bench", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
            if (window) sdl = createWindowRenderer(window, false);
        }
        if (!sdl) {
            software = std::make_unique<SoftwareTarget>(kW, kH);
            sdl = software->renderer();
        }
        runtime::SessionOptions so;
        so.width = kW;
        so.height = kH;
        so.manualClock = true;
        session = std::make_unique<runtime::Session>(so);
        audio::MixerOptions mo;
        mo.backend = audio::BackendChoice::Silent;
        audio::Mixer::instance().init(mo);
        if (library::domain().libraries().empty()) {
            const auto errors = library::loadStartupLibraries();
            if (!errors.empty()) {
                error = errors.front().text();
                return;
            }
        }
        app::core::Ticker::getInstance().init(session->stagePtr());
        auto& screen = app::controller::ScreenSolution::getInstance();
        screen.init(1920, 1080);
        screen.update(kW, kH);
        app::controller::MouseTouch::init();
        renderer = std::make_unique<Renderer>(sdl);
        session->loop().setRenderHook([this] {
            const auto r0 = Clock::now();
            drew = renderer->render(session->stage());
            if (drew) flattened += renderer->stats().last.flattened;
            uint32_t px = 0;
            SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
            renderMs = msSince(r0);
        });
        game = app::GameApp::getInstance();
        session->stage().addChild(game);
        game->onStart({});
        session->frames(2);
        if (!std::getenv("BENCH_DAY")) app::vo::DayNightListener::getInstance().change();  // night
        game->enterStore("guiwu");
        session->frames(40);  // the whole switch at 24 frames a second
        auto* dark = game->currentDark();
        if (!game->curStore() || !dark || (!std::getenv("BENCH_DAY") && !dark->visible())) error = "the haunted house is not shown at night";
    }
    ~World() {
        if (session) session->loop().setRenderHook(nullptr);
        if (session) session->stage().removeChildren();
        game.reset();
        testsupport::resetAppSingletons();
        tweens().reset();
        audio::Mixer::instance().shutdown();
        renderer.reset();
        session.reset();
        software.reset();
        if (window) {
            SDL_DestroyRenderer(sdl);
            SDL_DestroyWindow(window);
        }
        mainqueue::clear();
    }
};

void BM_HauntedHouseAtNight(benchmark::State& state) {
    World w;
    if (!w.error.empty()) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    std::vector<double> times;
    int idleDrawn = 0;
    int scrollFlattened = 0;
    double renderSum = 0;
    for (auto _ : state) {
        times.clear();
        renderSum = 0;
        w.flattened = 0;
        const auto* row = w.game->storeInfo("guiwu");
        double dir = -1;
        // From the entrance to the right end, to the left end, and back to the entrance.
        for (int pass = 0; pass < 3; ++pass) {
            for (int i = 0; i < 1000; ++i) {
                const double before = w.game->sceneX();
                const auto t0 = Clock::now();
                w.renderMs = 0;
                w.game->moveFloors(dir * kStep);
                w.session->frames(1);
                times.push_back(msSince(t0));
                renderSum += w.renderMs;
                if (w.game->sceneX() == before) break;
                if (pass == 2 && w.game->sceneX() <= row->x) break;
            }
            dir = -dir;
        }
        scrollFlattened = w.flattened;
        idleDrawn = 0;
        for (int i = 0; i < 48; ++i) {
            // The frame loop calls the render hook only for a frame with a counted change.
            w.drew = false;
            w.session->frames(1);
            idleDrawn += w.drew ? 1 : 0;
        }
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    int over = 0;
    for (double t : times) {
        sum += t;
        over += t > kBudgetMs;
    }
    const double n = static_cast<double>(times.size());
    state.counters["frames"] = n;
    state.counters["frame_ms"] = sum / n;
    state.counters["render_ms"] = renderSum / n;  // of frame_ms, the drawing and its read-back
    state.counters["p50_ms"] = sorted[static_cast<size_t>(0.5 * (n - 1))];
    state.counters["p95_ms"] = sorted[static_cast<size_t>(0.95 * (n - 1))];
    state.counters["p99_ms"] = sorted[static_cast<size_t>(0.99 * (n - 1))];
    state.counters["max_ms"] = sorted.back();
    state.counters["over_16ms"] = over;
    state.counters["idle_frames_drawn"] = idleDrawn;
    state.counters["scroll_flattened"] = scrollFlattened;
    state.SetLabel(std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "software"));
}
BENCHMARK(BM_HauntedHouseAtNight)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
