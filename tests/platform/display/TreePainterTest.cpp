/*
 * Paints small display trees into a white bitmap and checks single pixels against positions and
 * colours worked out by hand. A test builds its tree, hands the root to a fresh canvas and then
 * reads colours back, whole or one channel at a time. Two tests go another way: one counts paint
 * calls to see what the painter skips, and one sends a bitmap through PNG and back.
 */
#include "platform/display/TreePainter.h"

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace {

using namespace platform;

// The rectangle is drawn at the local origin and then moved, so the position is the sprite's and
// not part of its graphics.
SpritePtr rect(uint32_t color, double x, double y, double w, double h, double alpha = 1) {
    auto s = make<Sprite>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

// Paints the root into a 200x200 white bitmap and reads pixels back (straight ARGB).
struct Canvas {
    // Starts opaque white, so a pixel that nothing painted reads as 0xFFFFFF.
    BitmapData bd{200, 200, true, 0xFFFFFFFF};
    void paint(const DisplayObject& root) { bd.draw(root); }
    // Drops the alpha byte, so the expected values are plain colours.
    uint32_t rgb(int x, int y) const { return bd.getPixel32(x, y) & 0xFFFFFF; }
};

// A shift of 16 gives red, 8 green and 0 blue: channel(0xFF8000, 8) is 0x80, or 128. The result is
// signed so that differences taken by the checks cannot wrap.
int channel(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

TEST(TreePainter, NestedTransformsPlaceContent) {
    auto root = make<Sprite>();
    auto outer = make<Sprite>();
    outer->setPosition(100, 100);
    outer->setRotation(90);
    outer->setScale(2);
    root->addChild(outer);
    // In outer's space (10..20, 0..10); after scale 2 and 90 degrees: x -20..0, y 20..40.
    outer->addChild(rect(0x0000FF, 10, 0, 10, 10));
    Canvas c;
    c.paint(*root);
    // With outer at (100, 100) the square covers x 80 to 100 and y 120 to 140, and this is its
    // middle.
    EXPECT_EQ(c.rgb(90, 130), 0x0000FFu);   // inside
    EXPECT_EQ(c.rgb(110, 130), 0xFFFFFFu);  // mirrored side stays empty
    // This pixel would be blue if the child's own offset of 10 were lost, as the square would then
    // start at y 100.
    EXPECT_EQ(c.rgb(90, 110), 0xFFFFFFu);
}

TEST(TreePainter, AlphaMultipliesPerChild) {
    auto root = make<Sprite>();
    auto group = make<Sprite>();
    group->setAlpha(0.5);
    root->addChild(group);
    group->addChild(rect(0xFF0000, 0, 0, 100, 100));
    group->addChild(rect(0xFF0000, 50, 0, 100, 100));
    Canvas c;
    c.paint(*root);
    // One layer of red at 0.5 over white, then the overlap: two layers.
    EXPECT_NEAR(channel(c.rgb(25, 50), 8), 128, 2);
    EXPECT_NEAR(channel(c.rgb(75, 50), 8), 64, 2);

    // A layer blend composites the group as one: the overlap looks like the rest.
    group->setBlendMode(BlendMode::Layer);
    // A new canvas is needed, because painting over the first picture would darken its green
    // again.
    Canvas c2;
    c2.paint(*root);
    EXPECT_NEAR(channel(c2.rgb(25, 50), 8), 128, 2);
    EXPECT_NEAR(channel(c2.rgb(75, 50), 8), 128, 2);
}

// The erasing circle takes away what the night's layer holds instead of painting its own white.
// The layer keeps the cut to itself: were the canvas erased too, no white would be left to read at
// the centre.
TEST(TreePainter, EraseChildCutsAHoleInItsLayer) {
    auto root = make<Sprite>();
    auto night = make<Sprite>();
    night->setBlendMode(BlendMode::Layer);
    night->addChild(rect(0x000000, 0, 0, 200, 200));
    auto hole = make<Sprite>();
    hole->graphics().beginFill(0xFFFFFF);
    hole->graphics().drawCircle(100, 100, 30);
    hole->setBlendMode(BlendMode::Erase);
    night->addChild(hole);
    root->addChild(night);
    Canvas c;
    c.paint(*root);
    EXPECT_EQ(c.rgb(100, 100), 0xFFFFFFu);  // the background shows through the hole
    EXPECT_EQ(c.rgb(10, 10), 0x000000u);
}

TEST(TreePainter, MaskAndScrollRectClip) {
    auto root = make<Sprite>();
    auto content = rect(0x00AA00, 0, 0, 200, 200);
    auto mask = make<Sprite>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(20, 20, 40, 40);
    root->addChild(content);
    root->addChild(mask);
    content->setMask(mask);

    auto scroller = make<Sprite>();
    scroller->setPosition(100, 100);
    scroller->addChild(rect(0x0000FF, 0, 0, 100, 100));
    scroller->addChild(rect(0xFF0000, 100, 0, 100, 100));
    // Local x 90 appears at the scroller's own position, canvas x 100. Blue ends at local 100, so
    // it fills canvas x 100 to 110 and red fills 110 to 140, both from y 100 to 140.
    scroller->setScrollRect(Rect{90, 0, 40, 40});  // shows 10 of blue, then red
    root->addChild(scroller);

    Canvas c;
    c.paint(*root);
    // Inside the mask's 20 to 60. The mask was added after the content, so if it were painted its
    // black would show here.
    EXPECT_EQ(c.rgb(30, 30), 0x00AA00u);
    EXPECT_EQ(c.rgb(70, 70), 0xFFFFFFu);  // masked away; the mask itself is not drawn
    EXPECT_EQ(c.rgb(105, 120), 0x0000FFu);
    EXPECT_EQ(c.rgb(125, 120), 0xFF0000u);
    EXPECT_EQ(c.rgb(145, 120), 0xFFFFFFu);  // outside the scroll window
    EXPECT_EQ(c.rgb(120, 150), 0xFFFFFFu);
}

TEST(TreePainter, BlurSpreadsAnEdge) {
    auto root = make<Sprite>();
    auto r = rect(0x000000, 50, 50, 100, 100);
    r->setFilters({BlurFilter{10, 10, 1}});
    root->addChild(r);
    Canvas c;
    c.paint(*root);
    // Three units left of the square's edge at x 50. The ink is black on white, so a lower value
    // means more of it, and the wide limits below ask only for some spread, not an exact weight.
    const int outside = channel(c.rgb(47, 100), 0);
    EXPECT_LT(outside, 250);  // some ink past the edge
    EXPECT_GT(outside, 5);
    // The middle is 50 from each edge, out of reach of a blur this small.
    EXPECT_EQ(c.rgb(100, 100), 0x000000u);
}

// A square that counts how often it is painted.
class CountingSquare : public Sprite {
public:
    CountingSquare() {
        graphics().beginFill(0xFF0000);
        graphics().drawRect(0, 0, 10, 10);
        graphics().endFill();
    }
    void drawContent(void* cr, double alpha) const override {
        ++paints;
        Sprite::drawContent(cr, alpha);
    }
    // Mutable because drawContent is const and still has to count.
    mutable int paints = 0;
};

TEST(TreePainter, SubtreesOutsideTheTargetAreSkippedUnvisited) {
    auto root = make<Sprite>();
    auto inside = make<CountingSquare>();
    inside->setPosition(20, 20);
    auto edge = make<CountingSquare>();
    // Covers x -9 to 1 and y 195 to 205, so only the strip from x 0 to 1 and y 195 to 200 is on
    // the canvas.
    edge->setPosition(-9, 195);  // one unit of it overlaps the target's corner
    auto far = make<Sprite>();
    far->setPosition(5000, 0);
    // Sits below the far sprite and does the counting for it: a count of 0 means that the painter
    // did not go down into that branch.
    auto farChild = make<CountingSquare>();
    far->addChild(farChild);
    auto scaledAway = make<CountingSquare>();
    scaledAway->setPosition(150, 150);
    root->addChild(inside);
    root->addChild(edge);
    root->addChild(far);
    root->addChild(scaledAway);
    struct Row {
        const char* what;
        Matrix m;
        int inside, edge, scaledAway;
    } rows[] = {
        {"half size: all but the far one meet the target", Matrix::scaling(0.5, 0.5), 1, 1, 1},
        {"shifted: only the square at (150, 150) lands inside", Matrix::translation(-150, -150), 0, 0, 1},
        {"as it stands: the edge square overlaps one unit", Matrix{}, 1, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The same squares serve all rows, so the counts must start again from zero.
        for (auto* sq : {inside.get(), edge.get(), scaledAway.get(), farChild.get()}) sq->paints = 0;
        Canvas c;
        c.bd.draw(*root, row.m);
        EXPECT_EQ(inside->paints, row.inside);
        EXPECT_EQ(edge->paints, row.edge);
        EXPECT_EQ(scaledAway->paints, row.scaledAway);
        EXPECT_EQ(farChild->paints, 0) << "a subtree far outside is not visited";
    }
    Canvas c;
    c.paint(*root);
    EXPECT_EQ(c.rgb(0, 199), 0xFF0000u) << "what is inside is still drawn";
    EXPECT_EQ(c.rgb(155, 155), 0xFF0000u);
}

TEST(TreePainter, BitmapRoundTripsThroughPng) {
    // The sides differ, so a swap of width and height would show in the width check.
    BitmapData bd(4, 3, true, 0);
    bd.setPixel32(1, 1, 0xFF336699);
    bd.setPixel32(2, 1, 0x80FF0000);
    const std::string png = bd.encodePng();
    auto back = BitmapData::fromPngBytes(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 4);
    EXPECT_EQ(back->getPixel32(1, 1), 0xFF336699u);
    // For the half-transparent pixel only the alpha is compared, with one step of slack; the
    // opaque one has to come back exactly.
    EXPECT_NEAR(static_cast<int>(back->getPixel32(2, 1) >> 24), 0x80, 1);
    std::string err;
    EXPECT_EQ(BitmapData::fromPngBytes("not a png", &err), nullptr);
    EXPECT_FALSE(err.empty());
}

}  // namespace
