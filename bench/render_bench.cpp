// The compositor on a 1920x1080 scene of 400 cached shapes (outlines, some gradients), each
// turning and fading every frame, and on an unchanged frame.
//
//   cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_BENCH=ON
//   cmake --build build/bench --target render_bench
//   SDL_VIDEODRIVER=x11 xvfb-run -a build/bench/render_bench   # OpenGL (Mesa) under Xvfb
//   SDL_VIDEODRIVER=dummy build/bench/render_bench              # SDL's software renderer
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

namespace {

using namespace platform;

constexpr int kW = 1920, kH = 1080, kShapes = 400;

// Where the frames go: an OpenGL window when a display is there, else a software surface.
struct Target {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SoftwareTarget> software;
    std::string name;

    Target() {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        const bool display = driver && std::string(driver) != "dummy";
        if (display && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window = SDL_CreateWindow("render bench", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
            if (window) sdl = createWindowRenderer(window, false);
        }
        if (!sdl) {
            software = std::make_unique<SoftwareTarget>(kW, kH);
            sdl = software->renderer();
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl, &info);
        name = info.name ? info.name : "?";
    }
    ~Target() {
        if (window) {
            SDL_DestroyRenderer(sdl);
            SDL_DestroyWindow(window);
        }
    }
    // Waits until the frame is really drawn (a GL driver queues its work).
    void finish() const {
        uint32_t px = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    }
};

Target& target() {
    static Target t;
    return t;
}

struct Scene {
    StagePtr stage = make<Stage>();
    std::vector<SpritePtr> shapes;

    Scene() {
        stage->setColor(0x8FD3F4);
        const uint32_t fills[] = {0xE84A5F, 0xFF9F43, 0xFECA57, 0x1DD1A1,
                                  0x48DBFB, 0x2E86DE, 0xA55EEA, 0xFF9FF3};
        for (int i = 0; i < kShapes; ++i) {
            auto s = make<Sprite>();
            Graphics& g = s->graphics();
            const double w = 60 + (i * 37) % 100, h = 50 + (i * 53) % 90;
            if (i % 10 == 0) {
                Fill grad;
                grad.kind = i % 20 == 0 ? Fill::Kind::Radial : Fill::Kind::Linear;
                grad.x0 = -w / 2, grad.y0 = 0, grad.x1 = w / 2, grad.y1 = 0, grad.r1 = w / 2;
                grad.stops = {{0, 0xFFF4E0, 1}, {1, fills[i % 8], 1}};
                g.beginGradientFill(grad);
            } else {
                g.beginFill(fills[i % 8]);
            }
            g.lineStyle(5, 0x2D3436);
            if (i % 3 == 0)
                g.drawEllipse(-w / 2, -h / 2, w, h);
            else
                g.drawRoundRect(-w / 2, -h / 2, w, h, 20);
            g.endFill();
            s->setPosition(60 + (i * 211) % (kW - 120), 60 + (i * 127) % (kH - 120));
            stage->addChild(s);
            shapes.push_back(s);
        }
    }
    void animate(int frame) {
        for (size_t i = 0; i < shapes.size(); ++i) {
            shapes[i]->setRotation(
                static_cast<double>((frame * 3 + static_cast<int>(i) * 7) % 360));
            shapes[i]->setAlpha(0.55 + 0.45 * std::sin(frame * 0.1 + static_cast<double>(i)));
        }
    }
};

void BM_CompositeChangingScene(benchmark::State& state) {
    Target& t = target();
    Scene scene;
    Renderer renderer(t.sdl);
    renderer.render(*scene.stage);  // pictures made once, outside the timing
    int frame = 0;
    for (auto _ : state) {
        scene.animate(++frame);
        renderer.render(*scene.stage);
        t.finish();
    }
    const FrameStats& last = renderer.stats().last;
    state.counters["rasterised"] = last.rasterised;
    state.counters["drawCalls"] = last.drawCalls;
    state.counters["quads"] = last.quads;
    state.SetLabel(t.name);
}
BENCHMARK(BM_CompositeChangingScene)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_UnchangedFrame(benchmark::State& state) {
    Target& t = target();
    Scene scene;
    Renderer renderer(t.sdl);
    renderer.render(*scene.stage);
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderer.render(*scene.stage));
    }
    state.counters["drawn"] = static_cast<double>(renderer.stats().framesDrawn);
    state.SetLabel(t.name);
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

// The first frame: every shape rasterised by cairo and uploaded.
void BM_FirstFrame(benchmark::State& state) {
    Target& t = target();
    Scene scene;
    for (auto _ : state) {
        Renderer renderer(t.sdl);
        renderer.render(*scene.stage);
        t.finish();
    }
    state.SetLabel(t.name);
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
