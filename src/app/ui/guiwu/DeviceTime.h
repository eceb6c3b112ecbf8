#pragma once
// The device's clock and time zone as the grandfather clock reads them: milliseconds since
// the epoch, and the hour, minute and second of such a time in the device's zone. Tests set
// both (a fixed zone as a UTC offset); resetForTests goes back to the system's.
#include <functional>
#include <optional>

namespace app::ui::guiwu {

struct LocalTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class DeviceTime {
public:
    static double nowMs();
    static LocalTime local(double ms);
    static void set(std::function<double()> now, std::optional<int> utcOffsetMinutes);
    static void resetForTests();
};

}  // namespace app::ui::guiwu
