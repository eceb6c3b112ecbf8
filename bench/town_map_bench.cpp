// The town map at 1920x1080: opened, its 32 signs pulsing, swiped hard to the left and to the
// right and left to glide out each time (the target: no frame over 16 ms).
//
//   cmake -S . -B build/h-bench -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_BENCH=ON
//   cmake --build build/h-bench --target town_map_bench
//   xvfb-run -s "-screen 0 1920x1080x24" build/h-bench/town_map_bench   # OpenGL (Mesa)
//   SDL_VIDEODRIVER=dummy build/h-bench/town_map_bench                  # software
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "VenueBench.h"
#include "app/ui/VovaViro.h"
#include "platform/input/PointerInput.h"

namespace {

using namespace platform;
using venuebench::BenchStage;

struct World : BenchStage {
    std::shared_ptr<app::ui::VovaViro> map;
    int picturesMade = 0;  // leaf tiles and flattened pictures painted, while measured

    // As the program's window draws: pictures half a window ahead of a scroll are made
    // before they come in.
    static RendererOptions windowOptions() {
        RendererOptions ro;
        ro.warmMargin = 0.5 * venuebench::kW;
        return ro;
    }

    World() : BenchStage("town map bench", windowOptions()) {
        if (!error.empty()) return;
        afterRender = [this](bool, const FrameStats& last) { picturesMade += last.rasterised + last.flattened; };
        map = app::ui::VovaViro::getInstance();
        session->stage().addChild(map);
        map->init(app::ui::VovaViro::ID_AMUSEMENT_PARK, "huawei");
        session->frames(2);
        map->show();
        session->frames(24);  // the first pictures made
        if (!map->visible()) error = "the town map did not open";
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
                times.push_back(w.frame());
                renderSum += w.renderMs;
            }
            in.pointerUp(mouse, to, 540);
            for (int f = 0; f < 72; ++f) {  // three seconds of glide and pulsing signs
                times.push_back(w.frame());
                renderSum += w.renderMs;
            }
        }
    }
    venuebench::report(state, times);
    if (!times.empty()) state.counters["render_ms"] = renderSum / static_cast<double>(times.size());
    state.counters["pictures_made"] = w.picturesMade;
    state.SetLabel(venuebench::driverLabel());
}
BENCHMARK(BM_TownMapGlide)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
