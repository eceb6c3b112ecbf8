// The treasure map, the wall picture of the group photo and the group-photo show.
#include "app/rewards/RewardsKit.h"
#include "app/ui/caidan/DaHeZhao.h"
#include "app/ui/caidan/HeZhao.h"
#include "app/ui/common/BombEffect.h"
#include "platform/display/Sprite.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace rewardstest {
namespace {

using app::ui::TreasureMap;
using app::ui::caidan::DaHeZhao;
using app::ui::caidan::HeZhao;

// A layer over the whole window that counts the presses reaching it.
class Pictures : public RewardsTest {
protected:
    // The layer is filled because it must be hit over its whole area to count presses. The
    // pictures under test become its children, so a press on one of them also reaches onLayer
    // unless the picture stops it.
    Pictures() {
        layer = platform::make<platform::Sprite>();
        layer->graphics().beginFill(0x3366FF, 1);
        layer->graphics().drawRect(0, 0, 1920, 1080);
        layer->graphics().endFill();
        layer->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &Pictures::onLayer);
        hs.stage().addChild(layer);
        collection();  // loads the owned eggs, as at start-up
    }
    void onLayer(platform::Event&) { ++pressesBelow; }
    void tapMiddle() { hs.tap(testsupport::HeadlessStage::kMouse, 960, 540); }

    std::shared_ptr<platform::Sprite> layer;
    int pressesBelow = 0;
};

TEST_F(Pictures, TheMapGrowsFromItsButtonAndATouchWhileGrowingClosesIt) {
    auto button = platform::make<platform::Sprite>();
    // Starting hidden makes the closing visible to the test: the map has to show the button again.
    button->setVisible(false);  // it hid itself when pressed
    TreasureMap::setButton(button);
    auto map = TreasureMap::getInstance();
    layer->addChild(map);
    map->show({200, 900});
    // The map starts at about 0.273 of its full size, at the point given to show().
    EXPECT_NEAR(map->scaleX(), 363.0 / 1329.0, 1e-9);
    EXPECT_DOUBLE_EQ(map->x(), 200);
    hs.advance(150);
    EXPECT_GT(map->scaleX(), 363.0 / 1329.0);
    EXPECT_LT(map->scaleX(), 1);
    // The map's own x and y serve as window coordinates because its parent, the layer, sits
    // unmoved and unscaled on the stage.
    hs.tap(testsupport::HeadlessStage::kMouse, map->x(), map->y());  // on the map where it is now
    EXPECT_EQ(map->parent(), nullptr);
    EXPECT_TRUE(button->visible());
    EXPECT_EQ(pressesBelow, 0) << "the touch goes no further";
    // 600 ms is enough for the whole growth, as the next test shows, so a tween still running
    // would have had its full time to act.
    hs.advance(600);
    EXPECT_EQ(map->parent(), nullptr) << "its tween stopped";
}

TEST_F(Pictures, TheMapReachesTheMiddleAndHideClosesItOnlyWhenOpen) {
    auto button = platform::make<platform::Sprite>();
    TreasureMap::setButton(button);
    auto map = TreasureMap::getInstance();
    map->show({200, 900});  // no parent yet: nothing
    EXPECT_EQ(map->parent(), nullptr);
    layer->addChild(map);
    button->setVisible(false);
    map->show({200, 900});
    hs.advance(600);
    EXPECT_DOUBLE_EQ(map->scaleX(), 1);
    EXPECT_DOUBLE_EQ(map->x(), 960);
    EXPECT_DOUBLE_EQ(map->y(), 540);
    map->hide();
    EXPECT_EQ(map->parent(), nullptr);
    EXPECT_TRUE(button->visible());
    // Hidden once more so that a second hide() that did its work again would show up as a visible
    // button.
    button->setVisible(false);
    map->hide();  // closed already: nothing changes
    EXPECT_FALSE(button->visible());
}

