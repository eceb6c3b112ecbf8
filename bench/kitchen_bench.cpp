// The restaurant's kitchen at 1920x1080: both burners lit (as built), the frying pan on the
// first with a fish in it, its plume of hot air grown to its full count (up to 50 puffs), and the sink's tap
// turned on by a press, its stream running. Frames with the kitchen held still, then
// scrolled along it and back by a finger's slide. The target: no frame over 16 ms.
//
//   cmake -S . -B build/h-bench -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_BENCH=ON
//   cmake --build build/h-bench --target kitchen_bench
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/h-bench/kitchen_bench   # OpenGL (Mesa)
//   SDL_VIDEODRIVER=dummy build/h-bench/kitchen_bench                     # software
#include "VenueBench.h"
#include "app/effect/ParticleSystem.h"
#include "app/ui/base/BaseFloor.h"
#include "app/ui/canting/ChaoGuo.h"
#include "app/ui/canting/Foods.h"
#include "app/ui/canting/LuZao.h"
#include "app/ui/canting/ShuiCao.h"
#include "app/vo/TouchedPointItem.h"

namespace {

using namespace venuebench;
using platform::Point;
using namespace app::ui::canting;

constexpr int kFinger = 1;
constexpr int kStillFrames = 240;
constexpr double kStep = 12;  // units a frame, about a finger's slide
constexpr int kScrollFrames = 80;

struct Kitchen {
    World w{"canting", false};
    std::shared_ptr<LuZao> burner1, burner2;
    std::shared_ptr<ChaoGuo> pan;
    std::shared_ptr<ShuiCao> sink;
    std::string error;

    // Lets `obj` go with its origin at `p` of `space`, as a release over the restaurant does.
    void dropAt(const std::shared_ptr<app::ui::base::InteractiveObj>& obj, const platform::DisplayObject& space, Point p) {
        const Point g = space.localToGlobal(p);
        obj->removeFromParent();
        w.session->stage().addChild(obj);
        obj->setPosition(g.x, g.y);
        app::vo::TouchedPointItem item;
        item.view = obj;
        w.game->curStore()->handleDrop(item, nullptr);
    }

    // The first `T` named `name` anywhere under `root` (the pan stands on the counter, the
    // fish lies in the fridge).
    template <class T>
    static std::shared_ptr<T> find(const platform::DisplayObjectContainer& root, const std::string& name) {
        for (const auto& child : root.children()) {
            if (child->name() == name) {
                if (auto hit = std::dynamic_pointer_cast<T>(child)) return hit;
            }
            if (auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) {
                if (auto hit = find<T>(*c, name)) return hit;
            }
        }
        return nullptr;
    }

    Kitchen() {
        if (!w.error.empty()) {
            error = w.error;
            return;
        }
        auto objects = w.game->curStore()->getChild<platform::DisplayObjectContainer>("containerView");
        auto stove = objects ? objects->getChild<platform::DisplayObjectContainer>("luZaoTai") : nullptr;
        burner1 = stove ? stove->getChild<LuZao>("luZao1") : nullptr;
        burner2 = stove ? stove->getChild<LuZao>("luZao2") : nullptr;
        pan = objects ? find<ChaoGuo>(*objects, "chaoGuo") : nullptr;
        sink = objects ? find<ShuiCao>(*objects, "shuiCao") : nullptr;
        auto fish = objects ? find<Fish>(*objects, "fish") : nullptr;
        if (!burner1 || !burner2 || !pan || !sink || !fish) {
            error = "a burner, the pan, the sink or the fish is missing";
            return;
        }
        if (!burner1->isLit() || !burner2->isLit()) {
            error = "the burners are not lit";
            return;
        }
        w.bringTo(*stove, 700);
        dropAt(pan, *burner1, {0, 0});
        w.session->advance(1500);
        dropAt(fish, *pan->container(), {0, -10});
        if (pan->parent() != burner1->container().get() || fish->parent() != pan->container().get()) {
            error = "the pan or the fish did not land";
            return;
        }
        const auto tap = w.pressPoint(*sink);
        if (!tap) {
            error = "the sink cannot be pressed (out of view?)";
            return;
        }
        w.session->pointers().pointerDown(kFinger, tap->x, tap->y);
        w.session->pointers().pointerUp(kFinger, tap->x, tap->y);
        w.session->advance(7000);  // the plume grows to its full count; the tap has opened
        if (!sink->getChildByName("water")->visible()) error = "the tap is not running";
        else if (pan->particle()->particles().size() < 30) {
            // Puffs come every 100 +- 25 ms and live 5000 +- 350 ms, at most 50 at once.
            error = "the plume has " + std::to_string(pan->particle()->particles().size()) + " puffs, not about 50";
        }
    }
};

void BM_KitchenFlamesPlumeAndTap(benchmark::State& state) {
    Kitchen k;
    if (!k.error.empty()) {
        state.SkipWithError(k.error.c_str());
        return;
    }
    std::vector<double> still, scrolled, all;
    double renderSum = 0;
    size_t fewestPuffs = 1000, mostPuffs = 0;
    for (auto _ : state) {
        for (int i = 0; i < kStillFrames; ++i) {
            still.push_back(k.w.frame());
            renderSum += k.w.renderMs;
            fewestPuffs = std::min(fewestPuffs, k.pan->particle()->particles().size());
            mostPuffs = std::max(mostPuffs, k.pan->particle()->particles().size());
        }
        for (double dir : {-1.0, 1.0}) {
            for (int i = 0; i < kScrollFrames; ++i) {
                k.w.game->moveFloors(dir * kStep);
                scrolled.push_back(k.w.frame());
                renderSum += k.w.renderMs;
            }
        }
    }
    all = still;
    all.insert(all.end(), scrolled.begin(), scrolled.end());
    report(state, all);
    report(state, still, "still_");
    report(state, scrolled, "scroll_");
    state.counters["render_ms"] = renderSum / static_cast<double>(all.size());
    state.counters["fewest_puffs"] = static_cast<double>(fewestPuffs);
    state.counters["most_puffs"] = static_cast<double>(mostPuffs);
    state.SetLabel(driverLabel());
}
BENCHMARK(BM_KitchenFlamesPlumeAndTap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
