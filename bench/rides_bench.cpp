// The outdoor park with its four rides running and every seat taken (sixteen riders), seen
// at the photo corner while the camera previews its stretch of the floor, at 1920x1080 (the
// target: a frame under 16 ms, the preview under 2 ms a tick).
//
//   RidesAndPreview  frames at the photo corner while the rides run (the carousel in view,
//                    the others off the window); the frame time's median, 99th percentile and
//                    worst, the frames over 16 ms, and the preview's own cost per tick
//                    (UCamera::checkAndDraw, timed on its own): preview_* while its stretch
//                    of the floor stays as it is (it is brought up to date without being
//                    painted), preview_moving_* while a character on the photo balcony, in
//                    that stretch, moves every tick (painted on every tick; _cpu_: the
//                    thread's processor time, which waits for other programs leave out).
//
//   cmake -S . -B build/h-bench -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_BENCH=ON
//   cmake --build build/h-bench --target rides_bench
//   xvfb-run -s "-screen 0 1920x1080x24" build/h-bench/rides_bench   # OpenGL (Mesa)
//   SDL_VIDEODRIVER=dummy build/h-bench/rides_bench                  # SDL's software renderer
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/core/Ticker.h"
#include "app/ui/YouLeChang.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/shiwai/GuoShanChe.h"
#include "app/ui/shiwai/HaiDaoChuan.h"
#include "app/ui/shiwai/MoTianLun.h"
#include "app/ui/shiwai/MuMa.h"
#include "app/ui/shiwai/UCamera.h"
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
using app::ui::shiwai::GuoShanChe;
using app::ui::shiwai::HaiDaoChuan;
using app::ui::shiwai::MoTianLun;
using app::ui::shiwai::MuMa;
using app::ui::shiwai::RideBase;
using app::ui::shiwai::UCamera;

constexpr int kW = 1920, kH = 1080;
constexpr double kBudgetMs = 16;
constexpr int kFrames = 720;  // 30 s of the park at 24 frames a second

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// This thread's processor time, in ms: what the work itself costs, without the time the
// thread waits while other programs run (the machine is shared).
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Spread {
    double p50 = 0, p99 = 0, max = 0;
};
Spread spread(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)]; };
    return {at(0.5), at(0.99), v.back()};
}

template <class T>
std::shared_ptr<T> find(const DisplayObjectContainer& c) {
    for (const auto& child : c.children()) {
        if (auto t = std::dynamic_pointer_cast<T>(child)) return t;
    }
    return nullptr;
}

