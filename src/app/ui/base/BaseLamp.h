#pragma once
// A lamp that a tap switches between its two frames (which one is lit is the art's). An
// optional child "lamp" is the lamp's tap area: only that shape reacts, and it takes no
// touches itself. The clip is stopped on frame 1 when made.
#include <string>

#include "app/ui/base/TapClip.h"

namespace app::ui::base {

// The data of the bubbling "Lamp" event a lamp sends after a tap: its instance name (the
// light hole of that name in its scene's night overlay) and whether it is lit now.
struct LampEventData {
    std::string str;
    bool visible = false;
};

class BaseLamp : public TapClip {
public:
    static constexpr const char* LAMP = "Lamp";
    static constexpr const char* FX_LAMP = "FX_LAMP";

    std::string className() const override { return "ui.base.BaseLamp"; }

protected:
    void onConstructed() override;
    void onTap(const platform::Point& releasePt) override;
    // "FX_LAMP", then the other frame (3 - the current one).
    virtual void handleClick();
    // Nothing here.
    virtual void onStop() {}
};

}  // namespace app::ui::base
