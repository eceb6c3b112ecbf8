// The five venue scenes: their widths and scroll rectangles from the data step, the named
// children the game scene and later objects rely on, the ground placements the no-go tables
// give, the game room's background slices, and the burst and smoke effects.
#include <cmath>

#include "app/ui/base/BalloonBomb.h"
#include "app/ui/base/SliceStrip.h"
#include "app/ui/stores/StoreMakers.h"
#include "app/ui/stores/VenueStores.h"
#include "app/ui/stores/YouLeShiStore.h"
#include "app/venues/VenueKit.h"
#include "app/vo/StoreInfo.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/library/MovieClip.h"

namespace venues {
namespace {

using app::ui::base::SliceStrip;
using app::ui::base::Store;
using app::ui::stores::YouLeShiStore;

class Scenes : public VenueTest {};

// Compares each scene as the library makes it, without putting it on the stage, against one row of
// expected values.
TEST_F(Scenes, EachSceneIsBuiltWithItsWidthGroundDataAndNamedChildren) {
    start();
    struct Row {
        const char* symbol;
        // The registry key of the class the symbol must be built as.
        const char* key;
        double width;
        // How many no-go areas the scene must carry; a lost or doubled table row shows up here.
        size_t areas;
        std::vector<const char*> siblings;  // named children beside containerView
        std::vector<const char*> objects;   // named children of containerView
    };
    const Row rows[] = {
        {"CanTingStore", "ui.stores.CanTingStore", 5303, 14, {"dinosaur", "lamp1", "lamp2"},
         {"tp1", "tp2", "tp3", "tp4", "tp5", "chair1", "chair2", "chair3", "chair4", "chair5", "chair6", "guizi2", "guizi3"}},
        {"GuiWuStore", "ui.stores.GuiWuStore", 5925, 7,
         {"witress", "lamp1", "lamp2", "lamp3", "lamp4", "lamp5", "lamp6", "lamp7", "lamp8", "lamp9", "lamp10", "lamp11"}, {}},
        {"JiNianPinStore", "ui.stores.JiNianPinStore", 4653, 11, {"lamp1", "lamp2", "lamp3", "lamp4", "lamp5"},
         {"deng1", "deng2", "deng3"}},
        {"MaXiTuanStore", "ui.stores.MaXiTuanStore", 4757, 10, {"stageLight", "lamp1", "lamp2", "lamp3"}, {}},
        {"YouLeShiStore", "ui.stores.YouLeShiStore", 5307, 12, {"bg", "tiaoWuTan", "lamp4"}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.symbol);
        auto scene = platform::library::create<Store>(r.symbol);
        ASSERT_TRUE(scene) << "a Store";
        EXPECT_EQ(platform::classes::keyOf(*scene), r.key);
        EXPECT_DOUBLE_EQ(scene->width(), r.width);
        ASSERT_TRUE(scene->scrollRect());
        // The rectangle is 1090 high, ten more than the 1080 the drawing has to reach below.
        EXPECT_EQ(*scene->scrollRect(), (Rect{0, 0, r.width, 1090})) << "set from the width of the data step";
        EXPECT_EQ(scene->areas().size(), r.areas);
        EXPECT_EQ(scene->groundLines().size(), 1u);
        EXPECT_TRUE(scene->sorts());
        ASSERT_TRUE(scene->objects());
        EXPECT_EQ(scene->objects()->name(), "containerView");
        // The ground layer is containerView itself, so whatever is laid on the ground becomes a
        // sibling of the named furniture inside it.
        EXPECT_EQ(scene->groundLayer(), scene->objects());
        for (const char* name : r.siblings) EXPECT_TRUE(scene->getChildByName(name)) << name;
        for (const char* name : r.objects) EXPECT_TRUE(scene->objects()->getChildByName(name)) << name;
        // Measured in the scene's own coordinates, so the edges compare directly with 0 and the
        // row's width.
        const Rect drawn = scene->getBounds(scene.get());
        EXPECT_LE(drawn.left(), 0);
        EXPECT_GE(drawn.right(), r.width) << "the drawing covers the whole width";
        EXPECT_GE(drawn.bottom(), 1080);
    }
}

TEST_F(Scenes, TheStoreTableMakesEachVenueAndItsOverlay) {
    start();
    auto rows = app::vo::StoreInfo::table();
    // Fills the makers of this local copy of the table, so both are checked before they are called
    // below.
    app::ui::stores::fillMakers(rows);
    for (auto& row : rows) {
        SCOPED_TRACE(row.key);
        ASSERT_TRUE(row.def && row.darkDef);
        auto scene = row.def();
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->className(), "ui.stores." + row.defName);
        EXPECT_DOUBLE_EQ(scene->width(), row.width) << "the table's width is the scene's";
        auto dark = row.darkDef();
        ASSERT_TRUE(dark);
        EXPECT_EQ(dark->className(), "ui.stores." + row.darkDefName);
    }
}

// The worked placements: a toy dropped at a point of a venue's floor ends there.
TEST_F(Scenes, AToyDroppedOnAVenueFloorEndsWhereTheNoGoTablesAndTheGroundLinePutIt) {
    // Each drop below runs through handleDrop() and then the clock, so the expected values are
    // where the toy comes to rest and not the first push.
    start();
    struct Row {
        const char* scene;
        double width;      // the toy's width (100 high)
        // Since the toy's origin is at its foot, this is also the position it is given before the
        // drop.
        double x, foot;    // its foot's centre when dropped
        double endX, endFoot;
        const char* why;
        bool onTable = false;
    };
    // The restaurant's far-left ground line at x 20: 1280 + (778 - 1280) x 24 / 228.
    const double lineAt20 = 1280 + (778.0 - 1280) * 24 / 228;
    // The two JiNianPinStore rows meet the same pair of rectangles from different heights and end
    // 21 apart: from 800 the push up to 812 comes last, from 900 the push down to 833 does. The
    // two YouLeShiStore rows show sideways pushes, where the toy's edges count: 100 wide at x 850,
    // its left edge is at 800 and ends at 1141, which puts the centre at 1191.
    const Row rows[] = {
        {"CanTingStore", 40, 300, 500, 300, 780, "rectangle 1: bottom 770 + 10"},
        {"CanTingStore", 40, 800, 860, 800, 1053, "rows 4 and 7 push down in one pass", true},
        {"CanTingStore", 40, 20, 950, 20, lineAt20, "onto the ground line, below the stage"},
        {"MaXiTuanStore", 40, 3700, 1000, 3700, 1133, "row 5 reaches below the stage"},
        {"YouLeShiStore", 100, 850, 900, 1191, 900, "left edge 800 in row 8: out to the right, left edge 1141"},
        {"YouLeShiStore", 100, 650, 900, 387, 900, "left edge 600 overlaps row 7: out to the left, right edge 437"},
        {"JiNianPinStore", 40, 600, 800, 600, 812, "row 9 down to 833, then row 11 up to 812"},
        {"JiNianPinStore", 40, 600, 900, 600, 833, "row 11 up to 812, then row 9 down to 833"},
        {"GuiWuStore", 40, 1612, 747, 1612, 747, "the entrance is open floor"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.scene) + ": " + r.why);
        auto scene = show<Store>(r.scene);
        ASSERT_TRUE(scene);
        // The toy has no parent when it is dropped, so its parent afterwards proves that the scene
        // took it in.
        auto t = toy(r.width, 100);
        t->setPosition(r.x, r.foot);
        app::vo::TouchedPointItem item;
        item.view = t;
        // A drop there goes to the dining table's top, which takes nothing while hidden: the
        // floor's own placement is what the no-go rectangles decide.
        const auto table = r.onTable ? scene->objects()->getChildByName("desk1") : nullptr;
        if (table) table->setVisible(false);
        scene->handleDrop(item);
        // Shown again before the clock runs, so the table is hidden just for the choice made
        // inside handleDrop().
        if (table) table->setVisible(true);
        // Leaves time for the movement to end; read earlier, the position could be one on the way.
        hs->advance(4000);
        EXPECT_EQ(t->parent(), scene->objects().get()) << "laid on the ground";
        EXPECT_NEAR(t->x(), r.endX, 0.01);
        EXPECT_NEAR(t->y(), r.endFoot, 0.01);
        // Every row's scene sits at the origin of the same root, so the old one goes before the
        // next is shown.
        scene->removeFromParent();
    }
    // Let go over the first table, the same toy lies on its top where it was let go.
    auto restaurant = show<Store>("CanTingStore");
    ASSERT_TRUE(restaurant);
    auto t = toy(40, 100);
    // The same drop point as the restaurant row above that ended at 1053 with the table hidden.
    // Now the table takes the toy and the no-go rows must not move it.
    t->setPosition(800, 860);
    app::vo::TouchedPointItem item;
    item.view = t;
    restaurant->handleDrop(item);
    hs->advance(1000);
    const auto table = restaurant->objects()->getChild<platform::DisplayObjectContainer>("desk1");
    ASSERT_TRUE(table);
    EXPECT_EQ(t->parent(), table->getChildByName("container").get());
    // The toy's own y now counts from the table's container, so both heights are turned into stage
    // coordinates before they are compared.
    EXPECT_NEAR(t->localToGlobal({0, 0}).y, restaurant->objects()->localToGlobal({0, 860}).y, 0.01);
}