void BM_RidesAndPreview(benchmark::State& state) {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SoftwareTarget> software;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool dummy = driver && std::string(driver) == "dummy";
    bool video = false;
    if (!dummy && std::getenv("DISPLAY") && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        video = true;
        window = SDL_CreateWindow("rides bench", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        if (window) sdl = createWindowRenderer(window, false);
    }
    if (!sdl) {
        software = std::make_unique<SoftwareTarget>(kW, kH);
        sdl = software->renderer();
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    state.SetLabel(info.name ? info.name : "none");

    runtime::SessionOptions so;
    so.width = kW;
    so.height = kH;
    so.manualClock = true;
    auto session = std::make_unique<runtime::Session>(so);
    session->stage().setColor(0x8FD3F4);
    audio::MixerOptions mo;
    mo.backend = audio::BackendChoice::Silent;
    audio::Mixer::instance().init(mo);
    if (library::domain().libraries().empty() && !library::loadStartupLibraries().empty()) {
        state.SkipWithError("the clip library does not load");
        return;
    }
    app::core::Ticker::getInstance().init(session->stagePtr());
    auto& screen = app::controller::ScreenSolution::getInstance();
    screen.init(1920, 1080);
    screen.update(kW, kH);
    app::controller::MouseTouch::init();
    RendererOptions ro;
    ro.partialRedraw = true;
    ro.warmMargin = 0.5 * kW;
    auto renderer = std::make_unique<Renderer>(sdl, ro);
    double renderMs = 0;
    session->loop().setRenderHook([&] {
        const auto r0 = Clock::now();
        renderer->render(session->stage());
        uint32_t px = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
        renderMs += msSince(r0);
    });

    auto scene = app::GameApp::getInstance();
    session->stage().addChild(scene);
    scene->onStart({});
    auto park = scene->outdoorFloor();
    auto& objects = *park->objects();
    auto coaster = find<GuoShanChe>(objects);
    auto ship = find<HaiDaoChuan>(objects);
    auto wheel = find<MoTianLun>(objects);
    auto horse = find<MuMa>(objects);
    auto camera = find<UCamera>(objects);
    if (!coaster || !ship || !wheel || !horse || !camera) {
        state.SkipWithError("the park lacks a ride or the camera");
        return;
    }
    // Every seat taken: riders made and seated where each ride's seat test takes them.
    int skin = 0;
    const auto seatAt = [&](app::ui::base::DropContainer& ride, const DisplayObject& space, Point p) {
        auto who = library::create<app::ui::base::SmallPerson>("SmallPerson");
        who->setName("person" + std::to_string(skin++ % 13 + 1));
        const Point q = app::ui::base::convertPoint(space, objects, p);
        who->setPosition(q.x, q.y);
        objects.addChild(who);
        app::vo::TouchedPointItem item;
        item.view = who;
        if (ride.findHandler(item, nullptr).get() == &ride) ride.handleDrop(item);
    };
    // A character on the photo balcony, in the camera's stretch of the floor.
    auto poser = library::create<app::ui::base::SmallPerson>("SmallPerson");
    poser->setName("person3");
    poser->setPosition(UCamera::FLOOR_CORNER.x + 250, 460);
    objects.addChild(poser);
    for (int n = 1; n <= 3; ++n) seatAt(*coaster, *coaster->ani(), {coaster->car(n)->x(), coaster->car(n)->y()});
    for (const Point& s : HaiDaoChuan::SEAT_POINTS) seatAt(*ship, *ship->seatView(1)->parent(), s);
    for (int n = 1; n <= 5; ++n) seatAt(*wheel, *wheel->ani(), {wheel->cabin(n)->x(), wheel->cabin(n)->y() + 150});
    for (const auto& h : horse->objs()) seatAt(*horse, *horse->ani(), {h.view->x(), h.view->y() + 160});
    // Each switch pressed where it stands in the window.
    auto& pointers = session->pointers();
    for (RideBase* ride : std::initializer_list<RideBase*>{coaster.get(), ship.get(), wheel.get(), horse.get()}) {
        const Point at = ride->switcher()->localToGlobal({0, 0});
        scene->moveFloors(kW / 2.0 - at.x);
        session->frames(1);
        const Rect b = ride->switcher()->getBounds(&session->stage());
        const Point p{b.x + b.width / 2, b.y + b.height / 2};
        pointers.pointerDown(1, p.x, p.y);
        pointers.pointerUp(1, p.x, p.y);
        session->frames(1);
    }
    // To the photo corner: the camera in the window.
    const Point cam = camera->localToGlobal({0, 0});
    scene->moveFloors(kW * 0.3 - cam.x);
    for (int i = 0; i < 24; ++i) session->frames(1);

    std::vector<double> frames, renders, previews, moving, movingCpu;
    int running = 0, repaints = 0;
    for (auto _ : state) {
        frames.clear();
        renders.clear();
        for (int i = 0; i < kFrames; ++i) {
            renderMs = 0;
            const auto t0 = Clock::now();
            session->frames(1);
            frames.push_back(msSince(t0));
            renders.push_back(renderMs);
        }
        running = coaster->switchedOn() + ship->switchedOn() + wheel->switchedOn() + horse->switchedOn();
        app::core::TickVo tick;
        tick.dt = 42;
        for (int i = 0; i < 200; ++i) {
            const auto t0 = Clock::now();
            camera->checkAndDraw(tick);
            previews.push_back(msSince(t0));
        }
        for (int i = 0; i < 200; ++i) {
            poser->setX(poser->x() + (i % 2 ? -1 : 1));
            const double c0 = threadMs();
            const auto t0 = Clock::now();
            camera->checkAndDraw(tick);
            moving.push_back(msSince(t0));
            movingCpu.push_back(threadMs() - c0);
            repaints += camera->repaintedLastTick();
        }
    }
    const Spread f = spread(frames), r = spread(renders), p = spread(previews), m = spread(moving);
    const Spread mc = spread(movingCpu);
    state.counters["frame_p50"] = f.p50;
    state.counters["frame_p99"] = f.p99;
    state.counters["frame_max"] = f.max;
    state.counters["render_p50"] = r.p50;
    state.counters["over_16ms"] =
        static_cast<double>(std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > kBudgetMs; }));
    state.counters["preview_p50"] = p.p50;
    state.counters["preview_p99"] = p.p99;
    state.counters["preview_max"] = p.max;
    state.counters["preview_moving_p50"] = m.p50;
    state.counters["preview_moving_p99"] = m.p99;
    state.counters["preview_moving_max"] = m.max;
    state.counters["preview_moving_cpu_p99"] = mc.p99;
    state.counters["preview_moving_cpu_max"] = mc.max;
    state.counters["preview_moving_repaints"] = repaints;
    state.counters["riders"] = skin;
    state.counters["rides_on_at_end"] = running;
    state.counters["preview_drawn"] = camera->drewLastTick();

    session->loop().setRenderHook(nullptr);
    session->stage().removeChildren();
    coaster.reset();
    ship.reset();
    wheel.reset();
    horse.reset();
    camera.reset();
    poser.reset();
    park.reset();
    scene.reset();
    testsupport::resetAppSingletons();
    tweens().reset();
    audio::Mixer::instance().shutdown();
    renderer.reset();
    session.reset();
    mainqueue::clear();
    if (window) {
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
    }
    software.reset();
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

BENCHMARK(BM_RidesAndPreview)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
