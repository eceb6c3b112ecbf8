#pragma once
// A tap prop that steps through its frames: each tap shows the next frame, the last one
// going back to frame 1.
#include <string>

#include "app/ui/base/Click2Play.h"

namespace app::ui::base {

class Click2Loop : public Click2Play {
public:
    std::string className() const override { return "ui.base.Click2Loop"; }

protected:
    void handleClick() override;
};

}  // namespace app::ui::base
