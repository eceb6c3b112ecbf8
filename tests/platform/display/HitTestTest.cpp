/*
 * Finds out which display object a point lands on, by asking a stage for its pointer target and
 * single objects for a bounds or shape test. The scenes are filled shapes of known size and place,
 * so each probe point can be checked by hand. Targets are compared by address with the objects the
 * test still holds, and nullptr means that nothing was hit.
 */
#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace {

using namespace platform;

// The square is drawn from the local origin and then moved, so it covers x to x + size along its
// parent's axes. `fillAlpha` thins only the fill, not the object, which lets the table below try
// the two kinds of transparency apart.
SpritePtr square(double x, double y, double size, double fillAlpha = 1) {
    auto s = make<Sprite>();
    s->graphics().beginFill(0x2E86DE, fillAlpha);
    s->graphics().drawRect(0, 0, size, size);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

TEST(HitTest, ByBoundsAndByShape) {
    auto stage = make<Stage>();
    auto ring = make<Sprite>();
    ring->graphics().beginFill(0xFF0000);
    ring->graphics().drawCircle(50, 50, 50);
    ring->graphics().endFill();
    stage->addChild(ring);
    // A corner of the box is inside the bounds but outside the circle.
    EXPECT_TRUE(ring->hitTestPoint(3, 3, false));
    // The point is 47 from the centre on both axes, about 66.5 in all, against a radius of 50.
    EXPECT_FALSE(ring->hitTestPoint(3, 3, true));
    EXPECT_TRUE(ring->hitTestPoint(50, 50, true));
    ring->setVisible(false);
    EXPECT_FALSE(ring->hitTestPoint(50, 50, true));
}

TEST(HitTest, PointerTargetTable) {
    struct Case {
        const char* name;
        bool childMouseEnabled;
        bool parentMouseChildren;
        bool parentMouseEnabled;
        double childAlpha;
        double fillAlpha;
        bool childVisible;
        const char* want;  // "child", "parent", "under", "none"
    };
    const Case cases[] = {
        {"plain", true, true, true, 1, 1, true, "child"},
        {"alpha 0 object still hits", true, true, true, 0, 1, true, "child"},
        {"alpha 0 fill still hits", true, true, true, 1, 0, true, "child"},
        {"invisible never hits", true, true, true, 1, 1, false, "under"},
        {"mouseEnabled false lets the pointer through", false, true, true, 1, 1, true, "under"},
        {"mouseChildren false: the parent takes it", true, false, true, 1, 1, true, "parent"},
        {"both off: through to what is under", true, false, false, 1, 1, true, "under"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto stage = make<Stage>();
        // Added first, so it lies behind everything else and takes the pointer when the child and
        // parent let it through.
        auto under = square(0, 0, 200);
        stage->addChild(under);
        // The parent draws nothing itself, so it can become the target only through its child's
        // area.
        auto parent = make<Sprite>();
        stage->addChild(parent);
        auto child = square(50, 50, 50, c.fillAlpha);
        parent->addChild(child);
        child->setMouseEnabled(c.childMouseEnabled);
        child->setAlpha(c.childAlpha);
        child->setVisible(c.childVisible);
        parent->setMouseChildren(c.parentMouseChildren);
        parent->setMouseEnabled(c.parentMouseEnabled);
        // The child covers 50 to 100 on both axes, so this point is inside both the child and the
        // square under it.
        DisplayObject* t = stage->pointerTarget(60, 60);
        const std::string got = t == child.get()    ? "child"
                                : t == parent.get() ? "parent"
                                : t == under.get()  ? "under"
                                                    : "none";
        EXPECT_EQ(got, c.want);
    }
}

TEST(HitTest, ShapesHitForTheirParentAndMasksClip) {
    auto stage = make<Stage>();
    auto holder = make<Sprite>();
    auto shape = make<Shape>();
    shape->graphics().beginFill(0x00FF00);
    shape->graphics().drawRect(0, 0, 100, 100);
    holder->addChild(shape);
    stage->addChild(holder);
    // The hit falls on the shape's fill, but the answer is the sprite holding it.
    EXPECT_EQ(stage->pointerTarget(10, 10), holder.get());
    EXPECT_EQ(stage->pointerTarget(150, 150), nullptr);

    // Covers 0 to 50 and so cuts the 100 wide shape down: (10, 10) stays a hit while (80, 80) is
    // lost.
    auto mask = make<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 50, 50);
    stage->addChild(mask);
    holder->setMask(mask);
    EXPECT_EQ(stage->pointerTarget(10, 10), holder.get());
    EXPECT_EQ(stage->pointerTarget(80, 80), nullptr);  // outside the mask
    EXPECT_TRUE(mask->isMask());

    // The mask is undone first so that the scroll window is tested alone. The mask shape also
    // leaves the stage, where it would otherwise be ordinary content lying over (40, 40).
    holder->setMask(nullptr);
    stage->removeChild(mask);
    holder->setScrollRect(Rect{0, 0, 30, 30});
    EXPECT_EQ(stage->pointerTarget(40, 40), nullptr);  // outside the scroll window
    EXPECT_EQ(stage->pointerTarget(20, 20), holder.get());
}

// The point (80, 80) is outside the button's own 20 wide square and inside the area's 100, so only
// the hit area can produce this hit. It counts although it is hidden and its fill has alpha 0.
TEST(HitTest, HitAreaStandsForTheSprite) {
    auto stage = make<Stage>();
    auto button = square(0, 0, 20);
    auto area = make<Sprite>();
    area->graphics().beginFill(0, 0);
    area->graphics().drawRect(0, 0, 100, 100);
    area->setVisible(false);
    stage->addChild(button);
    stage->addChild(area);
    button->setHitArea(area);
    EXPECT_EQ(stage->pointerTarget(80, 80), button.get());
}

}  // namespace

