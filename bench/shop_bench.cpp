// The souvenir shop at 1920x1080 during pours: three characters from the drawer seated on the
// round stools (the ice-cream drink has come and its puff has cleared), the coffee bar in view
// with the stack of cups under the spout, and the switch pressed again and again, each pour
// filling the emptied top cup for a second: its masked level rises every tick. The target: no
// frame over 16 ms, and only the poured cup (with the stream falling into it) drawn again; the
// renderer's drawn boxes of each frame are checked against the cup's place on the window.
//
//   cmake -S . -B build/h-bench -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_BENCH=ON
//   cmake --build build/h-bench --target shop_bench
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/h-bench/shop_bench   # OpenGL (Mesa)
//   SDL_VIDEODRIVER=dummy build/h-bench/shop_bench                     # software
#include "VenueBench.h"
#include "app/ui/PersonPanel.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/jinianpindian/CoffeeCup.h"
#include "app/ui/jinianpindian/CoffeeShop.h"
#include "app/ui/jinianpindian/YuanDeng.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/library/MovieClip.h"

namespace {

using namespace venuebench;
using platform::Point;
using platform::FrameStats;
using platform::Rect;
using app::ui::jinianpindian::CoffeeCup;
using app::ui::jinianpindian::CoffeeShop;
using app::ui::jinianpindian::YuanDeng;

constexpr int kFinger = 1;
constexpr int kPours = 10;
constexpr int kFramesAPour = 26;  // a pour lasts 24 ticks; the switch is free again after it

struct ShopPour {
    World w{"jinianpin", false};
    std::shared_ptr<CoffeeShop> bar;
    std::shared_ptr<CoffeeCup> top;
    std::shared_ptr<platform::DisplayObject> stream;
    std::vector<std::shared_ptr<YuanDeng>> stools;
    std::string error;

    // Lets `obj` go with its origin at `p` of `space`, as a release over the shop does.
    void dropAt(const std::shared_ptr<app::ui::base::InteractiveObj>& obj, const platform::DisplayObject& space, Point p) {
        const Point g = space.localToGlobal(p);
        obj->removeFromParent();
        w.session->stage().addChild(obj);
        obj->setPosition(g.x, g.y);
        app::vo::TouchedPointItem item;
        item.view = obj;
        w.game->curStore()->handleDrop(item, nullptr);
    }

    ShopPour() {
        if (!w.error.empty()) {
            error = w.error;
            return;
        }
        auto objects = w.game->curStore()->getChild<platform::DisplayObjectContainer>("containerView");
        bar = objects ? objects->getChild<CoffeeShop>("coffeeShop") : nullptr;
        for (int i = 1; i <= 3; ++i) {
            if (auto s = objects ? objects->getChild<YuanDeng>("deng" + std::to_string(i)) : nullptr) stools.push_back(s);
        }
        auto drawer = app::ui::PersonPanel::getInstance();
        if (!bar || stools.size() != 3 || !drawer) {
            error = "the bar, a stool or the drawer is missing";
            return;
        }
        // Three characters from the drawer onto the stools; the drink comes in a puff.
        w.bringTo(*stools[1], 700);
        for (int i = 0; i < 3; ++i) {
            auto person = drawer->getPerson(2 + i);
            if (!person) {
                error = "the drawer has no character " + std::to_string(2 + i);
                return;
            }
            dropAt(person, *stools[static_cast<size_t>(i)]->container(), {0, 0});
            w.session->advance(600);
            if (!stools[static_cast<size_t>(i)]->hasPerson()) {
                error = "stool " + std::to_string(i + 1) + " seats nobody";
                return;
            }
        }
        w.session->advance(4000);  // the puff clears, the drink has landed
        // The bar in view; the stack of cups under the spout (its first pour runs out).
        w.bringTo(*bar, 1150);
        auto cup1 = bar->objContainer()->getChild<CoffeeCup>("cup1");
        if (!cup1) {
            error = "the stack of cups is not on the bar";
            return;
        }
        dropAt(cup1, *bar, CoffeeShop::UNDER_SPOUT);
        w.session->advance(2000);
        if (bar->cupUnderSpout() != cup1) {
            error = "the stack is not under the spout";
            return;
        }
        top = cup1;
        while (auto up = top->childCup()) top = up;
        stream = bar->switcher() ? bar->switcher()->getChildByName("ani") : nullptr;
        if (!top || top == cup1 || !stream) error = "no top cup or no stream";
    }

    // Empties the top cup and presses the switch; false when the press did not start a pour.
    bool pour() {
        top->setContentIdx(CoffeeCup::EMPTY);
        w.session->frames(1);
        const auto at = w.pressPoint(*bar->switcher());
        if (!at) return false;
        w.session->pointers().pointerDown(kFinger, at->x, at->y);
        w.session->pointers().pointerUp(kFinger, at->x, at->y);
        return !bar->checkIds().empty();
    }

    // The window box of the poured cup and of the stream falling into it, with the margin the
    // renderer adds round what it redraws.
    Rect cupBox() const {
        const auto& stage = w.session->stage();
        return top->getBounds(&stage).united(stream->getBounds(&stage)).grown(4);
    }
};

bool inside(const Rect& r, const Rect& box) {
    return r.x >= box.x && r.y >= box.y && r.right() <= box.right() && r.bottom() <= box.bottom();
}

void BM_ShopPourWithThreeSeated(benchmark::State& state) {
    ShopPour shop;
    if (!shop.error.empty()) {
        state.SkipWithError(shop.error.c_str());
        return;
    }
    std::vector<double> times;
    double renderSum = 0, cupPx = 0, mostDrawnPx = 0;
    int drawn = 0, cupOnly = 0, whole = 0, levelMoves = 0;
    for (auto _ : state) {
        for (int p = 0; p < kPours; ++p) {
            if (!shop.pour()) {
                state.SkipWithError("the switch did not start a pour");
                return;
            }
            for (int f = 0; f < kFramesAPour; ++f) {
                const double level = shop.top->level();
                const uint64_t before = shop.w.renderer->stats().framesDrawn;
                times.push_back(shop.w.frame());
                renderSum += shop.w.renderMs;
                levelMoves += shop.top->level() != level;
                if (shop.w.renderer->stats().framesDrawn == before) continue;
                const FrameStats& last = shop.w.renderer->stats().last;
                const Rect box = shop.cupBox();
                ++drawn;
                whole += last.whole;
                cupOnly += !last.whole && inside(last.drawnBounds, box);
                cupPx = std::max(cupPx, box.width * box.height);
                mostDrawnPx = std::max(mostDrawnPx, last.redrawnShare * kW * kH);
            }
        }
    }
    report(state, times);
    state.counters["render_ms"] = renderSum / static_cast<double>(times.size());
    state.counters["level_moves"] = levelMoves;  // frames whose tick raised the level
    state.counters["drawn_frames"] = drawn;
    state.counters["cup_only_frames"] = cupOnly;  // drawn only inside the cup's box
    state.counters["whole_frames"] = whole;
    state.counters["cup_box_px"] = cupPx;
    state.counters["most_drawn_px"] = mostDrawnPx;
    int seated = 0;
    for (const auto& stool : shop.stools) seated += stool->hasPerson();
    state.counters["seated"] = seated;
    state.SetLabel(driverLabel() + (cupOnly == drawn ? ", only the cup redrawn" : ", more than the cup redrawn"));
}
BENCHMARK(BM_ShopPourWithThreeSeated)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
