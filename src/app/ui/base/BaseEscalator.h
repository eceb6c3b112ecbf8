#pragma once
// An escalator: a drop handler holding up to two staircases, "up" and "down" (AutoEscalator).
// A character dropped where it may step on ("FX_ESLATOR") rides the stairs that exist: with
// both, the down stairs when its origin lies below personLiftY, else the up stairs; with
// none it is refused. Any other object accepted is laid on the escalator's ground in its
// layer `container`. A character handed over from another floor (handleAutoPerson) arrives
// on the down stairs when it came up (direction 1), else on the up stairs, or on the stairs
// that exist; with no stairs at all it is laid on the floor. Every geometry value is the
// placed escalator's, in the escalator's own space (y downwards).
#include <memory>
#include <string>

#include "app/ui/base/AutoEscalator.h"
#include "app/ui/base/DropContainer.h"
#include "app/ui/base/IEscalator.h"
#include "platform/display/Sprite.h"

namespace app::ui::base {

class BaseEscalator : public DropContainer, public IEscalator {
public:
    std::string className() const override { return "ui.base.BaseEscalator"; }

    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;
    void handleAutoPerson(std::shared_ptr<InteractiveObj> person, int direction) override;

    const std::shared_ptr<AutoEscalator>& upStairs() const { return upStairs_; }
    const std::shared_ptr<AutoEscalator>& downStairs() const { return downStairs_; }
    const std::shared_ptr<platform::Sprite>& objects() const { return container_; }

    // Where a character may step on: x < personX with y > personY, or x <= personX2.
    double personX = 0, personX2 = 0, personY = 0;
    // Below it (greater y) the down stairs, above it the up stairs.
    double personLiftY = 0;
    // Where objects are taken, and the left edge and ground of their area.
    platform::Point objPt1, objPt2;
    double objLeft = 0;
    double objBaseX = 0, objBaseY = 0;

protected:
    void onConstructed() override;

private:
    void layOnFloor(const std::shared_ptr<InteractiveObj>& person);
    std::shared_ptr<AutoEscalator> upStairs_;
    std::shared_ptr<AutoEscalator> downStairs_;
    std::shared_ptr<platform::Sprite> container_;
};

}  // namespace app::ui::base
