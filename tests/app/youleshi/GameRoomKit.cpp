/*
 * Sets up each game-room test with a seeded random generator and an opened store, and collects the
 * animations announced at the root. Its helpers turn positions in an object's own space into
 * drops, and scene positions into scrolling.
 */
#include "app/youleshi/GameRoomKit.h"

#include "app/events/ExEvent.h"
#include "app/events/SceneEventData.h"
#include "platform/core/Random.h"

namespace gameroom {

app::core::TickVo tickOf(uint32_t dt) {
    app::core::TickVo t;
    t.dt = dt;
    // The tick's length in frames at 24 a second: 42 ms gives 1.008.
    t.factor = dt / 1000.0 * 24;
    return t;
}

void GameRoomTest::SetUp() {
    // Seeded before the store opens, so draws made while it is built repeat too.
    platform::setRng(std::make_shared<platform::Random>(27));
    dragsOntoRoot = true;
    openStore("YouLeShiStore", 1920, 1080, touchMode);
}

void GameRoomTest::listen() { root->addEventListener("PlayAnimation", this, &GameRoomTest::onAnimation); }

void GameRoomTest::TearDown() {
    StoreTest::TearDown();
    platform::setRng(nullptr);
}

void GameRoomTest::onAnimation(platform::Event& e) {
    const auto* ex = dynamic_cast<app::events::ExEvent*>(&e);
    if (!ex) return;
    if (const auto* d = ex->dataAs<app::events::PlayAnimationData>()) animations.push_back(d->animation);
}

void GameRoomTest::dropIn(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space,
                          Point p) {
    dropAt(o, space.localToGlobal(p));
}

void GameRoomTest::scrollTo(double sceneX) {
    scene->setX(-sceneX);
    scene->update();
}

}  // namespace gameroom
