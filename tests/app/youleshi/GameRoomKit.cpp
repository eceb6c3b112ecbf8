#include "app/youleshi/GameRoomKit.h"

#include "app/core/Resets.h"
#include "app/events/ExEvent.h"
#include "app/events/SceneEventData.h"
#include "app/ui/base/Reparent.h"
#include "platform/core/Random.h"
#include "platform/library/Domain.h"

namespace gameroom {

app::core::TickVo tickOf(uint32_t dt) {
    app::core::TickVo t;
    t.dt = dt;
    t.factor = dt / 1000.0 * 24;
    return t;
}

void GameRoomTest::SetUp() {
    platform::setRng(std::make_shared<platform::Random>(27));
    start(1920, 1080, touchMode);
    root->addEventListener(app::events::DragEvent::DRAG_START, this, &GameRoomTest::onDragStart);
    root->addEventListener(app::events::DragEvent::DRAG_DROP, this, &GameRoomTest::onDragDrop);
    root->addEventListener("PlayAnimation", this, &GameRoomTest::onAnimation);
    scene = show<app::ui::base::Store>("YouLeShiStore");
    ASSERT_TRUE(scene);
    layer = scene->getChild<platform::DisplayObjectContainer>("containerView");
    ASSERT_TRUE(layer);
    hs->frames(2);
    recorder->clear();
}

void GameRoomTest::TearDown() {
    drags.clear();
    redrops.clear();
    layer.reset();
    scene.reset();
    VenueTest::TearDown();
    app::core::Resets::resetAll();
    platform::setRng(nullptr);
}

void GameRoomTest::onDragStart(platform::Event& e) {
    auto* d = dynamic_cast<app::events::DragEvent*>(&e);
    if (!d || !d->touchedPointItem) return;
    drags.push_back(d->touchedPointItem);
    // the game scene takes it onto its drag layer
    if (auto view = d->touchedPointItem->view) app::ui::base::moveKeepingPlace(*root, view);
}

void GameRoomTest::onDragDrop(platform::Event& e) {
    auto* d = dynamic_cast<app::events::DragEvent*>(&e);
    if (!d || !d->touchedPointItem) return;
    redrops.push_back(d->touchedPointItem->view);
    scene->handleDrop(*d->touchedPointItem, d->lastHandler.get());
}

void GameRoomTest::onAnimation(platform::Event& e) {
    const auto* ex = dynamic_cast<app::events::ExEvent*>(&e);
    if (!ex) return;
    if (const auto* d = ex->dataAs<app::events::PlayAnimationData>()) animations.push_back(d->animation);
}

void GameRoomTest::dropAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, Point at) {
    o->setPosition(at.x, at.y);
    root->addChild(o);
    app::vo::TouchedPointItem item;
    item.view = o;
    scene->handleDrop(item);
}

void GameRoomTest::dropIn(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space,
                          Point p) {
    dropAt(o, space.localToGlobal(p));
}

std::shared_ptr<app::ui::base::SmallPerson> GameRoomTest::person(int skin) {
    auto p = platform::library::create<app::ui::base::SmallPerson>("SmallPerson");
    if (!p) return p;
    root->addChild(p);
    hs->frames(1);
    p->setSkin(skin);
    return p;
}

void GameRoomTest::scrollTo(double sceneX) {
    scene->setX(-sceneX);
    scene->update();
}

void GameRoomTest::pressOn(const std::shared_ptr<platform::DisplayObject>& target, bool release) {
    const auto at = pressPointOf(target);
    ASSERT_TRUE(at) << "no point of " << target->name() << " takes a press";
    hs->press(testsupport::HeadlessStage::kMouse, at->x, at->y);
    if (release) hs->release(testsupport::HeadlessStage::kMouse, at->x, at->y);
}

}  // namespace gameroom
