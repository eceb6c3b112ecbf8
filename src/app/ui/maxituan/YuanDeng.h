#pragma once
// The circus's lion stool: one character sits on it at a time (a newcomer pushes the sitter
// off, dropped again where it stands, never back onto the stool). Seating character 12 plays
// the full-window lion act ("PlayAnimation" "LionPlay") and records egg 6 in the collection
// directly, every time (the collection keeps it once), without the egg's sound or ad.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"

namespace app::ui::base {
class InteractiveObj;
}

namespace app::ui::maxituan {

class YuanDeng : public base::DropContainer {
public:
    // The character's origin in `container` must lie strictly inside.
    static constexpr double LEFT = -141;
    static constexpr double RIGHT = 142;
    static constexpr double TOP = -93;
    static constexpr double BOTTOM = 15;
    static constexpr double SEAT_X = 8;
    static constexpr double SEAT_Y = -29;
    static constexpr int LION_SKIN = 12;

    std::string className() const override { return "ui.maxituan.YuanDeng"; }

    void handleDrop(vo::TouchedPointItem& item) override;
    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return container_; }
    // The character on the stool, or none.
    std::shared_ptr<base::InteractiveObj> sitter() const;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    std::shared_ptr<platform::DisplayObjectContainer> container_;
};

}  // namespace app::ui::maxituan