// The step is the window width x 1.2, rounded: 1920 gives 2304, so slices start at 0, 2304 and
// 4608. Each is 20 wider than the step and overlaps the next, which leaves no gap at a seam; the
// last takes what remains, 5420 - 4608 = 812.
TEST(VenueSlices, TheGameRoomIsCutIntoStepsOfOnePointTwoWindowsEachDrawnTwentyWider) {
    struct Row {
        double window;
        std::vector<double> xs;
        double lastWidth;
    };
    const Row rows[] = {
        {1920, {0, 2304, 4608}, 812},
        {1440, {0, 1728, 3456, 5184}, 236},
        {2340, {0, 2808}, 2612},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.window);
        const auto slices = SliceStrip::cut(r.window, YouLeShiStore::BG_WIDTH);
        ASSERT_EQ(slices.size(), r.xs.size());
        for (size_t i = 0; i < slices.size(); ++i) {
            EXPECT_DOUBLE_EQ(slices[i].x, r.xs[i]);
            // The last slice is left out, as its width is the remainder and is checked on its own
            // below.
            if (i + 1 < slices.size()) {
                EXPECT_DOUBLE_EQ(slices[i].width, std::round(r.window * 1.2) + 20);
            }
        }
        EXPECT_DOUBLE_EQ(slices.back().width, r.lastWidth);
        EXPECT_DOUBLE_EQ(slices.back().x + slices.back().width, 5420);
    }
}

