// The game room in play at 1920x1080: the slot machine's reels spinning under their blur (a
// new spin pressed as soon as one ends), the four moles kept rising and a finger holding the
// hammer over the holes, a character dancing on the mat with the pads pressed in turn, and ten
// prizes bouncing on the trampoline. Three views: the slot machine and the trampoline while
// the reels spin; the whack-a-mole board and the dance screen; the slot machine and the
// trampoline again with the reels at rest (the blur's cost is the difference: none at rest).
// The target: no frame over 16 ms.
//
//   cmake -S . -B build/rel -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_BENCH=ON
//   cmake --build build/rel --target gameroom_bench
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/rel/gameroom_bench   # OpenGL (Mesa)
//   SDL_VIDEODRIVER=dummy build/rel/gameroom_bench                     # software
#include <cmath>

#include "VenueBench.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/youleshi/BengBengChuang.h"
#include "app/ui/youleshi/ChouJiangFruit.h"
#include "app/ui/youleshi/ChouJiangJi.h"
#include "app/ui/youleshi/DaDiShu.h"
#include "app/ui/youleshi/DiShu.h"
#include "app/ui/youleshi/TiaoWuTan.h"
#include "app/ui/youleshi/TiaoWuTanContainer.h"
#include "app/vo/TouchedPointItem.h"

namespace {

using namespace venuebench;
using platform::Point;
using namespace app::ui::youleshi;

constexpr int kTapFinger = 1;
constexpr int kHammerFinger = 2;
constexpr int kFrames = 240;  // 10 s in each view
constexpr int kPrizes = 10;

struct GameRoom {
    World w{"youleshi", false};
    std::shared_ptr<platform::DisplayObjectContainer> objects;
    std::shared_ptr<ChouJiangJi> slot;
    std::shared_ptr<DaDiShu> board;
    std::shared_ptr<TiaoWuTan> screen;
    std::shared_ptr<TiaoWuTanContainer> mat;
    std::shared_ptr<BengBengChuang> bed;
    std::string error;

    // Lets `obj` go with its origin at `p` of `space`, as a release over the room does.
    void dropAt(const std::shared_ptr<app::ui::base::InteractiveObj>& obj, const platform::DisplayObject& space, Point p) {
        const Point g = space.localToGlobal(p);
        obj->removeFromParent();
        w.session->stage().addChild(obj);
        obj->setPosition(g.x, g.y);
        app::vo::TouchedPointItem item;
        item.view = obj;
        w.game->curStore()->handleDrop(item, nullptr);
    }

    void tap(const platform::DisplayObject& obj) {
        if (const auto at = w.pressPoint(obj)) {
            w.session->pointers().pointerDown(kTapFinger, at->x, at->y);
            w.session->pointers().pointerUp(kTapFinger, at->x, at->y);
        }
    }

    // A spin pressed on the slot machine's button (it must be in view).
    bool spin() {
        const auto btn = slot->getChildByName("btn");
        if (btn) tap(*btn);
        return slot->isRunning();
    }

    // Every mole resting in its hole rises again.
    void molesUp() {
        for (int n = 1; n <= 4; ++n) {
            if (board->mole(n)->status() == DiShu::IDLE) board->mole(n)->setStatus(DiShu::SHOW);
        }
    }

    int blurredReels() const {
        int n = 0;
        for (int k = 1; k <= 3; ++k) n += !slot->fruit(k)->filters().empty();
        return n;
    }

    GameRoom() {
        if (!w.error.empty()) {
            error = w.error;
            return;
        }
        auto store = w.game->curStore();
        objects = store->getChild<platform::DisplayObjectContainer>("containerView");
        slot = store->getChild<ChouJiangJi>("chouJiangJi");
        screen = store->getChild<TiaoWuTan>("tiaoWuTan");
        board = objects ? objects->getChild<DaDiShu>("daDiShu") : nullptr;
        mat = objects ? objects->getChild<TiaoWuTanContainer>("tiaoWuTanContainer") : nullptr;
        bed = objects ? objects->getChild<BengBengChuang>("bengBengChuang") : nullptr;
        if (!slot || !screen || !board || !mat || !bed) {
            error = "the slot machine, the dance screen, the board, the mat or the trampoline is missing";
            return;
        }
        // Ten prizes across the trampoline's bed.
        for (int i = 0; i < kPrizes; ++i) {
            auto prize = platform::library::create<app::ui::base::InteractiveObj>("Reward" + std::to_string(i + 1));
            if (!prize) {
                error = "no Reward" + std::to_string(i + 1) + " in the clip library";
                return;
            }
            dropAt(prize, *bed, {-220 + 48.0 * i, 40 + 12.0 * (i % 3)});
            if (!bed->recordOf(*prize)) {
                error = "the trampoline did not take prize " + std::to_string(i + 1);
                return;
            }
        }
        // A dancer on the mat.
        auto dancer = platform::library::create<app::ui::base::SmallPerson>("SmallPerson");
        if (!dancer) {
            error = "no SmallPerson in the clip library";
            return;
        }
        dancer->setName("person6");
        objects->addChild(dancer);
        w.session->frames(1);
        dropAt(dancer, *mat, {0, 0});
        if (dancer->parent() != mat.get()) {
            error = "the mat did not seat the dancer";
            return;
        }
        w.session->advance(6000);  // the cue is over and the first moles are up
        if (!screen->isGameStarted()) error = "the dance did not start";
    }
};

struct Phase {
    std::vector<double> times;
    double renderSum = 0;
    double redrawnSum = 0;  // the share of the window drawn, summed over the frames
    int blurredFrames = 0;
    int wholeFrames = 0;

