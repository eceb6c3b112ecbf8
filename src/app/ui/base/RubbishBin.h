#pragma once
// The rubbish bin: swallows almost any object dropped over its opening (x -51, y -218,
// 131 x 111): the lid `cover` lifts, the object shrinks into the bin in 0.5 s and is then
// sent back with its own `reborn` (most return to their born place; a photo or a cone is
// gone). The first swallow while the green medal is missing awards it. Characters, clothes,
// gift boxes, extinguishers, raw eggs, dolls and the pumpkin carriage are refused. An object
// that its `reborn` leaves in the bin is dropped again with the bin excluded, so nothing
// stays stranded in it.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"
#include "platform/display/Sprite.h"

namespace app::ui::base {

class InteractiveObj;

class RubbishBin : public DropContainer {
public:
    static constexpr platform::Rect OPENING{-51, -218, 131, 111};
    static constexpr double COVER_CLOSED_Y = -190;
    static constexpr double COVER_OPEN_Y = -228;

    RubbishBin();
    std::string className() const override { return "ui.base.RubbishBin"; }

    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;
    // The end of a swallow: scale 1, then the object's own `reborn`.
    void removeItem(const std::shared_ptr<InteractiveObj>& obj);
    // Whether a footprint `r` (bin space) goes in through the opening.
    static bool fitsOpening(const platform::Rect& r);

    const std::shared_ptr<platform::Sprite>& container() const { return container_; }
    const std::shared_ptr<platform::DisplayObject>& cover() const { return cover_; }

protected:
    void onConstructed() override;

private:
    std::shared_ptr<platform::Sprite> container_;
    std::shared_ptr<platform::DisplayObject> cover_;
};

}  // namespace app::ui::base