TEST(VenueSlices, TheStepIsAtLeastOneUnitSoANarrowWindowStillEnds) {
    EXPECT_DOUBLE_EQ(SliceStrip::stepFor(0), 1);
    EXPECT_DOUBLE_EQ(SliceStrip::stepFor(-50), 1);
    // NaN compares false with everything, so a plain "less than 1" check would let it through as
    // the step.
    EXPECT_DOUBLE_EQ(SliceStrip::stepFor(NAN), 1);
    // 0.3 x 1.2 is 0.36, which rounds to 0 and has to be raised to 1.
    EXPECT_DOUBLE_EQ(SliceStrip::stepFor(0.3), 1);
    // With a step of 1 there is a slice at each unit from 0 to 39; a step of 0 would never reach
    // the end.
    EXPECT_EQ(SliceStrip::cut(0, 40).size(), 40u);
    EXPECT_TRUE(SliceStrip::cut(1920, 0).empty());
}

class GameRoom : public VenueTest {};

TEST_F(GameRoom, OnlyTheSlicesNearTheWindowAreAttachedAfterEachMove) {
    struct Row {
        int window;
        size_t slices;
        double sceneX;  // the scene's x after a scroll
        std::vector<int> attached;
    };
    // The window shows the scene from -sceneX to -sceneX + window. At -2000 in a 1920 window that
    // is 2000 to 3920, which meets slice 0 (to 2324) and slice 1 (from 2304) but not slice 2 (from
    // 4608). At -500 in a 2340 window it is 500 to 2840, just past the start of slice 1 at 2808.
    const Row rows[] = {
        {1920, 3, -2000, {0, 1}},
        {1920, 3, -4000, {1, 2}},
        {1440, 4, 1440 - 5307, {2, 3}},  // the right end: window 3867 to 5307
        {1440, 4, 0, {0}},
        {2340, 2, 2340 - 5307, {1}},      // window 2967 to 5307: slice 0 ends at 2828
        {2340, 2, -500, {0, 1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.window) + " at " + std::to_string(r.sceneX));
        // The slices are cut for the window's width, so each row needs a stage of its own size.
        start(r.window, 1080);
        auto room = show<YouLeShiStore>("YouLeShiStore");
        ASSERT_TRUE(room);
        EXPECT_FALSE(room->getChildByName("bg")) << "the drawing left the scene";
        // The slices' layer must be the lowest child, or the background would cover the rest of
        // the room.
        EXPECT_EQ(room->getChildAt(0), room->backgroundLayer());
        ASSERT_EQ(room->slices().slices().size(), r.slices);
        EXPECT_EQ(room->slices().attached(), std::vector<int>{0}) << "the first slice, before any update";
        room->setX(r.sceneX);
        room->update();
        EXPECT_EQ(room->slices().attached(), r.attached);
        for (size_t i = 0; i < r.slices; ++i) {
            const bool on = std::find(r.attached.begin(), r.attached.end(), static_cast<int>(i)) != r.attached.end();
            // A detached slice must let go of its display object as well as leave the stage, so
            // the pieces out of view are not kept alive.
            EXPECT_EQ(static_cast<bool>(room->slices().slices()[i].view), on) << "slice " << i << " is held only while attached";
        }
        // Called by hand so the next row starts from reset instances. The framework calls it once
        // more after the test, which it allows because it checks hs first; it also cleans up when
        // an assertion leaves the loop early.
        TearDown();
    }
}

