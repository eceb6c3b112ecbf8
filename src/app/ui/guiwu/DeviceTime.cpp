/*
 * Reads the time and converts it to hour, minute and second, each through a shared seam that can
 * replace the system's clock or zone separately. An empty function or offset means the system's
 * own is used.
 */
#include "app/ui/guiwu/DeviceTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "app/core/Resets.h"

namespace app::ui::guiwu {

namespace {
struct Seam {
    std::function<double()> now;
    std::optional<int> offset;
};
Seam& seam() {
    static Seam s;
    return s;
}
}  // namespace

double DeviceTime::nowMs() {
    if (seam().now) return seam().now();
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

LocalTime DeviceTime::local(double ms) {
    const auto secs = static_cast<long long>(std::floor(ms / 1000));
    if (seam().offset) {
        const long long day = 86400;
        long long t = (secs + static_cast<long long>(*seam().offset) * 60) % day;
        // The remainder keeps the sign of a negative time, so a day is added: 3600 s at offset
        // -120 minutes gives -3600, then 82800, which is 23:00:00.
        if (t < 0) t += day;
        return {static_cast<int>(t / 3600), static_cast<int>(t / 60 % 60), static_cast<int>(t % 60)};
    }
    const std::time_t tt = static_cast<std::time_t>(secs);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return {tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void DeviceTime::set(std::function<double()> now, std::optional<int> utcOffsetMinutes) {
    seam().now = std::move(now);
    seam().offset = utcOffsetMinutes;
}

void DeviceTime::resetForTests() { seam() = Seam{}; }

APP_REGISTER_RESET(Ui, "ui.guiwu.DeviceTime", &DeviceTime::resetForTests)

}  // namespace app::ui::guiwu