    void add(const World& w, double ms) {
        times.push_back(ms);
        renderSum += w.renderMs;
        const auto& last = w.renderer->stats().last;
        redrawnSum += last.redrawnShare;
        wholeFrames += last.whole;
    }
};

void BM_GameRoomInPlay(benchmark::State& state) {
    GameRoom room;
    if (!room.error.empty()) {
        state.SkipWithError(room.error.c_str());
        return;
    }
    Phase spinning, play, rest;
    auto& pointers = room.w.session->pointers();
    for (auto _ : state) {
        // 1. The slot machine and the trampoline, the reels spinning.
        room.w.bringTo(*room.slot, 500);
        if (!room.spin()) {
            state.SkipWithError("the slot machine did not spin");
            return;
        }
        for (int i = 0; i < kFrames; ++i) {
            if (!room.slot->isRunning()) room.spin();
            room.molesUp();
            spinning.add(room.w, room.w.frame());
            spinning.blurredFrames += room.blurredReels() > 0;
        }
        // 2. The board (the hammer held over the holes) and the dance screen (pads pressed in
        // turn, the arrow's own when it is in view); the reels spin on out of view.
        if (!room.slot->isRunning()) room.spin();
        room.w.bringTo(*room.board, 480);
        const auto grip = room.w.pressPoint(*room.board->hammer());
        if (!grip) {
            state.SkipWithError("the hammer cannot be pressed");
            return;
        }
        pointers.pointerDown(kHammerFinger, grip->x, grip->y);
        const Point holes = room.board->localToGlobal({0, -40});
        for (int i = 0; i < kFrames; ++i) {
            room.molesUp();
            pointers.pointerMove(kHammerFinger, holes.x + 380 * std::sin(i * 0.05) - 150, holes.y);
            // The arrow's pad when it is one of the two in view and high enough, else a ripple.
            const int cur = room.screen->curIdx();
            if (cur <= 2 && room.screen->shapes()->y() < 150 && !room.screen->isRight()) {
                room.tap(*room.screen->pad(cur));
            } else if (i % 12 == 0) {
                room.tap(*room.screen->pad(1 + (i / 12) % 2));
            }
            play.add(room.w, room.w.frame());
        }
        pointers.pointerUp(kHammerFinger, holes.x, holes.y);
        // 3. The slot machine and the trampoline again, the reels at rest.
        room.w.bringTo(*room.slot, 500);
        for (int i = 0; i < 400 && room.slot->isRunning(); ++i) room.w.session->frames(1);
        for (int i = 0; i < kFrames; ++i) {
            room.molesUp();
            rest.add(room.w, room.w.frame());
            rest.blurredFrames += room.blurredReels() > 0;
        }
    }
    std::vector<double> all = spinning.times;
    all.insert(all.end(), play.times.begin(), play.times.end());
    all.insert(all.end(), rest.times.begin(), rest.times.end());
    report(state, all);
    report(state, spinning.times, "spin_");
    report(state, play.times, "play_");
    report(state, rest.times, "rest_");
    state.counters["spin_render_ms"] = spinning.renderSum / kFrames;
    state.counters["play_render_ms"] = play.renderSum / kFrames;
    state.counters["rest_render_ms"] = rest.renderSum / kFrames;
    state.counters["spin_redrawn_share"] = spinning.redrawnSum / kFrames;
    state.counters["play_redrawn_share"] = play.redrawnSum / kFrames;
    state.counters["rest_redrawn_share"] = rest.redrawnSum / kFrames;
    state.counters["spin_whole_frames"] = spinning.wholeFrames;
    state.counters["spin_blurred_frames"] = spinning.blurredFrames;
    state.counters["rest_blurred_frames"] = rest.blurredFrames;
    state.counters["hits"] = room.board->count();
    state.counters["dance_score"] = room.screen->score();
    state.counters["bouncing"] = static_cast<double>(room.bed->records().size());
    state.SetLabel(driverLabel());
}
BENCHMARK(BM_GameRoomInPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
