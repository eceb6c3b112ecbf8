#pragma once
// One scrollable scene of the world (the outdoor park, the inside of a venue) and the end of
// every drop: an object let go over the floor is offered to the drop handlers standing on it,
// from the front-most down, and given to the first that takes it; when none does, the floor
// lays it on its ground: inside the floor's bounds (0 to the right edge of its scroll
// rectangle, 0 to 1080), out of its no-go areas, down onto its first ground line under it,
// and into its depth order by foot.
//
// The floor's symbol has a child "containerView" (the handlers, objects and characters; at
// the floor's origin, unscaled) and may have "areaViews", the marker layer (see
// ui/disableShapes), read once when the floor first reaches the stage and then removed.
// Two-phase construction: library::create runs onConstructed, which finds the container and
// calls the data hook initData (so a subclass's override runs), then reads the markers at
// once when the floor is on the stage already, else when it first arrives there. Subclasses
// that override onConstructed call BaseFloor::onConstructed() first.
#include <memory>
#include <string>
#include <vector>

#include "app/ui/base/IDropHandler.h"
#include "app/vo/DisableArea.h"
#include "app/vo/DisableTrapezoid.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/library/MovieClip.h"

namespace app::ui::base {

class InteractiveObj;

class BaseFloor : public platform::MovieClip {
public:
    static constexpr double FLOOR_HEIGHT = 1080;
    static constexpr const char* MOVE_CHECK = "MOVE_CHECK";

    std::string className() const override { return "ui.base.BaseFloor"; }

    // The game scene's start of the outdoor floor; nothing here.
    virtual void onStart() {}
    // Offers the object to the handlers of the container, front-most child first; true when
    // one took it. A balloon goes only to a handler that takes balloons.
    virtual bool canHandleDrop(vo::TouchedPointItem& item, const IDropHandler* lastHandler = nullptr);
    // canHandleDrop, else the ground placement.
    virtual void handleDrop(vo::TouchedPointItem& item, const IDropHandler* lastHandler = nullptr);
    // A dragged object (not a character or a cart) moves over the floor: "MOVE_CHECK".
    virtual void handleEnter(vo::TouchedPointItem& item);
    // Hands the character to the container's child "escalator".
    virtual void handleEscalator(std::shared_ptr<InteractiveObj> person, int direction);
    // Wraps the back-most draggable object under the stage point into a gift box of paper
    // frame `frame`.
    virtual void handlePacker(const platform::Point& stagePoint, int frame);
    // Called when the floor's x is set through its FloorVo and after the scene moves or shows
    // it; nothing here.
    virtual void update() {}

    const std::vector<vo::DisableArea>& areas() const { return disableAreas; }
    const std::vector<vo::DisableTrapezoid>& groundLines() const { return disableTrapezoids; }
    const std::shared_ptr<platform::DisplayObjectContainer>& objects() const { return container; }
    const std::shared_ptr<platform::DisplayObjectContainer>& groundLayer() const { return childContainer; }
    bool sorts() const { return canSort; }
    // The right bound of placement: the right edge of the scroll rectangle (none without one).
    double rightBound() const;

protected:
    void onConstructed() override;
    // Runs initUI once, when the floor first reaches the stage.
    virtual void onAdded();
    // Reads the marker layer "areaViews" into areas and ground lines, then removes it.
    virtual void initUI();
    // The ground lines through a marker's point children p1, p2, ... (until one is missing).
    virtual void addLinesFromView(const platform::DisplayObjectContainer& marker);
    // The data hook: canSort = true, no areas, no lines. Venue floors add theirs here.
    virtual void initData();
    virtual bool findInMc(const platform::DisplayObjectContainer& c, const platform::Point& stagePoint, int frame);

    std::vector<vo::DisableArea> disableAreas;
    std::vector<vo::DisableTrapezoid> disableTrapezoids;
    std::shared_ptr<platform::DisplayObjectContainer> container;
    bool canSort = false;
    std::shared_ptr<platform::DisplayObjectContainer> childContainer;

private:
    void onAddedToStage(platform::Event& e);
    void layOnGround(InteractiveObj& obj);
    bool uiRead_ = false;
};

}  // namespace app::ui::base
