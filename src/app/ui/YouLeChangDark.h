#pragma once
// The outdoor park's night overlay: a DarkLayer that keeps the visibility its set-up gave it
// (hidden when the game scene starts by day) and never follows day and night, because the
// park shows the night through its own night background. The street lamps' holes still
// open and close.
#include <string>

#include "app/ui/base/DarkLayer.h"

namespace app::ui {

class YouLeChangDark : public base::DarkLayer {
public:
    std::string className() const override { return "ui.YouLeChangDark"; }

protected:
    void onChange(core::BroadcastVo&) override {}
};

}  // namespace app::ui
