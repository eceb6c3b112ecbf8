#pragma once
// The tap rule of the fridge's halves and the cupboards: a release counts as a tap when the
// same finger pressed the same target no more than 800 ms before and the release lies no
// more than 100 / scale window pixels from the press (scale of ScreenSolution).
#include <optional>

#include "platform/display/Geometry.h"

namespace platform {
class Event;
}  // namespace platform

namespace app::ui::canting {

class DoorTap {
public:
    static constexpr double TAP_MS = 800;
    static constexpr double TAP_DISTANCE = 100;

    // A press on `target`: replaces any earlier record.
    void press(const void* target, const platform::Event& e);
    // Whether a release on `target` is a tap; a counted tap clears the record.
    bool release(const void* target, const platform::Event& e);
    bool pressed() const { return record_.has_value(); }

private:
    struct Record {
        const void* target = nullptr;
        int touchId = 0;
        double stamp = 0;
        platform::Point pt;
    };
    std::optional<Record> record_;
};

}  // namespace app::ui::canting
