// The circus at 1920x1080 with the lion act over it: a character on the stage (its show and
// the spotlight), a character on each swing (both seats swinging; then characters 2 and 3,
// their special with its bursts), and character 12 seated on the lion stool again each time
// the act has taken itself out, so the full-window act plays over the circus all along. The
// target: no frame over 16 ms.
//
//   cmake -S . -B build/rel -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_BENCH=ON
//   cmake --build build/rel --target circus_bench
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/rel/circus_bench   # OpenGL (Mesa)
//   SDL_VIDEODRIVER=dummy build/rel/circus_bench                     # software
#include "VenueBench.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/maxituan/LionPlay.h"
#include "app/ui/maxituan/QiuQians.h"
#include "app/ui/maxituan/WuTai.h"
#include "app/ui/maxituan/YuanDeng.h"
#include "app/vo/TouchedPointItem.h"

namespace {

using namespace venuebench;
using platform::Point;
using namespace app::ui::maxituan;

constexpr int kFrames = 480;  // 20 s

struct Circus {
    World w{"maxituan", false};
    std::shared_ptr<platform::DisplayObjectContainer> objects;
    std::shared_ptr<WuTai> stage;
    std::shared_ptr<QiuQians> swings;
    std::shared_ptr<YuanDeng> stool;
    std::shared_ptr<app::ui::base::SmallPerson> lion;
    std::string error;

    std::shared_ptr<app::ui::base::SmallPerson> character(int skin) {
        auto p = platform::library::create<app::ui::base::SmallPerson>("SmallPerson");
        if (!p) return p;
        p->setName("person" + std::to_string(skin));
        objects->addChild(p);
        w.session->frames(1);
        return p;
    }

    // Lets `obj` go with its origin at `p` of `space`, as a release over the circus does.
    void dropAt(const std::shared_ptr<app::ui::base::InteractiveObj>& obj, const platform::DisplayObject& space, Point p) {
        const Point g = space.localToGlobal(p);
        obj->removeFromParent();
        w.session->stage().addChild(obj);
        obj->setPosition(g.x, g.y);
        app::vo::TouchedPointItem item;
        item.view = obj;
        w.game->curStore()->handleDrop(item, nullptr);
    }

    // `p` onto swing seat n.
    bool seat(const std::shared_ptr<app::ui::base::SmallPerson>& p, int n) {
        const auto s = swings->seat(n);
        const auto h = swings->holder(n);
        dropAt(p, *swings, {s->x() + h->x(), s->y() + h->y() + QiuQians::REACH_UP});
        return swings->rider(n) == p;
    }

    // Character 12 onto the lion stool: the game scene puts the act over the window.
    void lionAct() {
        dropAt(lion, *stool->container(), {0, -40});
    }

    Circus() {
        if (!w.error.empty()) {
            error = w.error;
            return;
        }
        objects = w.game->curStore()->getChild<platform::DisplayObjectContainer>("containerView");
        stage = objects ? objects->getChild<WuTai>("wuTai") : nullptr;
        swings = objects ? objects->getChild<QiuQians>("qiuQians") : nullptr;
        stool = objects ? objects->getChild<YuanDeng>("yuanDeng") : nullptr;
        if (!stage || !swings || !stool) {
            error = "the stage, the swings or the lion stool is missing";
            return;
        }
        w.bringTo(*swings, 350);  // the swings and the stage in view
        auto star = character(5);
        auto left = character(4);
        auto right = character(6);
        lion = character(12);
        if (!star || !left || !right || !lion) {
            error = "no SmallPerson in the clip library";
            return;
        }
        dropAt(star, *stage, {0, 300});
        if (!stage->showing()) {
            error = "the stage's show did not start";
            return;
        }
        if (!seat(left, 1) || !seat(right, 2)) {
            error = "the swings did not seat both characters";
            return;
        }
        lionAct();
        w.session->frames(2);
        if (!LionPlay::getInstance()->parent()) error = "the lion act is not shown";
    }
};

void BM_CircusLionActOverTheShowAndTheSwings(benchmark::State& state) {
    Circus c;
    if (!c.error.empty()) {
        state.SkipWithError(c.error.c_str());
        return;
    }
    const auto act = LionPlay::getInstance();
    std::vector<double> swinging, special;
    double renderSum = 0, redrawnSum = 0;
    int acts = 1, actFrames = 0, wholeFrames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 2 * kFrames; ++i) {
            if (i == kFrames) {
                // Characters 3 and 2 take the seats: the pair's special and its bursts.
                auto three = c.character(3);
                auto two = c.character(2);
                if (!three || !two || !c.seat(three, 1) || !c.seat(two, 2) || !c.swings->special()) {
                    state.SkipWithError("the pair's special did not start");
                    return;
                }
            }
            if (!act->parent()) {
                c.lionAct();
                ++acts;
            }
            actFrames += act->parent() != nullptr;
            (i < kFrames ? swinging : special).push_back(c.w.frame());
            renderSum += c.w.renderMs;
            redrawnSum += c.w.renderer->stats().last.redrawnShare;
            wholeFrames += c.w.renderer->stats().last.whole;
        }
    }
    std::vector<double> all = swinging;
    all.insert(all.end(), special.begin(), special.end());
    report(state, all);
    report(state, swinging, "swing_");
    report(state, special, "special_");
    state.counters["render_ms"] = renderSum / static_cast<double>(all.size());
    state.counters["redrawn_share"] = redrawnSum / static_cast<double>(all.size());
    state.counters["whole_frames"] = wholeFrames;
    state.counters["acts"] = acts;
    state.counters["act_frames"] = actFrames;
    state.counters["show_on"] = c.stage->showing();
    state.SetLabel(driverLabel());
}
BENCHMARK(BM_CircusLionActOverTheShowAndTheSwings)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
