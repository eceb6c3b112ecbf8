#pragma once
// The balloon clown: `view` holds `bubbles` with the six slots b1-b6, whose first child is
// the picture of the balloon at home. A press on a shown picture hides it and hands a new
// balloon of that slot (ui.shiwai.Bubble1-6) to the finger through "drag_start"; the press
// goes no further. Any other press on the clown plays "FX_CLICK_CLAWN" and goes on to the
// scene. A balloon dropped back on the give-back area (-204, -380, 172 x 152) shows its slot
// again and is discarded.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"

namespace app::ui::shiwai {

class ClawnBubbles : public base::DropContainer {
public:
    static constexpr platform::Rect GIVE_BACK{-204, -380, 172, 152};

    ClawnBubbles();
    std::string className() const override { return "ui.shiwai.ClawnBubbles"; }
    bool takesBalloons() const override { return true; }

    void handleDrop(vo::TouchedPointItem& item) override;
    std::shared_ptr<platform::DisplayObjectContainer> slot(const std::string& name) const;
    // Whether the slot's picture is shown (the balloon is at home).
    bool atHome(const std::string& name) const;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void onItemDown(platform::Event& e);
    void onClownDown(platform::Event& e);
    std::shared_ptr<platform::DisplayObjectContainer> bubbles_;
};

}  // namespace app::ui::shiwai
