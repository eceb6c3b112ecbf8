#pragma once
// A wall clock for the scenes' art (children "hView", the hour hand, and "mView", the minute
// hand, both pointing to 3 o'clock at rotation 0). The first clock shown drives every clock:
// on each game tick it moves its stamp (the device time at its first tick plus the tick time
// since) and broadcasts "TICK" with the hour, the minute and both hands' rotations. A tap
// says the shown time aloud, one spoken time at a time across all clocks, in English or in
// Chinese after the app's language; tapping three different clocks awards reward 20 once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/BroadcastVo.h"
#include "app/core/TickVo.h"
#include "platform/library/MovieClip.h"

namespace app::ui::common {

struct ClockTickVo : core::BroadcastVo {
    int hour = 0;
    int minute = 0;
    double hRotation = 0;
    double mRotation = 0;
};

class Clock : public platform::MovieClip {
public:
    static constexpr const char* TICK = "TICK";
    static constexpr int REWARD = 20;

    std::string className() const override { return "ui.common.Clock"; }

    // The spoken time's sound ids for hour 0-23 and minute 0-59: English for language 1,
    // Chinese for 2 and 3. The rule the other speaking clocks of the venues follow too.
    static std::vector<std::string> spokenWords(int hour, int minute, int lang);
    static std::vector<std::string> englishWords(int hour, int minute);
    static std::vector<std::string> chineseWords(int hour, int minute);
    // The hands' rotations in degrees, clockwise from 3 o'clock.
    static double minuteRotation(int minute, int second);
    static double hourRotation(int hour, int minute);

    // Joins a clock to "TICK"; the first clock ever joined becomes the driver of all.
    static void addListener(Clock& clock);
    // The device's wall clock in ms since the epoch (tests put their own in).
    static void setWallClock(std::function<double()> nowMs);
    static void resetForTests();
    static bool isShowing();
    static size_t clickedCount();

    void doTick(core::TickVo& tick);
    void onTick(ClockTickVo& vo);

    int hour() const { return hour_; }
    int minute() const { return minute_; }

protected:
    void onConstructed() override;

private:
    void onAdded(platform::Event& e);
    void onDown(platform::Event& e);
    void speak();

    int hour_ = 0;
    int minute_ = 0;
    double stamp_ = 0;
    bool ticked_ = false;
    bool shown_ = false;
    std::shared_ptr<platform::DisplayObject> hView_;
    std::shared_ptr<platform::DisplayObject> mView_;
};

}  // namespace app::ui::common
