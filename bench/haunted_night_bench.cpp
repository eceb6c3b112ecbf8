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
#include <cstdlib>
#include <vector>

#include "VenueBench.h"

namespace {

using namespace platform;
constexpr double kStep = 12;  // units a frame, about a finger's slide

struct World : venuebench::World {
    bool drew = false;
    int flattened = 0;  // subtrees painted into one picture, over the drawn frames

    World() : venuebench::World("guiwu", !std::getenv("BENCH_DAY")) {
        if (error.empty() && !game->currentDark()) error = "the haunted house has no night layer";
        afterRender = [this](bool d, const FrameStats& last) {
            drew = d;
            if (d) flattened += last.flattened;
        };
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
                const auto t0 = venuebench::Clock::now();  // the slide is part of the frame
                w.renderMs = 0;
                w.game->moveFloors(dir * kStep);
                w.session->frames(1);
                times.push_back(venuebench::msSince(t0));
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
    venuebench::report(state, times);
    if (!times.empty()) {
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        const double n = static_cast<double>(times.size());
        state.counters["render_ms"] = renderSum / n;  // of frame_ms, the drawing and its read-back
        state.counters["p95_ms"] = sorted[static_cast<size_t>(0.95 * (n - 1))];
    }
    state.counters["idle_frames_drawn"] = idleDrawn;
    state.counters["scroll_flattened"] = scrollFlattened;
    state.SetLabel(venuebench::driverLabel());
}
BENCHMARK(BM_HauntedHouseAtNight)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
