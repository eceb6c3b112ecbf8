/*
 * Puts one scene on the headless stage and feeds it drops by two paths that both end in its
 * handleDrop: a test drops an object directly, or an object's drag_drop event reaches the root and
 * is passed on with its last handler. Drag starts are caught at the root as well and kept as
 * records. openStore has to succeed before the other helpers, which use the scene and root
 * unchecked.
 */
#include "app/venues/StoreKit.h"

#include "app/core/Resets.h"
#include "app/events/DragEvent.h"
#include "app/ui/base/Reparent.h"
#include "platform/library/Domain.h"

namespace venues {

// The assertions leave only this function, so a caller that goes on after a failure finds `scene`
// or `layer` null.
void StoreTest::openStore(const std::string& symbol, int w, int h, bool touch) {
    start(w, h, touch);
    root->addEventListener(app::events::DragEvent::DRAG_START, this, &StoreTest::onDragStart);
    root->addEventListener(app::events::DragEvent::DRAG_DROP, this, &StoreTest::onDragDrop);
    listen();
    scene = show<app::ui::base::Store>(symbol);
    ASSERT_TRUE(scene) << "no scene " << symbol;
    layer = scene->getChild<platform::DisplayObjectContainer>("containerView");
    ASSERT_TRUE(layer) << symbol << " has no \"containerView\"";
    hs->frames(2);
    recorder->clear();
}

void StoreTest::TearDown() {
    drags.clear();
    redrops.clear();
    layer.reset();
    scene.reset();
    VenueTest::TearDown();
    app::core::Resets::resetAll();
}

void StoreTest::onDragStart(platform::Event& e) {
    auto* d = dynamic_cast<app::events::DragEvent*>(&e);
    if (!d || !d->touchedPointItem) return;
    drags.push_back(d->touchedPointItem);
    if (dragsOntoRoot && d->touchedPointItem->view) app::ui::base::moveKeepingPlace(*root, d->touchedPointItem->view);
}

void StoreTest::onDragDrop(platform::Event& e) {
    auto* d = dynamic_cast<app::events::DragEvent*>(&e);
    if (!d || !d->touchedPointItem) return;
    // Recorded before handling, so a further re-drop sent during it is listed after this one.
    redrops.push_back(d->touchedPointItem->view);
    scene->handleDrop(*d->touchedPointItem, d->lastHandler.get());
}

void StoreTest::dropAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, Point at) {
    o->setPosition(at.x, at.y);
    root->addChild(o);
    drop(o);
}

void StoreTest::drop(const std::shared_ptr<app::ui::base::InteractiveObj>& o) {
    app::vo::TouchedPointItem item;
    item.view = o;
    scene->handleDrop(item);
}

void StoreTest::dropCentreAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space,
                             Point centre) {
    root->addChild(o);
    o->setPosition(0, 0);
    const Point now = centreIn(*o, space);
    // Turns a shift in `space` into one on the stage by subtracting where its zero lands. With
    // `space` at x 100 and scale 2, a centre now at -40 and wanted at 50 needs 90, which maps to
    // 280; minus 100 leaves 180, twice the 90.
    const Point origin = space.localToGlobal({centre.x - now.x, centre.y - now.y});
    const Point zero = space.localToGlobal({0, 0});
    dropAt(o, {origin.x - zero.x, origin.y - zero.y});
}

Point StoreTest::centreIn(const app::ui::base::InteractiveObj& o, const platform::DisplayObject& space) {
    const Rect r = o.getValidRect(space);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

std::shared_ptr<app::ui::base::SmallPerson> StoreTest::person(int skin) {
    auto p = platform::library::create<app::ui::base::SmallPerson>("SmallPerson");
    if (!p) return p;
    // its own set-up runs when it is first shown
    root->addChild(p);
    hs->frames(1);
    p->setSkin(skin);
    return p;
}

// With `release` false the mouse stays down, and the caller has to lift it.
void StoreTest::pressOn(const std::shared_ptr<platform::DisplayObject>& target, bool release) {
    const auto at = pressPointOf(target);
    ASSERT_TRUE(at) << "no point of " << target->name() << " takes a press";
    hs->press(testsupport::HeadlessStage::kMouse, at->x, at->y);
    if (release) hs->release(testsupport::HeadlessStage::kMouse, at->x, at->y);
}

}  // namespace venues
