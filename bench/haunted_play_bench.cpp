// The haunted house in play at night at 1920x1080: the cauldron's fire lit by a press on the
// firewood (flames and both bubble layers), the witch casting spell after spell (an
// ingredient brewed every 20 frames, so the next spell is queued before one ends), and the
// pumpkin carriage, with a character in its seat, held by a finger that moves it about
// beside the cauldron. The target: no frame over 16 ms.
//
//   cmake -S . -B build/h-bench -DCMAKE_BUILD_TYPE=Release -DPLAYPARK_BENCH=ON
//   cmake --build build/h-bench --target haunted_play_bench
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/h-bench/haunted_play_bench   # OpenGL (Mesa)
//   SDL_VIDEODRIVER=dummy build/h-bench/haunted_play_bench                     # software
#include <cmath>

#include "VenueBench.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/guiwu/NanGuaChe.h"
#include "app/ui/guiwu/Witress.h"
#include "app/ui/guiwu/YaoCai.h"
#include "app/ui/guiwu/YaoCaiJia.h"
#include "app/vo/TouchedPointItem.h"

namespace {

using namespace venuebench;
using platform::Point;
using app::ui::guiwu::NanGuaChe;
using app::ui::guiwu::Witress;
using app::ui::guiwu::YaoCai;
using app::ui::guiwu::YaoCaiJia;

constexpr int kFinger = 1;
constexpr int kFrames = 480;     // 20 s of play
constexpr int kBrewEvery = 20;   // frames; a spell lasts 24

struct HauntedPlay {
    World w{"guiwu", true};
    std::shared_ptr<Witress> witch;
    std::shared_ptr<NanGuaChe> coach;
    std::vector<std::shared_ptr<YaoCai>> items;
    Point hold;
    std::string error;

    HauntedPlay() {
        if (!w.error.empty()) {
            error = w.error;
            return;
        }
        auto store = w.game->curStore();
        witch = store->getChild<Witress>("witress");
        auto objects = store->getChild<platform::DisplayObjectContainer>("containerView");
        coach = objects ? objects->getChild<NanGuaChe>("nanGuaChe") : nullptr;
        auto shelf = objects ? objects->getChild<YaoCaiJia>("yaoCaiJia") : nullptr;
        if (!witch || !coach || !shelf) {
            error = "the witch, the carriage or the shelf is missing";
            return;
        }
        for (int i = 1; i <= 6; ++i) {
            auto item = shelf->inner()->getChild<YaoCai>("yaocai" + std::to_string(i));
            if (!item) {
                error = "ingredient " + std::to_string(i) + " is missing";
                return;
            }
            items.push_back(item);
        }
        // The witch's corner in view; the fire lit by a press, as a child lights it.
        w.bringTo(*witch, 480);
        const auto wood = witch->part("muCai");
        const auto at = wood ? w.pressPoint(*wood) : std::nullopt;
        if (!at) {
            error = "the firewood cannot be pressed";
            return;
        }
        w.session->pointers().pointerDown(kFinger, at->x, at->y);
        w.session->pointers().pointerUp(kFinger, at->x, at->y);
        w.session->frames(1);
        if (!witch->fireOn()) {
            error = "the fire did not light";
            return;
        }
        // The carriage beside the cauldron, a character in its seat.
        const Point spot = objects->globalToLocal({1250, 640});
        coach->setPosition(spot.x, spot.y);
        auto rider = platform::library::create<app::ui::base::SmallPerson>("SmallPerson");
        if (!rider) {
            error = "no SmallPerson in the clip library";
            return;
        }
        rider->setName("person3");
        objects->addChild(rider);
        w.session->frames(1);
        const Point seat = objects->globalToLocal(coach->localToGlobal({0, 60}));
        rider->setPosition(seat.x, seat.y);
        app::vo::TouchedPointItem item;
        item.view = rider;
        coach->handleDrop(item);
        w.session->advance(1500);
        if (coach->rider() != rider) {
            error = "the carriage took no rider";
            return;
        }
        // A finger takes the carriage.
        const auto grip = w.pressPoint(*coach, rider.get());
        const size_t before = w.game->drags().size();
        if (grip) w.session->pointers().pointerDown(kFinger, grip->x, grip->y);
        if (!grip || w.game->drags().size() != before + 1 || w.game->drags().back()->view != coach) {
            error = "the finger did not take the carriage";
            return;
        }
        hold = *grip;
    }

    void brew(int k) {
        const auto& item = items[static_cast<size_t>(k % 6)];
        if (item->parent() && item->visible() && item->takesPresses()) witch->addItem(item);
    }
};

void BM_HauntedHouseInPlay(benchmark::State& state) {
    HauntedPlay play;
    if (!play.error.empty()) {
        state.SkipWithError(play.error.c_str());
        return;
    }
    std::vector<double> times;
    double renderSum = 0;
    int spellFrames = 0;
    for (auto _ : state) {
        times.clear();
        for (int i = 0; i < kFrames; ++i) {
            if (i % kBrewEvery == 0) play.brew(i / kBrewEvery);
            const double a = i * 0.12;
            play.w.session->pointers().pointerMove(kFinger, play.hold.x + 60 * std::cos(a), play.hold.y + 25 * std::sin(a));
            times.push_back(play.w.frame());
            renderSum += play.w.renderMs;
            spellFrames += play.witch->part("witress")->currentFrame() == Witress::FRAME_SPELL;
        }
    }
    report(state, times);
    state.counters["render_ms"] = renderSum / static_cast<double>(times.size());
    state.counters["spell_frames"] = spellFrames;
    state.counters["carried"] = !play.w.game->drags().empty() && play.w.game->drags().back()->view == play.coach;
    state.SetLabel(driverLabel());
}
BENCHMARK(BM_HauntedHouseInPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