TEST_F(Pictures, AWallPictureShowsThePhotoOnceTheEggIsFound) {
    auto first = platform::library::create<HeZhao>("HeZhao");
    auto before = platform::library::create<HeZhao>("HeZhao");
    ASSERT_TRUE(first && before);
    EXPECT_EQ(before->currentFrame(), HeZhao::FRAME_EMPTY);
    EXPECT_EQ(HeZhao::instance(), before) << "the last one built";
    CaiDanController::getInstance().check(CaiDanController::CAI_DAN_BIG_PHOTO);
    // The egg changes only the picture that instance() returns, the last one built. The earlier
    // one keeps its empty frame, and one built afterwards picks the photo when it is made.
    EXPECT_EQ(before->currentFrame(), HeZhao::FRAME_PHOTO);
    EXPECT_EQ(first->currentFrame(), HeZhao::FRAME_EMPTY);
    auto after = platform::library::create<HeZhao>("HeZhao");
    EXPECT_EQ(after->currentFrame(), HeZhao::FRAME_PHOTO);
}

TEST_F(Pictures, AWallPictureOfALaterRunShowsThePhotoAtOnce) {
    // The fixture has already made a collection from an empty folder. It must be dropped before
    // the record is written, or collection() would hand back that one and the file would not be
    // read.
    testsupport::resetAppSingletons();
    writeRecord(R"({"version": "1.1", "rewards": [], "eggs": [1]})");
    collection();
    auto picture = platform::library::create<HeZhao>("HeZhao");
    EXPECT_EQ(picture->currentFrame(), HeZhao::FRAME_PHOTO);
}

TEST_F(Pictures, TheGroupPhotoStaysUntilATouchAfterItsLastFrame) {
    auto photo = platform::library::create<DaHeZhao>("DaHeZhao");
    ASSERT_TRUE(photo);
    photo->setPosition(960, 540);
    layer->addChild(photo);
    photo->play();
    hs.advance(1000);
    tapMiddle();
    EXPECT_EQ(photo->parent(), layer.get()) << "a touch during the show leaves it playing";
    EXPECT_TRUE(photo->isPlaying());
    EXPECT_EQ(pressesBelow, 1) << "and goes on to the scene";
    // Together with the first 1000 ms this gives the show at least 3500 ms to reach its last
    // frame.
    hs.advance(2500);
    EXPECT_TRUE(photo->ended());
    EXPECT_EQ(photo->currentFrame(), photo->totalFrames());
    hs.advance(1000);
    EXPECT_EQ(photo->currentFrame(), photo->totalFrames()) << "its last frame stays";
    // Press and release are separate here to show that the press alone removes the photo. That
    // press also goes on to the layer, which brings the count from 1 to 2.
    hs.press(testsupport::HeadlessStage::kMouse, 5, 5);  // anywhere in the window
    EXPECT_EQ(photo->parent(), nullptr);
    EXPECT_EQ(pressesBelow, 2);
    hs.release(testsupport::HeadlessStage::kMouse, 5, 5);
}

TEST_F(Pictures, ABurstShowsItsColourAndTakesItselfAway) {
    auto burst = app::ui::common::BombEffect::create(3);
    ASSERT_TRUE(burst);
    layer->addChild(burst);
    // One frame is run before the pieces are examined, and six more follow below, so the burst
    // must be gone after seven.
    hs.frames(1);
    bool coloured = false;
    for (int i = 0; i < burst->numChildren(); ++i) {
        auto piece = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(burst->getChildAt(i));
        // Pieces that are not containers, or that have no MovieClip named colour, are passed over.
        // Among the rest the last one decides the result, since each overwrites coloured.
        auto colour = piece ? std::dynamic_pointer_cast<platform::MovieClip>(piece->getChildByName("colour")) : nullptr;
        if (colour) coloured = colour->currentFrame() == 3;
    }
    EXPECT_TRUE(coloured);
    hs.frames(6);
    // The test's own pointer keeps the burst alive after its removal, so its parent can still be
    // asked for.
    EXPECT_EQ(burst->parent(), nullptr);
}

}  // namespace
}  // namespace rewardstest
