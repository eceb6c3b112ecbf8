/*
 * Drives the ticker singleton with a hand-advanced clock and broadcast frame events, and checks
 * the time step and factor that its listener receives. The fixture installs the clock before it
 * resets the ticker, and the test hands over the root before it registers the recording listener.
 * Each frame moves the clock first and broadcasts afterwards, so the listener sees the amount just
 * advanced.
 */
#include "app/core/Ticker.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Clock.h"
#include "platform/display/Sprite.h"

namespace {

using app::core::Ticker;
using app::core::TickVo;

struct Tick : platform::Trackable {
    std::vector<uint32_t> dts;
    std::vector<double> factors;
    void on(TickVo& vo) {
        dts.push_back(vo.dt);
        factors.push_back(vo.factor);
        EXPECT_EQ(vo.message, "Ticker");
    }
};

class TickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<platform::ManualClock>(1000);
        platform::setClock(clock);
        Ticker::resetForTests();
        root = platform::make<platform::Sprite>();
    }
    void TearDown() override {
        Ticker::resetForTests();
        platform::setClock(nullptr);
    }
    void frame(double ms) {
        clock->advance(ms);
        platform::DisplayObject::broadcastFrameEvent(platform::events::ENTER_FRAME);
    }
    std::shared_ptr<platform::ManualClock> clock;
    std::shared_ptr<platform::Sprite> root;
};

TEST_F(TickerTest, DtAndFactorWithPausedTimeExcluded) {
    Tick t;
    Ticker::getInstance().init(root);
    Ticker::getInstance().addListener(&Tick::on, &t);
    frame(50);  // the first frame carries the time since init
    frame(42);
    Ticker::getInstance().setPaused(true);
    frame(5000);
    frame(3000);
    Ticker::getInstance().setPaused(false);
    frame(40);  // only the time since the previous frame event, paused or not
    // The two paused frames add no entry, and their 8000 ms do not leak into the 40 that follows.
    EXPECT_EQ(t.dts, (std::vector<uint32_t>{50, 42, 40}));
    // The factor counts 24 per second: 50 ms gives 1.2 and 40 ms gives 0.96.
    EXPECT_DOUBLE_EQ(t.factors[0], 50 / 1000.0 * 24);
    EXPECT_DOUBLE_EQ(t.factors[2], 0.96);

    Ticker::getInstance().removeListener(&Tick::on, &t);
    frame(40);
    EXPECT_EQ(t.dts.size(), 3u);
}

}  // namespace
