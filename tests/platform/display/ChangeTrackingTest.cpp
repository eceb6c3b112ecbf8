// Which changes count for the next frame: only those the window can show.
#include <gtest/gtest.h>

#include <functional>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

constexpr int kW = 200, kH = 100;

SpritePtr drawn(double x, double y, double w = 20, double h = 20) {
    auto s = make<Sprite>();
    s->graphics().beginFill(0xE84A5F);
    s->graphics().drawRect(0, 0, w, h);
    s->setPosition(x, y);
    return s;
}

// Whether `change` moves the render generation once the frame has been taken in.
bool counts(const std::function<void()>& change) {
    DisplayObject::acknowledgeRenderGeneration();
    const uint64_t before = DisplayObject::renderGeneration();
    change();
    return DisplayObject::renderGeneration() != before;
}

class ChangeTracking : public ::testing::Test {
protected:
    void SetUp() override { stage->setSize(kW, kH); }
    StagePtr stage = make<Stage>();
};

TEST_F(ChangeTracking, AMoveCountsWhenTheNodeIsOnTheWindowBeforeOrAfter) {
    struct Case {
        double from, to;
        bool counts;
    };
    // A 20-wide box moved along x in a 200-wide window.
    const Case cases[] = {
        {10, 30, true},     // inside
        {10, 300, true},    // leaves the window
        {300, 10, true},    // comes in
        {300, 400, false},  // stays outside
        {-40, -21, false},  // left of the window, ending a pixel away
        {-40, -20, true},   // ending on its edge
        {199, 250, true},   // a pixel in, then out
        {200, 250, true},   // on the right edge
        {201, 250, false},
    };
    for (const Case& c : cases) {
        auto b = drawn(c.from, 40);
        stage->addChild(b);
        EXPECT_EQ(counts([&] { b->setX(c.to); }), c.counts) << c.from << " -> " << c.to;
        stage->removeChild(b);
    }
}

TEST_F(ChangeTracking, HiddenFadedOffStageAndClippedNodesCostNothing) {
    auto drawer = make<Sprite>();
    stage->addChild(drawer);
    auto clip = drawn(10, 10);  // a looping clip in a drawer
    drawer->addChild(clip);
    EXPECT_TRUE(counts([&] { clip->setRotation(10); }));

    EXPECT_TRUE(counts([&] { drawer->setVisible(false); })) << "hiding is a change";
    EXPECT_FALSE(counts([&] { clip->setRotation(20); }));
    EXPECT_FALSE(counts([&] { clip->graphics().drawCircle(5, 5, 3); }));
    EXPECT_FALSE(counts([&] { drawer->addChild(drawn(0, 0)); }));
    EXPECT_TRUE(counts([&] { drawer->setVisible(true); }));

    EXPECT_TRUE(counts([&] { drawer->setAlpha(0); })) << "fading out is a change";
    EXPECT_FALSE(counts([&] { clip->setX(30); }));
    EXPECT_TRUE(counts([&] { drawer->setAlpha(0.5); }));

    auto scene = make<Sprite>();  // a scene that is not shown
    auto loop = drawn(0, 0);
    scene->addChild(loop);
    EXPECT_FALSE(counts([&] { loop->setX(5); }));
    EXPECT_TRUE(counts([&] { stage->addChild(scene); }));
    EXPECT_TRUE(counts([&] { scene->removeFromParent(); }));

    // A scroll rectangle hides what lies outside it.
    auto window = make<Sprite>();
    window->setScrollRect(Rect{0, 0, 50, 50});
    stage->addChild(window);
    auto inside = drawn(100, 10);
    window->addChild(inside);
    EXPECT_FALSE(counts([&] { inside->setY(20); }));
    EXPECT_TRUE(counts([&] { inside->setX(40); }));
}

TEST_F(ChangeTracking, AMaskCountsWhereTheObjectItMasksShows) {
    auto content = drawn(10, 10, 50, 50);
    auto mask = drawn(10, 10, 10, 10);
    stage->addChild(content);
    stage->addChild(mask);
    content->setMask(mask);
    EXPECT_TRUE(counts([&] { mask->setX(20); }));
    content->setVisible(false);
    EXPECT_FALSE(counts([&] { mask->setX(30); }));
}

TEST_F(ChangeTracking, PaintBoundsFollowChildrenAndFilters) {
    auto group = make<Sprite>();
    auto child = drawn(10, 10);
    group->addChild(child);
    ASSERT_TRUE(group->paintBounds());
    EXPECT_EQ(*group->paintBounds(), (Rect{10, 10, 20, 20}));
    child->setX(50);
    EXPECT_EQ(*group->paintBounds(), (Rect{50, 10, 20, 20}));
    child->setFilters({BlurFilter{4, 4, 1}});
    EXPECT_EQ(*group->paintBounds(), (Rect{44, 4, 32, 32}));
    group->addChild(drawn(-10, 0, 5, 5));
    EXPECT_EQ(group->paintBounds()->x, -10);
    group->removeChildAt(1);
    EXPECT_EQ(group->paintBounds()->x, 44);
    group->setScrollRect(Rect{0, 0, 30, 30});
    EXPECT_EQ(*group->paintBounds(), (Rect{0, 0, 30, 30}));
    EXPECT_FALSE(make<Sprite>()->paintBounds());
}

}  // namespace
