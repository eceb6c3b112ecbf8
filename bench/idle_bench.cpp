// What the real program costs when nobody touches it: the start-up of the play set on a
// stage driven by the real clock, as the program runs it, measured as CPU time over wall
// time (the whole process, the GL driver's threads included) in each scene:
//
//   start    the start scene, its loops running;
//   park     the game scene on the outdoor park;
//   park+11  the park with eleven characters standing in it;
//   stopped  the same with every clip's timeline stopped (nothing changes: no frame should
//            be drawn at all).
//
// Two targets: a hidden window (OpenGL where there is a display, as the program draws; the
// frames are drawn and presented) and a headless stage (no renderer: the frame loop and the
// game's logic alone). PLAYPARK_WHOLE_REDRAW=1 draws every frame whole, for the figures of
// the whole-window redraw; IDLE_BENCH_WHOLE_SHARE=0.7 sets the share of the window past which
// a frame is drawn whole instead of box by box (the renderer's wholeShare).
//
//   cmake -S . -B build/h-bench -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_BENCH=ON
//   cmake --build build/h-bench --target idle_bench
//   xvfb-run -s "-screen 0 1920x1080x24" build/h-bench/idle_bench [seconds per scene]
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/GameApp.h"
#include "app/MainApplication.h"
#include "app/ui/StartScene.h"
#include "app/ui/YouLeChang.h"
#include "app/ui/base/SmallPerson.h"
#include "platform/audio/Mixer.h"
#include "platform/library/Domain.h"
#include "platform/library/MovieClip.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Session.h"
#include "platform/tween/TweenManager.h"
#include "support/AppReset.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr int kW = 1920, kH = 1080;

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Run {
    std::unique_ptr<runtime::Session> session;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<app::MainApplicationRunner> app;
    uint64_t renders = 0;

    explicit Run(bool windowed) {
        runtime::SessionOptions so;
        so.width = kW;
        so.height = kH;
        so.manualClock = false;
        session = std::make_unique<runtime::Session>(so);
        audio::MixerOptions mo;
        mo.backend = audio::BackendChoice::Silent;
        audio::Mixer::instance().init(mo);
        if (windowed && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window = SDL_CreateWindow("idle bench", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
            if (window) sdl = createWindowRenderer(window, false);
        }
        if (sdl) {
            RendererOptions ro;
            ro.warmMargin = 0.5 * kW;
            if (const char* share = std::getenv("IDLE_BENCH_WHOLE_SHARE")) ro.wholeShare = std::atof(share);
            renderer = std::make_unique<Renderer>(sdl, ro);
        }
        session->loop().setRenderHook([this] {
            ++renders;
            if (renderer) renderer->render(session->stage());
        });
        app = std::make_unique<app::MainApplicationRunner>();
        app->start(session->stage());
        session->loop().runFrame();
    }
    ~Run() {
        app->stop();
        app.reset();
        testsupport::resetAppSingletons();
        tweens().reset();
        session->loop().setRenderHook(nullptr);
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        if (window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        session.reset();
        audio::Mixer::instance().shutdown();
    }

    // Runs the frame loop on the real clock for `seconds`, sleeping between frames as the
    // program does.
    void runFor(double seconds) {
        auto& loop = session->loop();
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end) {
            const double now = session->gameClock().baseNowMs();
            const double due = loop.nextFrameDueMs();
            if (now >= due) {
                loop.runDueFrame(now);
                continue;
            }
            if (window) SDL_PumpEvents();
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(due - now));
        }
    }

    struct Figure {
        double cpuPercent;
        uint64_t renders;
        uint64_t drawn;
        double redrawnShare;
        // Pixels the quads cover a frame, in windows: blended and copied.
        double blended, copied;
    };
    Figure measure(double seconds) {
        const uint64_t renders0 = renders, drawn0 = renderer ? renderer->stats().framesDrawn : 0;
        const double c0 = cpuSeconds();
        const auto t0 = Clock::now();
        double shareSum = 0, blendedSum = 0, copiedSum = 0;
        uint64_t shareN = 0;
        auto& loop = session->loop();
        const auto end = t0 + std::chrono::duration<double>(seconds);
        while (Clock::now() < end) {
            const double now = session->gameClock().baseNowMs();
            const double due = loop.nextFrameDueMs();
            if (now >= due) {
                const uint64_t before = renderer ? renderer->stats().framesDrawn : 0;
                loop.runDueFrame(now);
                if (renderer && renderer->stats().framesDrawn != before) {
                    shareSum += renderer->stats().last.redrawnShare;
                    blendedSum += renderer->stats().last.blendedPixels;
                    copiedSum += renderer->stats().last.copiedPixels;
                    ++shareN;
                }
                continue;
            }
            if (window) SDL_PumpEvents();
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(due - now));
        }
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        return {100.0 * (cpuSeconds() - c0) / wall, renders - renders0,
                (renderer ? renderer->stats().framesDrawn : 0) - drawn0,
                shareN ? shareSum / static_cast<double>(shareN) : 0,
                shareN ? blendedSum / static_cast<double>(shareN) / (kW * kH) : 0,
                shareN ? copiedSum / static_cast<double>(shareN) / (kW * kH) : 0};
    }

    // The kept frame against one drawn whole by a new renderer: pixels that differ by more
    // than rounding (-1 without a renderer).
    long frameCheck() {
        if (!renderer) return -1;
        auto kept = renderer->capture(session->stage());
        RendererOptions whole;
        whole.partialRedraw = false;
        whole.present = false;
        Renderer fresh(sdl, whole);
        auto drawn = fresh.capture(session->stage());
        if (!kept || !drawn) return -1;
        long bad = 0;
        const BitmapData& a = **kept;
        const BitmapData& b = **drawn;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
                for (int sh : {0, 8, 16}) {
                    if (std::abs(static_cast<int>((p >> sh) & 0xFF) - static_cast<int>((q >> sh) & 0xFF)) > 8) {
                        ++bad;
                        break;
                    }
                }
            }
        }
        if (const char* dir = std::getenv("IDLE_BENCH_SHOTS"); dir && bad > 0) {
            static int n = 0;
            ++n;
            (void)a.savePng(std::string(dir) + "/kept" + std::to_string(n) + ".png");
            (void)b.savePng(std::string(dir) + "/whole" + std::to_string(n) + ".png");
        }
        return bad;
    }

    std::shared_ptr<DisplayObjectContainer> container() {
        auto root = session->stage().getChild<DisplayObjectContainer>(app::MainApplication::INSTANCE_NAME);
        return root ? root->getChild<DisplayObjectContainer>("container") : nullptr;
    }
};

