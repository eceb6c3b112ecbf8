#pragma once
// The ticket gate. A ticket dropped into its slot (-388 < x < -85, -353 < y < -196, its
// position point) while no other is being swallowed is taken and hidden; the swallowing
// animation `ani` plays, "FX_INSERT_TICKET" sounds and, the first time ever, the gaming medal
// is awarded. At the end of the swallowing the ticket goes back to its born place (shown
// again 1000 ms later, falling 100 units in) and the gate's `door` and `lamp` play once with
// "FX_DOOR_OPEN". Characters dropped in the passage (-224 < x < 229, y < -74) line up at
// x 8, no higher than y -254, behind all the gate's art. The gate counts as standing 500
// units higher than its art in the depth sort (getRect).
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"
#include "app/ui/base/SortChildren.h"

namespace platform {
class Sprite;
}

namespace app::ui::base {
class InteractiveObj;
}

namespace app::ui::shiwai {

class YanPiaoJi : public base::DropContainer {
public:
    static constexpr double SLOT_X0 = -388, SLOT_X1 = -85, SLOT_Y0 = -353, SLOT_Y1 = -196;
    static constexpr double PASSAGE_X0 = -224, PASSAGE_X1 = 229, PASSAGE_Y_MAX = -74;
    static constexpr double LINE_X = 8;
    static constexpr double FLOOR_Y = -254;
    static constexpr double RECT_CUT = 500;
    static constexpr const char* FX_INSERT_TICKET = "FX_INSERT_TICKET";
    static constexpr const char* FX_DOOR_OPEN = "FX_DOOR_OPEN";

    std::string className() const override { return "ui.shiwai.YanPiaoJi"; }
    platform::Rect getRect(const platform::DisplayObject& space) const override;

    bool isAnimating = false;
    std::shared_ptr<base::InteractiveObj> ticket;
    const std::shared_ptr<platform::Sprite>& personContainer() const { return personContainer_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

private:
    std::shared_ptr<platform::MovieClip> clip(const char* name) const;
    void onSwallowed();

    std::shared_ptr<platform::Sprite> personContainer_;
};

}  // namespace app::ui::shiwai
