// The outdoor floor and the venue floor base: the park cut into background tiles of 1.2
// window widths that are attached only near the window (and released away from it), its
// ground layer that takes no drops, its scroll rectangle; a venue's scroll rectangle from
// the width its class sets in its data hook.
#include <gtest/gtest.h>

#include "app/gamescene/SceneKit.h"
#include "app/vo/DayNightListener.h"
#include "app/vo/GameData.h"
#include "platform/display/Bitmap.h"
#include "platform/library/Domain.h"

namespace gamescene {
namespace {

using app::ui::YouLeChang;

TEST(ParkTiles, TheParkIsCutIntoStepsOfOnePointTwoWindowsEachDrawnTwentyWider) {
    struct Row {
        double window;
        size_t tiles;
        double step;
        double lastCovers;
    };
    const Row rows[] = {
        {1440, 13, 1728, 13},   // 12 x 1728 = 20736
        {1920, 10, 2304, 13},   // 9 x 2304 = 20736
        {2560, 7, 3072, 2317},  // 6 x 3072 = 18432
        {1000, 18, 1200, 349},  // 17 x 1200 = 20400
    };
    for (const Row& r : rows) {
        const auto tiles = YouLeChang::cut(r.window);
        ASSERT_EQ(tiles.size(), r.tiles) << r.window;
        double x = 0;
        for (size_t i = 0; i + 1 < tiles.size(); ++i) {
            EXPECT_DOUBLE_EQ(tiles[i].x, x) << r.window << " tile " << i;
            EXPECT_DOUBLE_EQ(tiles[i].width, r.step + 20) << r.window << " tile " << i;
            x += r.step;
        }
        EXPECT_DOUBLE_EQ(tiles.back().x, x) << r.window;
        EXPECT_DOUBLE_EQ(tiles.back().width, r.lastCovers + 20) << r.window;
        EXPECT_DOUBLE_EQ(tiles.back().x + tiles.back().width, 20769) << "the pictures end at 20769";
    }
    EXPECT_DOUBLE_EQ(YouLeChang::cut(1921)[0].width, 2305 + 20) << "1.2 x 1921 = 2305.2, rounded";
    EXPECT_TRUE(YouLeChang::cut(0).empty());
}

class ParkFloor : public SceneTest {};

TEST_F(ParkFloor, TheParkIsTiledForTheWindowItFirstMeetsInFloorUnits) {
    struct Row {
        int w, h;
        size_t tiles;
        double step;
    };
    // The window's width in floor units: pixels / (height / 1080).
    const Row rows[] = {{1440, 1080, 13, 1728}, {1920, 1080, 10, 2304}, {2560, 1080, 7, 3072}, {2560, 1440, 10, 2304}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
        start(r.w, r.h);
        ASSERT_TRUE(scene->outdoorFloor());
        const auto& tiles = park().tiles();
        ASSERT_EQ(tiles.size(), r.tiles);
        EXPECT_DOUBLE_EQ(tiles[0].width, r.step + 20);
        EXPECT_EQ(park().attachedTiles(), std::vector<int>{0}) << "only the first tile at the left end";
        for (size_t i = 1; i < tiles.size(); ++i) EXPECT_FALSE(tiles[i].view) << "tile " << i << " is not drawn yet";
        EXPECT_FALSE(park().getChildByName("dayView"));
        EXPECT_FALSE(park().getChildByName("nightView"));
        EXPECT_EQ(park().getChildAt(0), park().backgroundLayer()) << "the tiles are the floor's bottom-most child";
        TearDown();
    }
}

TEST_F(ParkFloor, TilesAreAttachedNearTheWindowAfterEveryMoveAndReleasedAwayFromIt) {
    start();
    struct Row {
        double moveBy;
        double x;  // the park's x after the move
        std::vector<int> attached;
    };
    // Window 1920 wide, tiles every 2304, 2324 wide: attached when x > L - 2324 and x < R + 20.
    const Row rows[] = {
        {-364, -364, {0}},            // R = 2284: tile 1 (x 2304) is not left of R + 20
        {-1, -365, {0, 1}},           // R = 2285: it is
        {-1958, -2323, {0, 1}},       // L = 2323: tile 0 (to 2324) still reaches into the window
        {-1, -2324, {1}},             // L = 2324: tile 0 goes
        {-676, -3000, {1, 2}},        // L = 3000, R = 4920: tile 2 (x 4608) is left of R + 20
        {-1e6, -18829, {8, 9}},       // the right end: L = 18829, R = 20749
        {1e6, 0, {0}},
    };
    for (const Row& r : rows) {
        game().moveFloors(r.moveBy);
        EXPECT_DOUBLE_EQ(parkX(), r.x) << r.moveBy;
        EXPECT_DOUBLE_EQ(park().x(), r.x) << r.moveBy;
        const auto attached = park().attachedTiles();
        EXPECT_EQ(attached, r.attached) << "at x " << r.x;
        for (size_t i = 0; i < park().tiles().size(); ++i) {
            const bool on = std::find(attached.begin(), attached.end(), static_cast<int>(i)) != attached.end();
            EXPECT_EQ(park().tiles()[i].view != nullptr, on) << "tile " << i << " at x " << r.x;
        }
    }
}

TEST_F(ParkFloor, ATileShowsThePicturesPartAtItsPlaceWithDayAndNight) {
    start();
    game().moveFloors(-2304);
    const auto& tile = park().tiles()[1];
    ASSERT_TRUE(tile.view);
    EXPECT_DOUBLE_EQ(tile.view->x(), 2304);
    ASSERT_TRUE(tile.view->dayView());
    EXPECT_FALSE(tile.view->nightView()) << "by day a tile draws no night picture";
    const Rect b = tile.view->getBounds(tile.view.get());
    EXPECT_DOUBLE_EQ(b.width, 2324);
    EXPECT_DOUBLE_EQ(b.height, 1080);
    // Night falls: the attached tiles get their night pictures, fading in.
    app::vo::DayNightListener::getInstance().change();
    ASSERT_TRUE(tile.view->nightView());
    EXPECT_DOUBLE_EQ(tile.view->nightView()->alpha(), 0);
    hs->advance(400);
    EXPECT_DOUBLE_EQ(tile.view->nightView()->alpha(), 1);
    EXPECT_EQ(tile.view->getChildIndex(tile.view->nightView().get()), 1) << "on top of the day";
    // Both pictures opaque throughout, also in the 20 units that overlap the next tile.
    for (const auto& picture : {tile.view->dayView(), tile.view->nightView()}) {
        const auto* bitmap = dynamic_cast<const platform::Bitmap*>(picture.get());
        ASSERT_TRUE(bitmap && bitmap->bitmapData());
        const auto& data = *bitmap->bitmapData();
        EXPECT_EQ(data.width(), 2324);
        EXPECT_EQ(data.height(), 1080);
        EXPECT_TRUE(bitmap->smoothing());
        int holes = 0;
        for (int y = 0; y < data.height(); y += 7) {
            for (int x = 0; x < data.width(); x += 7) holes += (data.getPixel32(x, y) >> 24) != 0xFF;
        }
        EXPECT_EQ(holes, 0);
    }
    std::string error;
    ASSERT_TRUE(hs->screenshot(testing::TempDir() + "park-tile.png", &error)) << error;

    // A tile first attached at night has both at once.
    game().moveFloors(-2304 * 3);
    const auto& later = park().tiles()[4];
    ASSERT_TRUE(later.view);
    ASSERT_TRUE(later.view->nightView());
    EXPECT_DOUBLE_EQ(later.view->nightView()->alpha(), 1);
}

TEST_F(ParkFloor, ObjectsLaidOnTheGroundGoIntoTheGroundLayerAndTakeNoDrops) {
    start();
    auto layer = park().objects();
    ASSERT_TRUE(layer);
    const auto ground = park().groundLayer();
    ASSERT_TRUE(ground);
    EXPECT_NE(ground, layer);
    EXPECT_EQ(ground->parent(), layer.get());
    EXPECT_EQ(layer->getChildIndex(ground.get()), layer->numChildren() - 2) << "directly below the topmost child";
    const auto scroll = park().scrollRect();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(*scroll, (Rect{0, 0, 20799, 1090}));
    EXPECT_DOUBLE_EQ(park().rightBound(), 20799);

    hideTicketBooth();
    // A catcher laid on the ground is not asked to take what is dropped on it.
    auto catcher = platform::library::create<Catcher>("gametest.Catcher");
    catcher->zone = {-500, -500, 1000, 1000};
    catcher->setPosition(800, 900);
    ground->addChild(catcher);
    auto t = place(toy(), 800, 400);
    app::vo::TouchedPointItem item;
    item.view = t;
    park().handleDrop(item);
    EXPECT_TRUE(catcher->taken.empty());
    EXPECT_EQ(t->parent(), ground.get());
    // Far right, it stays inside the scroll rectangle.
    auto far = place(toy(), 25000, 400);
    item.view = far;
    park().handleDrop(item);
    EXPECT_LE(far->getValidRect(*ground).right(), 20799);
}

TEST_F(ParkFloor, AVenueFloorScrollsOverTheWidthItsClassSets) {
    start();
    for (double width : {5303.0, 4653.0}) {
        Venue::nextWidth = width;
        auto venue = platform::library::create<Venue>("gametest.Venue");
        ASSERT_TRUE(venue);
        ASSERT_TRUE(venue->scrollRect());
        EXPECT_EQ(*venue->scrollRect(), (Rect{0, 0, width, 1090}));
        EXPECT_DOUBLE_EQ(venue->width(), width);
        EXPECT_EQ(venue->groundLayer(), venue->objects()) << "in a venue the ground is the object layer";
        // In a venue a handler on the ground does take drops.
        auto catcher = platform::library::create<Catcher>("gametest.Catcher");
        catcher->zone = {-500, -500, 1000, 1000};
        catcher->setPosition(800, 900);
        venue->objects()->addChild(catcher);
        hs->stage().addChild(venue);
        auto t = toy();
        t->setPosition(800, 700);
        venue->objects()->addChild(t);
        app::vo::TouchedPointItem item;
        item.view = t;
        venue->handleDrop(item);
        EXPECT_EQ(catcher->taken.size(), 1u);
        venue->removeFromParent();
    }
}

}  // namespace
}  // namespace gamescene
