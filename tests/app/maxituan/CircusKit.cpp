/*
 * Hooks the root's events, places test objects by measured footprint, and takes the scene off the
 * stage and back. The footprint placements go through placeAt, which makes the object a child of
 * the root. leaveCircus records object and placeholder pairs in away_, and enterCircus uses and
 * clears them, so a departure comes before each return.
 */
#include "app/maxituan/CircusKit.h"

#include "app/controller/MouseTouch.h"
#include "app/events/DragEvent.h"
#include "app/events/ExEvent.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/Domain.h"

namespace circus {

void CircusTest::listen() {
    root->addEventListener("PlayAnimation", this, &CircusTest::onShow);
    app::controller::MouseTouch::addEventListener(*root, platform::MouseEvent::MOUSE_DOWN, this, &CircusTest::onRootDown);
}

void CircusTest::TearDown() {
    away_.clear();
    shows.clear();
    StoreTest::TearDown();
}

void CircusTest::centreOn(double x) {
    // With one unit per pixel, centring on 1744 sets the scene's x to -784, which brings that
    // point to window x 960.
    scene->setX(960 - x);
    hs->frames(1);
}

void CircusTest::onShow(platform::Event& e) {
    if (const auto* x = dynamic_cast<app::events::ExEvent*>(&e)) {
        if (const auto* d = x->dataAs<app::events::PlayAnimationData>()) shows.push_back(*d);
    }
}

void CircusTest::onRootDown(platform::Event&) { ++rootPresses; }

void CircusTest::placeAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space, Point p) {
    root->addChild(o);
    const Point at = root->globalToLocal(space.localToGlobal(p));
    o->setPosition(at.x, at.y);
}

void CircusTest::centreAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space,
                          Point centre) {
    placeAt(o, space, {0, 0});
    const Rect r = o->getValidRect(space);
    // The first placement is only for measuring. With the origin at 0 and a footprint from x 10,
    // 60 wide, the footprint's centre is 40, so a wanted centre of 100 puts the origin at 60.
    const Point origin = space.globalToLocal(o->localToGlobal({0, 0}));
    placeAt(o, space, {origin.x + centre.x - (r.x + r.width / 2), origin.y + centre.y - (r.y + r.height / 2)});
}

void CircusTest::footAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space, double cx,
                        double bottom) {
    placeAt(o, space, {0, 0});
    const Rect r = o->getValidRect(space);
    const Point origin = space.globalToLocal(o->localToGlobal({0, 0}));
    placeAt(o, space, {origin.x + cx - (r.x + r.width / 2), origin.y + bottom - r.bottom()});
}

void CircusTest::leaveCircus(const std::vector<std::shared_ptr<app::ui::base::InteractiveObj>>& placed) {
    for (const auto& o : placed) {
        auto* parent = o->parent();
        if (!parent) continue;
        auto holder = platform::make<platform::Sprite>();
        // Taking the object's own index pushes it one up, so once it is removed the placeholder
        // holds exactly its old depth.
        parent->addChildAt(holder, parent->getChildIndex(o.get()));
        o->removeFromParent();
        away_.push_back({o, holder});
    }
    scene->removeFromParent();
    for (const auto& a : away_) root->addChild(a.obj);
}

void CircusTest::enterCircus() {
    for (const auto& a : away_) a.obj->removeFromParent();
    root->addChildAt(scene, 0);
    for (const auto& a : away_) {
        auto* parent = a.placeholder->parent();
        // The object has already left the root, so without a placeholder parent it stays off the
        // display list.
        if (!parent) continue;
        parent->addChildAt(a.obj, parent->getChildIndex(a.placeholder.get()));
        a.placeholder->removeFromParent();
    }
    away_.clear();
}

bool CircusTest::takes(app::ui::base::IDropHandler& handler, const std::shared_ptr<app::ui::base::InteractiveObj>& o) {
    app::vo::TouchedPointItem item;
    item.view = o;
    return handler.findHandler(item, nullptr).get() == &handler;
}

}  // namespace circus