TEST_F(GameRoom, ASliceShowsTheBackgroundAtItsPlace) {
    start();
    auto drawn = show<platform::DisplayObject>("youleshi.Bg");  // the drawing alone, for comparison
    auto room = show<YouLeShiStore>("YouLeShiStore");
    ASSERT_TRUE(room && drawn);
    // The window now shows 2400 to 4320, which lies wholly inside slice 1 (2304 to 4628).
    room->setX(-2400);
    room->update();
    const auto& slice = room->slices().slices()[1];
    ASSERT_TRUE(slice.view);
    EXPECT_DOUBLE_EQ(slice.view->x(), 2304);
    // Taken in the room's coordinates, so the room's own shift does not enter. The width is the
    // step plus the overlap, 2304 + 20, which also shows that the drawing is clipped to its slice.
    const Rect b = slice.view->getBounds(room.get());
    EXPECT_DOUBLE_EQ(b.width, 2324);
    EXPECT_DOUBLE_EQ(b.height, 1080);
}

class Effects : public VenueTest {};

TEST_F(Effects, ABurstShowsTheBalloonsColourAndReportsItsEndOnce) {
    start();
    // Made directly and not through show(), so the colour and the listener are in place before the
    // burst is on the stage and its frames run.
    auto bomb = platform::library::create<app::ui::base::BalloonBomb>("BalloonBomb");
    ASSERT_TRUE(bomb);
    bomb->colorId = 4;
    int ends = 0;
    struct Counter : platform::Trackable {
        int* n;
        void on(platform::Event&) { ++*n; }
    } counter;
    counter.n = &ends;
    bomb->addEventListener(app::ui::base::BalloonBomb::BOMB_COMPLETE, &counter, &Counter::on);
    root->addChild(bomb);
    hs->frames(2);
    // The colour sits two levels down, in a clip inside each piece, so colorId has to reach nested
    // clips and not just the burst itself.
    auto piece = std::dynamic_pointer_cast<platform::MovieClip>(bomb->getChildByName("piece0"));
    ASSERT_TRUE(piece);
    auto colour = std::dynamic_pointer_cast<platform::MovieClip>(piece->getChildByName("colour"));
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->currentFrame(), 4) << "the colour pieces follow colorId";
    // Runs ten frames past the end, so a burst that looped or reported twice would show up in the
    // count or the frame.
    hs->frames(bomb->totalFrames() + 10);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(bomb->currentFrame(), bomb->totalFrames());
    EXPECT_FALSE(bomb->isPlaying());
}

TEST_F(Effects, TheSmokePuffPlaysOnceAndItsLastFrameShowsNothing) {
    start();
    auto smoke = show<platform::MovieClip>("BombSmoke");
    ASSERT_TRUE(smoke);
    hs->frames(4);
    EXPECT_GT(smoke->getBounds(smoke.get()).width, 0);
    hs->frames(smoke->totalFrames() + 10);
    EXPECT_EQ(smoke->currentFrame(), smoke->totalFrames());
    EXPECT_FALSE(smoke->isPlaying());
    // The clip stops on its last frame and may stay on the stage, so anything still visible there
    // would hang in the air.
    for (const auto& c : smoke->children()) EXPECT_EQ(c->alpha(), 0) << "nothing shows on the last frame";
}

}  // namespace
}  // namespace venues
