/*
 * Checks the fade of the night view with a hand-driven clock: time passes only when step()
 * advances the clock and feeds it to the tweens. The shared DayNightListener holds the state, and
 * both the pair of views and the spy react to its changes. Clock, tweens and listener are shared
 * state, so they are prepared before the views are made, and the clock and listener are reset at
 * the end.
 */
#include "app/ui/base/DayNight.h"

#include <gtest/gtest.h>

#include "app/controller/sound/SoundCtrller.h"
#include "app/vo/DayNightListener.h"
#include "platform/core/Clock.h"
#include "platform/tween/TweenManager.h"

namespace {

using app::vo::DayNightListener;

TEST(DayNight, NightViewFadesAndASecondChangeTurnsBackFromWhereItStood) {
    auto clock = std::make_shared<platform::ManualClock>(0);
    platform::setClock(clock);
    platform::tweens().reset();
    DayNightListener::resetForTests();
    auto day = platform::make<platform::Sprite>(), night = platform::make<platform::Sprite>();
    auto pair = app::ui::base::makeDayNight(day, night);
    EXPECT_EQ(pair->getChildIndex(night.get()), 1);
    EXPECT_EQ(night->alpha(), 0);

    bool seenDay = true;
    struct Spy : platform::Trackable {
        bool* seen;
        void on(app::core::BroadcastVo& vo) {
            *seen = DayNightListener::getInstance().isDay();
            EXPECT_EQ(vo.day, *seen);
        }
    } spy;
    spy.seen = &seenDay;
    DayNightListener::getInstance().addListener(&Spy::on, &spy);

    auto step = [&](double ms) {
        clock->advance(ms);
        platform::tweens().update(clock->nowMs());
    };
    DayNightListener::getInstance().change();
    EXPECT_FALSE(seenDay);  // listeners already see the new state
    step(150);
    const double mid = night->alpha();
    // An even fade would stand at 0.5 after 150 of its 300 ms, so a higher value shows that it
    // runs faster at the start.
    EXPECT_GT(mid, 0.5);
    EXPECT_LT(mid, 1);
    DayNightListener::getInstance().change();  // within 0.3 s: back from where it stood
    // One millisecond is enough to tell a turn back from a jump: the value is just under mid, not
    // at 0 or 1.
    step(1);
    EXPECT_LT(night->alpha(), mid);
    EXPECT_GT(night->alpha(), 0.5);
    step(400);
    EXPECT_EQ(night->alpha(), 0);
    // A pair made by night starts dark.
    DayNightListener::getInstance().change();
    auto late = app::ui::base::makeDayNight(platform::make<platform::Sprite>(), platform::make<platform::Sprite>());
    EXPECT_EQ(late->nightView()->alpha(), 1);
    app::controller::sound::SoundCtrller::resetForTests();
    DayNightListener::resetForTests();
    platform::setClock(nullptr);
}

}  // namespace
