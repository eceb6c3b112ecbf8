// The game scene's layers, its store table, its window measure and how both follow a resize,
// its start, and the scene events it hears before their reactions are in.
#include <gtest/gtest.h>

#include "app/events/ExEvent.h"
#include "app/gamescene/SceneKit.h"
#include "app/vo/Constant.h"
#include "app/vo/GameData.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/library/Domain.h"
#include "support/LogLines.h"

namespace gamescene {
namespace {

// Nothing is started in SetUp here: each test calls start() itself, because the window size and
// the drawer differ between tests.
class GameScene : public SceneTest {};

// Names come out in child order, index 0 (the bottom-most) first, so comparing the list checks the
// stacking as well as which layers exist.
std::vector<std::string> childNames(const platform::DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (const auto& child : c.children()) out.push_back(child->name());
    return out;
}

TEST_F(GameScene, TheLayersStandInOrderAndTheOverlaysAreDeafToTouches) {
    start(1920, 1080, false, true);
    EXPECT_EQ(childNames(game()), (std::vector<std::string>{"view", "storeLayer", "drawer", "dragLayer", "viewDarkLayer",
                                                           "storeDarkLayer", "effectLayer", "darkLayer"}));
    EXPECT_DOUBLE_EQ(drawer->x(), 1175);
    // The global holds the layer weakly, so it has to be locked before the comparison.
    EXPECT_EQ(app::vo::GameData::dragLayer.lock(), game().dragLayer());
    // Both overlays lie above the view and the drag layer; if they took touches, the objects
    // underneath could not be pressed.
    for (const auto& overlay : {game().viewDarkLayer(), game().storeDarkLayer()}) {
        EXPECT_FALSE(overlay->mouseEnabled());
        EXPECT_FALSE(overlay->mouseChildren());
    }
    EXPECT_FALSE(game().darkLayer()->visible());
    // The park starts at its left end, its night overlay with it.
    ASSERT_TRUE(game().outdoorFloor());
    EXPECT_EQ(game().outdoorFloor()->parent(), game().view().get());
    EXPECT_DOUBLE_EQ(parkX(), 0);
    EXPECT_EQ(game().viewDarkLayer()->numChildren(), 1);
    EXPECT_EQ(app::vo::GameData::floor, 0);
    EXPECT_EQ(game().currentFloor(), game().outdoorFloor().get());
    EXPECT_EQ(game().storeName(), "");
    EXPECT_FALSE(game().curStore());
}

TEST_F(GameScene, WithoutADrawerTheSceneRunsWithItsOtherLayers) {
    start();
    EXPECT_FALSE(game().personPanel());
    // One fewer than the eight layers with a drawer, and the drag layer moves down from index 3 to
    // 2, so code must not rely on fixed child indices.
    EXPECT_EQ(game().numChildren(), 7);
    EXPECT_EQ(game().getChildIndex(game().dragLayer().get()), 2);
}

TEST_F(GameScene, ItScalesToTheWindowHeightAndMeasuresTheWindowInSceneUnits) {
    struct Row {
        int w, h;
        double scale, width;
    };
    // The scale is height / 1080 and the width is pixels / scale: 1280x720 gives 1280 / (2/3) =
    // 1920, and 2400x2160 gives 2400 / 2 = 1200.
    const Row rows[] = {{1920, 1080, 1, 1920}, {1280, 720, 2.0 / 3, 1920}, {2560, 1080, 1, 2560}, {1440, 1080, 1, 1440},
                        {2400, 1080 * 2, 2, 1200}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
        start(r.w, r.h);
        EXPECT_DOUBLE_EQ(game().scaleX(), r.scale);
        EXPECT_DOUBLE_EQ(game().scaleY(), r.scale);
        EXPECT_DOUBLE_EQ(game().screenWidth(), r.width);
        // 20749 is the park's scrollable width, so at 1920 the leftmost x is -18829, where the
        // park's right end meets the window's right edge.
        EXPECT_DOUBLE_EQ(game().minX(), r.width - 20749);
        EXPECT_DOUBLE_EQ(game().maxX(), 0);
        const auto cover = game().darkLayer()->getBounds(game().darkLayer().get());
        EXPECT_EQ(cover, (Rect{0, 0, r.width, 1080}));
        // Each row builds a new scene, so the old one is taken down by hand. gtest calls TearDown
        // once more after the last row, so it has to bear running twice in a row.
        TearDown();
    }
}

TEST_F(GameScene, TheStoreTableHoldsTheFiveVenuesWithTheirEntryXForTheWindow) {
    start();
    struct Row {
        const char* key;
        const char* def;
        const char* darkDef;
        double entrance, width;
        const char* name;
    };
    const Row rows[] = {
        {"canting", "CanTingStore", "CanTingDark", 2575, 5303, "餐厅"},
        {"guiwu", "GuiWuStore", "GuiWuDark", 1612, 5925, "鬼屋"},
        {"jinianpin", "JiNianPinStore", "JiNianPinDark", 1764, 4653, "商店"},
        {"maxituan", "MaXiTuanStore", "MaXiTuanDark", 3077, 4757, "马戏团"},
        {"youleshi", "YouLeShiStore", "YouLeShiDark", 3000, 5307, "游戏"},
    };
    ASSERT_EQ(game().storeInfos().size(), 5u);
    for (const Row& r : rows) {
        const auto* row = game().storeInfo(r.key);
        ASSERT_TRUE(row) << r.key;
        EXPECT_EQ(row->defName, r.def);
        EXPECT_EQ(row->darkDefName, r.darkDef);
        EXPECT_DOUBLE_EQ(row->entranceX, r.entrance);
        EXPECT_DOUBLE_EQ(row->width, r.width);
        EXPECT_EQ(row->name, r.name);
        // Half the window minus the entrance: canting gets 960 - 2575 = -1615, which lies between
        // its minX of 1920 - 5303 = -3383 and 0.
        EXPECT_DOUBLE_EQ(row->x, 960 - r.entrance) << "the entrance in the middle, unclamped";
        EXPECT_DOUBLE_EQ(row->minX, 1920 - r.width);
        EXPECT_DOUBLE_EQ(row->maxX, 0);
        // The table only describes the venues at first; the scene and its overlay stay null until
        // createStore makes them through `def` and `darkDef`.
        EXPECT_FALSE(row->view);
        EXPECT_FALSE(row->dark);
        EXPECT_TRUE(row->def) << "each row makes its scene from the library";
        EXPECT_TRUE(row->darkDef);
    }
    EXPECT_FALSE(game().storeInfo("")) << "the outdoor park has no row";
    // Without a row or a scene maker nothing is shown.
    EXPECT_FALSE(game().createStore("nosuch"));
    // The row still exists but can no longer make its scene. The failed call must leave neither a
    // current store nor a half-built child in the store layer.
    game().storeInfo("canting")->def = nullptr;
    EXPECT_FALSE(game().createStore("canting"));
    EXPECT_FALSE(game().curStore());
    EXPECT_EQ(game().storeLayer()->numChildren(), 0);
}

TEST_F(GameScene, AVenueIsBuiltOnceAndShownAtItsEntryWithItsOverlay) {
    start();
    auto* row = game().storeInfo("maxituan");
    int built = 0;
    row->def = [&built]() -> std::shared_ptr<app::ui::base::Store> {
        ++built;
        // Has to be set before the create call, since the new venue takes its width from this
        // static.
        Venue::nextWidth = 4757;
        return platform::library::create<Venue>("gametest.Venue");
    };
    row->darkDef = [] { return platform::make<platform::Sprite>(); };
    ASSERT_TRUE(game().createStore("maxituan"));
    auto venue = std::dynamic_pointer_cast<Venue>(game().curStore());
    ASSERT_TRUE(venue);
    EXPECT_EQ(game().storeName(), "maxituan");
    EXPECT_EQ(venue->parent(), game().storeLayer().get());
    EXPECT_EQ(row->dark->parent(), game().storeDarkLayer().get());
    EXPECT_DOUBLE_EQ(venue->x(), 960 - 3077);
    EXPECT_DOUBLE_EQ(row->dark->x(), 960 - 3077);
    EXPECT_EQ(venue->updates, 1);
    EXPECT_EQ(game().currentFloor(), venue.get());
    // -2117 + 500 = -1617 is inside the venue's range of -2837 to 0, so no bound cuts this move
    // short.
    game().moveFloors(500);
    EXPECT_DOUBLE_EQ(row->dark->x(), venue->x()) << "the overlay moves with its venue";
    // Takes the venue off the stage as if it had been left. The second createStore must put the
    // same object back and reset its x without calling `def` again.
    venue->removeFromParent();
    ASSERT_TRUE(game().createStore("maxituan"));
    EXPECT_EQ(built, 1);
    EXPECT_EQ(game().curStore(), venue);
    EXPECT_DOUBLE_EQ(venue->x(), 960 - 3077) << "every entry starts at the entrance";
}

TEST_F(GameScene, WidthBoundsAndCoverFollowAWindowResize) {
    start();
    // A step far larger than the park is clamped to minX, which is a simple way to reach the right
    // end.
    game().moveFloors(-1e6);
    EXPECT_DOUBLE_EQ(parkX(), 1920 - 20749);
    // Wider: the bounds follow and the scene is kept inside them at once, so no blank strip
    // shows past the pictures' right end.
    resize(2560, 1080);
    EXPECT_DOUBLE_EQ(game().screenWidth(), 2560);
    EXPECT_DOUBLE_EQ(game().minX(), 2560 - 20749);
    // minX rises from -18829 to -18189, so the old x falls outside the range and the park is
    // pushed right by 640 during the resize itself, without a move.
    EXPECT_DOUBLE_EQ(parkX(), 2560 - 20749);
    EXPECT_EQ(game().darkLayer()->getBounds(game().darkLayer().get()), (Rect{0, 0, 2560, 1080}));
    EXPECT_DOUBLE_EQ(game().storeInfo("canting")->minX, 2560 - 5303);
    EXPECT_DOUBLE_EQ(game().storeInfo("canting")->x, 1280 - 2575);
    // The pictures end at 20769, 20 units past the scrollable width. With the park at -18189 that
    // is 2580 in the window, enough to cover 2560.
    const double right = game().outdoorFloor()->localToGlobal({20769, 0}).x;
    EXPECT_GE(right, 2560) << "the pictures reach the window's right edge";
    const auto attached = park().attachedTiles();
    ASSERT_FALSE(attached.empty());
    // The park keeps the ten tiles cut for the 1920 window it started with; a new cut for 2560
    // would give seven, with 6 as the last index.
    EXPECT_EQ(attached.back(), 9) << "the last tile shows at the right end";
    // Narrower: the scene stays where it is, now inside the wider range.
    resize(1440, 1080);
    EXPECT_DOUBLE_EQ(game().screenWidth(), 1440);
    EXPECT_DOUBLE_EQ(game().minX(), 1440 - 20749);
    // minX is now -19309, so -18189 is still a valid position and nothing has to move.
    EXPECT_DOUBLE_EQ(parkX(), 2560 - 20749);
    game().moveFloors(-1e6);
    EXPECT_DOUBLE_EQ(parkX(), 1440 - 20749);
    // Taller at the same width: a new scale, fewer scene units across.
    resize(1440, 1440);
    EXPECT_DOUBLE_EQ(game().scaleX(), 1440.0 / 1080);
    // 1440 / (1440 / 1080) = 1080: the same pixels across show fewer units because the scale grew
    // with the height.
    EXPECT_DOUBLE_EQ(game().screenWidth(), 1080);
    EXPECT_DOUBLE_EQ(game().minX(), 1080 - 20749);
}

TEST_F(GameScene, StartingPlaysTheGameMusic) {
    start();
    auto recorder = std::make_shared<platform::audio::SoundRecorder>();
    // Installed after start(), so the recorder hears only what is played from here on, beginning
    // with onStart.
    platform::audio::Mixer::instance().setRecorder(recorder);
    game().onStart({});
    EXPECT_EQ(game().getState(), app::vo::Constant::STATE_STARTED);
    const auto ids = recorder->playedIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.back(), "BG_GAME");
}

TEST_F(GameScene, DestroyKeepsTheSceneAndItsRunningDrags) {
    start();
    game().moveFloors(-700);
    // With the park at -700, a toy at park x 1300 stands at 600 in the window, which is where the
    // press lands.
    auto t = place(toy(), 1300, 700);
    hs->press(testsupport::HeadlessStage::kMouse, 600, 650);
    ASSERT_EQ(game().drags().size(), 1u);
    game().destroy();
    EXPECT_EQ(game().drags().size(), 1u);
    EXPECT_EQ(t->parent(), game().dragLayer().get());
    EXPECT_DOUBLE_EQ(parkX(), -700);
    hs->move(testsupport::HeadlessStage::kMouse, 800, 650);
    // The drag layer does not scroll with the park, so the toy's x there is the pointer's x, with
    // no 700 to add.
    EXPECT_DOUBLE_EQ(t->x(), 800) << "the drag goes on";
    hs->release(testsupport::HeadlessStage::kMouse, 800, 650);
    EXPECT_EQ(t->parent(), park().groundLayer().get());
}

TEST_F(GameScene, SceneEventsWithoutTheirDataChangeNothing) {
    start();
    testsupport::LogLines log;
    auto t = place(toy(), 600, 700);
    // Each event carries a bare 42 instead of the data its handler looks for, and is sent from a
    // toy in the park, so it has to travel up to the scene to be heard.
    for (const char* name : {"PersonInDoor", "PlayAnimation", "Lamp", "ShowEgg", "ShowSmoke", "BalloonBombed"}) {
        app::events::ExEvent e(name, 42, true);
        t->dispatchEvent(e);
    }
    EXPECT_FALSE(game().curStore());
    EXPECT_FALSE(game().isEnterStoreStarted());
    EXPECT_EQ(game().effectLayer()->numChildren(), 0);
    EXPECT_FALSE(game().darkLayer()->visible());
    // The log lines prove that these two events reached their handlers; an unchanged scene alone
    // would also pass if nobody listened.
    EXPECT_TRUE(log.has("PersonInDoor without a character"));
    EXPECT_TRUE(log.has("BalloonBombed without its data"));
}

}  // namespace
}  // namespace gamescene
