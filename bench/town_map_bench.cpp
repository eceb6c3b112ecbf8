// The town map at 1920x1080: opened, its 32 signs pulsing, swiped hard to the left and to the
// right and left to glide out each time (the target: no frame over 16 ms).
//
//   cmake -S . -B build/h-bench -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_BENCH=ON
//   cmake --build build/h-bench --target town_map_bench
//   xvfb-run -s "-screen 0 1920x1080x24" build/h-bench/town_map_bench   # OpenGL (Mesa)
//   SDL_VIDEODRIVER=dummy build/h-bench/town_map_bench                  # software
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/core/Ticker.h"
#include "app/ui/VovaViro.h"
#include "platform/audio/Mixer.h"
#include "platform/core/MainQueue.h"
#include "platform/input/PointerInput.h"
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

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

struct World {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SoftwareTarget> software;
    std::unique_ptr<runtime::Session> session;
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<app::ui::VovaViro> map;
    std::string error;
    double renderMs = 0;
    int picturesMade = 0;  // leaf tiles and flattened pictures painted, while measured

    World() {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        const bool dummy = driver && std::string(driver) == "dummy";
        if (!dummy && std::getenv("DISPLAY") && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window = SDL_CreateWindow("town map bench", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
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
        // As the program's window draws: pictures half a window ahead of a scroll are made
        // before they come in.
        RendererOptions ro;
        ro.warmMargin = 0.5 * kW;
        renderer = std::make_unique<Renderer>(sdl, ro);
        session->loop().setRenderHook([this] {
            const auto r0 = Clock::now();
            renderer->render(session->stage());
            uint32_t px = 0;
            SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
            renderMs = msSince(r0);
            const FrameStats& last = renderer->stats().last;
            picturesMade += last.rasterised + last.flattened;
        });
        map = app::ui::VovaViro::getInstance();
        session->stage().addChild(map);
        map->init(app::ui::VovaViro::ID_AMUSEMENT_PARK, "huawei");
        session->frames(2);
        map->show();
        session->frames(24);  // the first pictures made
        if (!map->visible()) error = "the town map did not open";
    }
    ~World() {
        if (session) session->loop().setRenderHook(nullptr);
        if (session) session->stage().removeChildren();
        map.reset();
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

void BM_TownMapGlide(benchmark::State& state) {
    World w;
    if (!w.error.empty()) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    std::vector<double> times;
    double renderSum = 0;
    auto& in = w.session->pointers();
    const int mouse = input::kMouseId;
    for (auto _ : state) {
        times.clear();
        renderSum = 0;
        w.picturesMade = 0;
        for (int swipe = 0; swipe < 6; ++swipe) {
            const double from = swipe % 2 == 0 ? 1800 : 120, to = swipe % 2 == 0 ? 120 : 1800;
            in.pointerDown(mouse, from, 540);
            for (int step = 1; step <= 3; ++step) {
                in.pointerMove(mouse, from + (to - from) * step / 3.0, 540);
                const auto t0 = Clock::now();
                w.renderMs = 0;
                w.session->frames(1);
                times.push_back(msSince(t0));
                renderSum += w.renderMs;
            }
            in.pointerUp(mouse, to, 540);
            for (int f = 0; f < 72; ++f) {  // three seconds of glide and pulsing signs
                const auto t0 = Clock::now();
                w.renderMs = 0;
                w.session->frames(1);
                times.push_back(msSince(t0));
                renderSum += w.renderMs;
            }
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
    state.counters["render_ms"] = renderSum / n;
    state.counters["p50_ms"] = sorted[static_cast<size_t>(0.5 * (n - 1))];
    state.counters["p99_ms"] = sorted[static_cast<size_t>(0.99 * (n - 1))];
    state.counters["max_ms"] = sorted.back();
    state.counters["over_16ms"] = over;
    state.counters["pictures_made"] = w.picturesMade;
    state.SetLabel(std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "software"));
}
BENCHMARK(BM_TownMapGlide)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
