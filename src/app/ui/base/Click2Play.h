#pragma once
// A tap prop: stopped when made; each tap plays "FX_CLICK", notes the release point in
// touchedPt and calls handleClick, which moves frame 1 on to frame 2 (the prop's animation or
// new state) and does nothing on any other frame.
#include <string>

#include "app/ui/base/TapClip.h"

namespace app::ui::base {

class Click2Play : public TapClip {
public:
    static constexpr const char* FX_CLICK = "FX_CLICK";

    std::string className() const override { return "ui.base.Click2Play"; }
    // The stage point of the last tap.
    platform::Point touchedPt;

protected:
    void onConstructed() override;
    void onTap(const platform::Point& releasePt) override;
    virtual void handleClick();
    virtual void onStop() {}
};

}  // namespace app::ui::base
