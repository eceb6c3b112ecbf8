// The restaurant's machines at 1920x1080: the conveyor belt carrying twenty goods (each one
// that drops off its end put back at its start), the drink machine's three spouts pouring
// (their switches pressed again whenever the last pour ends) and two goods tapped out of the
// vending machine, falling into the tray (put back on the shelf every 30 frames and tapped
// again half a second later). Frames with the drink machine at the window's left edge, the
// vending machine and the belt's first half beside it, then scrolled along the whole belt
// and back by a finger's slide. The target: no frame over 16 ms.
//
//   cmake -S . -B build/rel -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_BENCH=ON
//   cmake --build build/rel --target restaurant_machines_bench
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/rel/restaurant_machines_bench   # OpenGL (Mesa)
//   SDL_VIDEODRIVER=dummy build/rel/restaurant_machines_bench                     # software
#include "VenueBench.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/canting/ChuanSongDai.h"
#include "app/ui/canting/DrinkMachine.h"
#include "app/ui/canting/ZiDongShouHuoJi.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/library/Domain.h"

namespace {

using namespace venuebench;
using platform::Point;
using namespace app::ui::canting;
using app::ui::base::InteractiveObj;

constexpr int kFinger = 1;
constexpr int kRiders = 20;
constexpr int kStillFrames = 240;
constexpr int kRestockEvery = 30;
constexpr double kStep = 12;  // units a frame, about a finger's slide
constexpr int kScrollFrames = 80;
const char* const kGoods[] = {"canting.KeLe", "canting.JuiceBottle", "canting.ShuPian", "canting.QiaoKeLi"};

struct Machines {
    World w{"canting", false};
    std::shared_ptr<DrinkMachine> drinks;
    std::shared_ptr<ZiDongShouHuoJi> vending;
    std::shared_ptr<ChuanSongDai> belt;
    std::vector<std::shared_ptr<InteractiveObj>> riders, falling;
    std::string error;
    int frameNo = 0;
    int pours = 0, taps = 0, laps = 0;

    void tap(Point p) {
        w.session->pointers().pointerDown(kFinger, p.x, p.y);
        w.session->pointers().pointerUp(kFinger, p.x, p.y);
    }

    // A rider at belt x `x`, its bottom on the middle of the surface.
    void ride(const std::shared_ptr<InteractiveObj>& obj, double x) {
        obj->stopMove();
        obj->removeFromParent();
        obj->setRotation(0);
        obj->setPosition(x, 50);
        belt->addChild(obj);
    }

    // Whatever keeps the scene busy before a frame: riders that dropped off back at the start,
    // the switches pressed again when idle, the two goods back on the shelf and tapped.
    void keepBusy() {
        for (const auto& r : riders) {
            if (r->parent() != belt.get()) {
                ride(r, 0);
                ++laps;
            }
        }
        if (drinks->checkIds().empty()) {
            for (int n = 1; n <= DrinkMachine::SPOUTS; ++n) {
                if (const auto sw = drinks->switcher(n); sw) {
                    if (const auto at = w.pressPoint(*sw)) {
                        tap(*at);
                        ++pours;
                    }
                }
            }
        }
        const int phase = frameNo++ % kRestockEvery;
        if (phase == 0) {
            // Back onto the shelf: the good rises there over the next frames.
            for (const auto& good : falling) {
                if (good->parent() != vending->tray().get()) continue;
                good->stopMove();
                app::vo::TouchedPointItem item;
                item.view = good;
                vending->handleDrop(item);
            }
        }
        if (phase != kRestockEvery / 2) return;
        for (const auto& good : falling) {
            if (good->parent() != vending->shelves().get()) continue;
            const platform::Rect b = good->getBounds(&w.session->stage());
            const Point at{b.x + b.width / 2, b.y + b.height / 2};
            if (at.x < 0 || at.x > kW || at.y < 0 || at.y > kH) continue;
            tap(at);
            if (good->parent() == vending->tray().get()) ++taps;
        }
    }

    Machines() {
        if (!w.error.empty()) {
            error = w.error;
            return;
        }
        auto objects = w.game->curStore()->getChild<platform::DisplayObjectContainer>("containerView");
        drinks = objects ? objects->getChild<DrinkMachine>("drinkMachine") : nullptr;
        vending = objects ? objects->getChild<ZiDongShouHuoJi>("ziDongShouHuoJi") : nullptr;
        belt = objects ? objects->getChild<ChuanSongDai>("chuanSongDai") : nullptr;
        if (!drinks || !vending || !belt) {
            error = "the drink machine, the vending machine or the belt is missing";
            return;
        }
        for (const char* name : {"keLe1", "juice1"}) {
            auto good = vending->shelves()->getChild<InteractiveObj>(name);
            if (!good) {
                error = std::string("the vending machine has no ") + name;
                return;
            }
            falling.push_back(good);
        }
        for (int i = 0; i < kRiders; ++i) {
            auto good = platform::library::create<InteractiveObj>(kGoods[i % 4]);
            if (!good) {
                error = std::string("no ") + kGoods[i % 4] + " in the library";
                return;
            }
            riders.push_back(good);
            ride(good, i * (ChuanSongDai::END / kRiders));
        }
        w.bringTo(*drinks, 260);
        for (int i = 0; i < kRestockEvery; ++i) {
            keepBusy();
            w.session->frames(1);
        }
        if (drinks->checkIds().size() != 3) {
            error = "the spouts are not pouring (" + std::to_string(drinks->checkIds().size()) + " records)";
        } else if (taps == 0) {
            error = "no good fell into the tray";
        } else if (belt->children().size() != kRiders) {
            error = "the belt carries " + std::to_string(belt->children().size()) + " riders";
        }
    }
};

void BM_RestaurantBeltSpoutsAndVending(benchmark::State& state) {
    Machines m;
    if (!m.error.empty()) {
        state.SkipWithError(m.error.c_str());
        return;
    }
    std::vector<double> still, scrolled, all;
    double renderSum = 0;
    for (auto _ : state) {
        for (int i = 0; i < kStillFrames; ++i) {
            m.keepBusy();
            still.push_back(m.w.frame());
            renderSum += m.w.renderMs;
        }
        for (double dir : {-1.0, 1.0}) {
            for (int i = 0; i < kScrollFrames; ++i) {
                m.keepBusy();
                m.w.game->moveFloors(dir * kStep);
                scrolled.push_back(m.w.frame());
                renderSum += m.w.renderMs;
            }
        }
    }
    all = still;
    all.insert(all.end(), scrolled.begin(), scrolled.end());
    report(state, all);
    report(state, still, "still_");
    report(state, scrolled, "scroll_");
    state.counters["render_ms"] = renderSum / static_cast<double>(all.size());
    state.counters["pours"] = m.pours;
    state.counters["goods_tapped"] = m.taps;
    state.counters["riders_off_the_end"] = m.laps;
    state.SetLabel(driverLabel());
}
BENCHMARK(BM_RestaurantBeltSpoutsAndVending)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