void stopClips(DisplayObject& obj) {
    if (auto* clip = dynamic_cast<MovieClip*>(&obj)) clip->stop();
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&obj)) {
        for (const auto& child : c->children()) stopClips(*child);
    }
}

void report(const char* target, const char* scene, const Run::Figure& f, long badPixels) {
    std::printf("%-13s %-8s cpu %6.1f %%  frames rendered %4llu  composited %4llu  redrawn %5.1f %% of the window"
                "  pixels blended %.2f, copied %.2f windows a frame  kept frame off by %ld px\n",
                target, scene, f.cpuPercent, static_cast<unsigned long long>(f.renders),
                static_cast<unsigned long long>(f.drawn), 100 * f.redrawnShare, f.blended, f.copied,
                badPixels);
    std::fflush(stdout);
}

int measureTarget(bool windowed, double seconds) {
    Run run(windowed);
    const char* target = windowed ? (run.sdl ? "hidden-window" : "no-window") : "headless";
    if (windowed && !run.sdl) {
        std::fprintf(stderr, "no window renderer here; skipping the window figures\n");
        return 0;
    }
    // The loading clip, the start scene's entrance.
    run.runFor(6);
    auto container = run.container();
    auto start = container ? container->getChild<app::ui::StartScene>("startScene") : nullptr;
    if (!start) {
        std::fprintf(stderr, "the start scene did not come\n");
        return 1;
    }
    {
        const auto f = run.measure(seconds);
        report(target, "start", f, run.frameCheck());
    }
    Event go(app::ui::StartScene::START_COMPLETE, true);
    start->dispatchEvent(go);
    run.runFor(4);  // the fade into the park
    auto game = app::GameApp::getInstance();
    auto park = game ? game->outdoorFloor() : nullptr;
    if (!park) {
        std::fprintf(stderr, "the park did not come\n");
        return 1;
    }
    {
        const auto f = run.measure(seconds);
        report(target, "park", f, run.frameCheck());
    }
    for (int i = 0; i < 11; ++i) {
        auto p = library::create<app::ui::base::SmallPerson>("SmallPerson");
        if (!p) break;
        p->setName("person" + std::to_string(i + 1));
        const Point local = park->objects()->globalToLocal({300.0 + 140.0 * i, 700.0 + 30.0 * (i % 3)});
        p->setPosition(local.x, local.y);
        park->objects()->addChild(p);
    }
    run.runFor(2);
    {
        const auto f = run.measure(seconds);
        report(target, "park+11", f, run.frameCheck());
    }
    stopClips(run.session->stage());
    run.runFor(1);
    {
        const auto f = run.measure(seconds);
        report(target, "stopped", f, run.frameCheck());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    const char* share = std::getenv("IDLE_BENCH_WHOLE_SHARE");
    std::printf("idle cost, %g s a scene, %s redraw, whole past %s of the window\n", seconds,
                std::getenv("PLAYPARK_WHOLE_REDRAW") ? "whole" : "partial", share ? share : "the default share");
    int rc = measureTarget(true, seconds);
    rc |= measureTarget(false, seconds);
    return rc;
}