namespace {

// A child squashed to scale 0 covers nothing: neither the press target search nor the shape
// test finds it anywhere, whatever lies at its origin, and the object under it takes the
// press again. A candy eaten down to scale 0 on a stick once caught presses all over the
// stage this way.
TEST(HitTest, AChildAtScaleZeroCoversNoPoint) {
    auto stage = platform::make<platform::Stage>();
    auto under = square(0, 0, 400);
    stage->addChild(under);
    auto stick = platform::make<platform::Sprite>();
    stick->setPosition(300, 300);
    stage->addChild(stick);
    auto candy = square(-50, -50, 100);  // content all around the stick's origin
    stick->addChild(candy);
    // Proves that the candy takes the press at full size; without this the misses below would say
    // nothing about the scale.
    ASSERT_EQ(stage->pointerTarget(300, 300), candy.get());
    // A zero on one axis is enough to flatten the matrix so that it has no inverse, hence each
    // axis is also tried alone.
    for (const auto& [sx, sy] : {std::pair{0.0, 0.0}, {0.0, 1.0}, {1.0, 0.0}}) {
        SCOPED_TRACE(testing::Message() << "scale " << sx << " x " << sy);
        candy->setScaleX(sx);
        candy->setScaleY(sy);
        for (const auto& [x, y] : {std::pair{20.0, 20.0}, {300.0, 300.0}, {390.0, 10.0}}) {
            EXPECT_EQ(stage->pointerTarget(x, y), under.get()) << x << "," << y;
            EXPECT_FALSE(candy->hitTestPoint(x, y, true)) << x << "," << y;
            EXPECT_FALSE(stick->hitTestPoint(x, y, true)) << x << "," << y;
        }
    }
    // At half size the candy covers 250 to 300 on the stage, since its corner stays at 300 - 50,
    // so (275, 275) is its middle.
    candy->setScaleX(0.5);
    candy->setScaleY(0.5);
    EXPECT_EQ(stage->pointerTarget(275, 275), candy.get()) << "grown again, it takes presses again";
    EXPECT_EQ(stage->pointerTarget(390, 10), under.get());
}

}  // namespace
