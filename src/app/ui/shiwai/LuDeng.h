#pragma once
// A street lamp of the park. A quick tap (the same finger's release less than 200 ms after
// its press on the lamp and less than 50 design units, 50 x scale window pixels, away from
// it) switches it on or off: it plays its switching-on animation from frame 2 (stopping lit
// on frame 60) or its switching-off one from "close" (stopping unlit on the last frame), and
// sends the bubbling "Lamp" with its name and whether it is lit. A release of another finger
// leaves the pending press alone; any release of the pressing finger forgets it. No sound.
#include <optional>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/library/MovieClip.h"

namespace app::ui::shiwai {

class LuDeng : public platform::MovieClip {
public:
    static constexpr double TAP_MS = 200;
    static constexpr double TAP_DISTANCE = 50;
    static constexpr const char* LAMP = "Lamp";
    static constexpr const char* CLOSE = "close";

    struct PressInfo {
        int id = 0;
        double stamp = 0;
        platform::Point pt;
    };

    std::string className() const override { return "ui.shiwai.LuDeng"; }

    bool isLightOn = false;
    std::optional<PressInfo> info;

protected:
    void onConstructed() override;

private:
    void onDown(platform::Event& e);
    void onUp(platform::Event& e);
};

}  // namespace app::ui::shiwai
