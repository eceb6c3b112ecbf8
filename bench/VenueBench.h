#pragma once
// The program's world for a benchmark at 1920x1080 (BenchStage), and for a venue benchmark the
// game on it with one venue entered (World). A frame's time is the whole frame loop's: the ticks, the tweens, the drawing and its
// read-back of one pixel, as the program's window would wait for it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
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

namespace venuebench {

using Clock = std::chrono::steady_clock;
constexpr int kW = 1920, kH = 1080;
constexpr double kBudgetMs = 16;

inline double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The program's stage at 1920x1080 on a manual clock, drawn each frame into a real window's
// renderer (OpenGL under Xvfb) or, without a display, the software target, with the app's
// services a scene needs (ticker, screen, input, a silent mixer, the start-up libraries).
struct BenchStage {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<platform::SoftwareTarget> software;
    std::unique_ptr<platform::runtime::Session> session;
    std::unique_ptr<platform::Renderer> renderer;
    std::string error;
    double renderMs = 0;
    // Called after each render with whether a frame was drawn and the last drawn frame's
    // statistics, when set.
    std::function<void(bool drew, const platform::FrameStats&)> afterRender;

    explicit BenchStage(const char* title, platform::RendererOptions options = {}) {
        using namespace platform;
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        const bool dummy = driver && std::string(driver) == "dummy";
        if (!dummy && std::getenv("DISPLAY") && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window = SDL_CreateWindow(title, 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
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
        renderer = std::make_unique<Renderer>(sdl, options);
        session->loop().setRenderHook([this] {
            const auto r0 = Clock::now();
            const bool drew = renderer->render(session->stage());
            uint32_t px = 0;
            SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
            renderMs = msSince(r0);
            if (afterRender) afterRender(drew, renderer->stats().last);
        });
    }
    BenchStage(const BenchStage&) = delete;
    BenchStage& operator=(const BenchStage&) = delete;
    ~BenchStage() {
        if (session) session->loop().setRenderHook(nullptr);
        if (session) session->stage().removeChildren();
        testsupport::resetAppSingletons();
        platform::tweens().reset();
        platform::audio::Mixer::instance().shutdown();
        renderer.reset();
        session.reset();
        software.reset();
        if (window) {
            SDL_DestroyRenderer(sdl);
            SDL_DestroyWindow(window);
        }
        platform::mainqueue::clear();
    }

    // One frame, timed.
    double frame() {
        const auto t0 = Clock::now();
        renderMs = 0;
        session->frames(1);
        return msSince(t0);
    }
};

// The game on a bench stage with one venue entered (at night when asked) and its switch
// finished.
struct World : BenchStage {
    std::shared_ptr<app::GameApp> game;

    World(const std::string& store, bool night) : BenchStage("venue bench") {
        if (!error.empty()) return;
        game = app::GameApp::getInstance();
        session->stage().addChild(game);
        game->onStart({});
        session->frames(2);
        if (night) app::vo::DayNightListener::getInstance().change();
        game->enterStore(store);
        session->frames(40);  // the whole switch at 24 frames a second
        if (!game->curStore()) error = "the venue is not shown";
        auto* dark = game->currentDark();
        if (night && (!dark || !dark->visible())) error = "the venue is not shown at night";
    }

    // A window point where `obj` is the topmost thing a press reaches, near its middle, and
    // not on `avoid` (something `obj` holds).
    std::optional<platform::Point> pressPoint(const platform::DisplayObject& obj, const platform::DisplayObject* avoid = nullptr) {
        const platform::Rect r = obj.getBounds(&session->stage());
        for (double fy : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8}) {
            for (double fx : {0.5, 0.35, 0.65, 0.2, 0.8}) {
                const platform::Point at{r.x + fx * r.width, r.y + fy * r.height};
                for (const auto* o = session->stage().pointerTarget(at.x, at.y); o && o != avoid; o = o->parent()) {
                    if (o == &obj) return at;
                }
            }
        }
        return std::nullopt;
    }

    // Scrolls the venue so that the origin of `obj` lies at window x `x`.
    void bringTo(const platform::DisplayObject& obj, double x) {
        game->moveFloors(x - obj.localToGlobal({0, 0}).x);
        session->frames(1);
    }
};

// Frame times into the benchmark's counters: p50, p99, max, and the frames over budget.
inline void report(benchmark::State& state, const std::vector<double>& times, const std::string& prefix = "") {
    if (times.empty()) return;
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    int over = 0;
    for (double t : times) {
        sum += t;
        over += t > kBudgetMs;
    }
    const double n = static_cast<double>(times.size());
    state.counters[prefix + "frames"] = n;
    state.counters[prefix + "frame_ms"] = sum / n;
    state.counters[prefix + "p50_ms"] = sorted[static_cast<size_t>(0.5 * (n - 1))];
    state.counters[prefix + "p99_ms"] = sorted[static_cast<size_t>(0.99 * (n - 1))];
    state.counters[prefix + "max_ms"] = sorted.back();
    state.counters[prefix + "over_16ms"] = over;
}

inline std::string driverLabel() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "software";
}

}  // namespace venuebench
