// The photo corner: the camera's preview of its stretch of the floor (drawn only while its
// screen is in the window), the tap, the flash, the print through the slot, the photography
// medal at the third photo; the frames' 60 by 40 overlap and the photo they replace; the wall;
// photos gone for good in the rubbish bin; the plant letting presses through; the bench.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/engine/EngineKit.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/RubbishBin.h"
#include "app/ui/shiwai/Photo.h"
#include "app/ui/shiwai/PhotoCornerProps.h"
#include "app/ui/shiwai/PhotoFrame.h"
#include "app/ui/shiwai/UCamera.h"
#include "app/vo/Constant.h"
#include "platform/display/Sprite.h"
#include "platform/library/Domain.h"

namespace {

namespace library = platform::library;
using app::ui::RewardsCollection;
using app::ui::shiwai::Photo;
using app::ui::shiwai::PhotoFrame;
using app::ui::shiwai::PhotosWall;
using app::ui::shiwai::UCamera;
using app::vo::Constant;
using platform::Point;
using platform::Rect;

constexpr int kMouse = testsupport::HeadlessStage::kMouse;

// Fixture with a floor and a camera at (400, 600), inside the window. A test taps the camera or
// hands a photo to a handler, then moves the clock and looks at the slot, the frame or the
// preview.
class PhotoCorner : public enginekit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        floor = showFloor();
        camera = library::create<UCamera>("shiwai.UCamera");
        ASSERT_TRUE(camera);
        place(camera, 400, 600);
    }
    // Worked out at each call, so it follows the camera when a test moves it.
    Point cameraPoint() const { return camera->localToGlobal({0, -60}); }
    void tap(Point p, Point q) {
        hs.press(kMouse, p.x, p.y);
        hs.release(kMouse, q.x, q.y);
    }
    void tap() { tap(cameraPoint(), cameraPoint()); }
    // The topmost child of the slot, or null when the slot is empty or its top child is no photo.
    std::shared_ptr<Photo> slotPhoto() const {
        const auto& slot = camera->photoContainer();
        return slot->numChildren() ? std::dynamic_pointer_cast<Photo>(slot->getChildAt(slot->numChildren() - 1)) : nullptr;
    }
    std::shared_ptr<Photo> photo() {
        // An opaque picture of the preview's size, so frame and bin tests need no tap or flash to
        // get a photo.
        return Photo::of(std::make_shared<platform::BitmapData>(UCamera::PREVIEW_W, UCamera::PREVIEW_H, true, 0xFF3399FF));
    }
    static bool drop(app::ui::base::IDropHandler& h, const std::shared_ptr<platform::DisplayObject>& v) {
        app::vo::TouchedPointItem item;
        item.view = v;
        // Whichever handler answers gets the drop. The wall needs this, since it passes the search
        // on to one of its frames.
        auto found = h.findHandler(item, nullptr);
        if (!found) return false;
        found->handleDrop(item);
        return true;
    }
    std::shared_ptr<app::ui::base::BaseFloor> floor;
    std::shared_ptr<UCamera> camera;
};

TEST_F(PhotoCorner, ThePreviewShowsItsStretchOfTheFloorOnlyWhileItsScreenIsInTheWindow) {
    // A red block in the floor, 250 right of and 150 below the preview's corner.
    auto block = platform::make<platform::Sprite>();
    block->graphics().beginFill(0xFF0000);
    block->graphics().drawRect(-20, -20, 40, 40);
    block->graphics().endFill();
    // FLOOR_CORNER is in the floor's space, while the block goes into the object layer, so the
    // point is converted before use.
    const Point at = app::ui::base::convertPoint(*floor, *floor->objects(), UCamera::FLOOR_CORNER + Point{250, 150});
    block->setPosition(at.x, at.y);
    floor->objects()->addChild(block);
    floor->setScrollRect(Rect{0, 0, 20749, 1080});  // as wide as the park
    // The shift leaves the alpha byte alone; 0 there means nothing has been painted yet.
    EXPECT_EQ(camera->bmp()->getPixel32(0, 0) >> 24, 0u) << "transparent at first";
    hs.frames(1);
    EXPECT_TRUE(camera->drewLastTick());
    // A floor distance times SCALE gives the pixel. The block reaches 20 units to each side of
    // this point, so the pixel is read from its middle and not from a blended edge.
    const int px = static_cast<int>(250 * UCamera::SCALE), py = static_cast<int>(150 * UCamera::SCALE);
    EXPECT_EQ(camera->bmp()->getPixel32(px, py), 0xFFFF0000u);
    EXPECT_EQ(camera->preview()->x(), UCamera::PREVIEW_AT.x);
    EXPECT_EQ(camera->preview()->y(), UCamera::PREVIEW_AT.y);

    // Moved: the old picture stays until drawn over, and the block shows at its new place.
    block->setX(block->x() + 100);
    hs.frames(1);
    // 250 + 100 = 350 floor units from the corner; the height is unchanged.
    EXPECT_EQ(camera->bmp()->getPixel32(static_cast<int>(350 * UCamera::SCALE), py), 0xFFFF0000u);

    camera->setX(5000);  // out of the window
    hs.frames(1);
    EXPECT_FALSE(camera->drewLastTick());
    // Back inside the window before it leaves the stage, so the missing stage is the only reason
    // left for not drawing.
    camera->setX(400);
    camera->removeFromParent();  // off the stage, as inside a venue
    hs.frames(1);
    EXPECT_FALSE(camera->drewLastTick());
    place(camera, 400, 600);
    hs.frames(1);
    EXPECT_TRUE(camera->drewLastTick());
}

// Over an opaque floor the preview is painted again only when something in its stretch
// has changed, and it is then the picture a fresh painting gives.
TEST_F(PhotoCorner, ThePreviewIsPaintedAgainOnlyWhenItsStretchChanges) {
    // Makes a square with its top-left corner at a point of the floor's space, but doesn't add it:
    // its position is already converted for the object layer.
    const auto box = [&](uint32_t colour, Point floorAt, double size) {
        auto s = platform::make<platform::Sprite>();
        s->graphics().beginFill(colour);
        s->graphics().drawRect(0, 0, size, size);
        s->graphics().endFill();
        const Point at = app::ui::base::convertPoint(*floor, *floor->objects(), floorAt);
        s->setPosition(at.x, at.y);
        return s;
    };
    floor->setScrollRect(Rect{0, 0, 20749, 1080});
    // Opaque scenery below the content layer, as the park's pictures are.
    auto scenery = box(0x3366CC, UCamera::FLOOR_CORNER - Point{50, 50}, 700);
    // Overrides the position from box(), because the scenery is a direct child of the floor and
    // needs the floor's own coordinates. It starts 50 before the corner on both axes.
    scenery->setPosition(UCamera::FLOOR_CORNER.x - 50, UCamera::FLOOR_CORNER.y - 50);
    // Index 0 puts it beneath the object layer, so the boxes are painted over it.
    floor->addChildAt(scenery, 0);
    auto inside = box(0xFF0000, UCamera::FLOOR_CORNER + Point{100, 100}, 40);
    auto outside = box(0x00FF00, UCamera::FLOOR_CORNER + Point{900, 100}, 40);
    floor->objects()->addChild(inside);
    floor->objects()->addChild(outside);
    // The reference picture, painted from nothing: the corner is moved to (0, 0) and then
    // everything is scaled. Comparing with it shows a skipped repaint that should have happened.
    const auto fresh = [&] {
        auto bd = std::make_shared<platform::BitmapData>(UCamera::PREVIEW_W, UCamera::PREVIEW_H, true, 0x00FFFFFF);
        bd->draw(*floor, platform::Matrix::scaling(UCamera::SCALE, UCamera::SCALE) *
                             platform::Matrix::translation(-UCamera::FLOOR_CORNER.x, -UCamera::FLOOR_CORNER.y));
        return bd;
    };
    const auto samePicture = [&] {
        const auto want = fresh();
        // Compares pixel by pixel over the preview's full size, so one wrong pixel fails.
        return std::equal(want->pixels(), want->pixels() + UCamera::PREVIEW_W * UCamera::PREVIEW_H,
                          camera->bmp()->pixels());
    };
    hs.frames(1);
    ASSERT_TRUE(camera->repaintedLastTick());
    EXPECT_TRUE(samePicture());
    // The steps build on each other and their order matters. The inside box moves from 100 to 160,
    // for example, and the outside one then comes in 100 to its right. The steps that change
    // nothing show that a repaint isn't followed by another.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool repaints;
    } steps[] = {
        {"nothing", [] {}, false},
        {"something outside the stretch moves", [&] { outside->setY(outside->y() + 30); }, false},
        {"something inside moves", [&] { inside->setX(inside->x() + 60); }, true},
        {"and stays", [] {}, false},
        {"the outside one comes in", [&] { outside->setX(inside->x() + 100); }, true},
        {"one is drawn again in another colour",
         [&] {
             // Same place and same size, so the change can be noticed only through the drawing
             // itself.
             inside->graphics().clear();
             inside->graphics().beginFill(0xFFFF00);
             inside->graphics().drawRect(0, 0, 40, 40);
             inside->graphics().endFill();
         },
         true},
        {"one is hidden", [&] { outside->setVisible(false); }, true},
        {"one fades", [&] { inside->setAlpha(0.5); }, true},
        {"a new one inside", [&] { floor->objects()->addChild(box(0xFFFFFF, UCamera::FLOOR_CORNER + Point{300, 200}, 30)); }, true},
        {"the scenery is drawn again",
         [&] {
             // The scenery is redrawn at its old size; a stored picture of it must not survive
             // this.
             scenery->graphics().clear();
             scenery->graphics().beginFill(0x66CC33);
             scenery->graphics().drawRect(0, 0, 700, 700);
             scenery->graphics().endFill();
         },
         true},
        {"one moves over the kept scenery", [&] { inside->setY(inside->y() + 20); }, true},
        {"and then nothing", [] {}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        hs.frames(1);
        // Two different flags: this one is true whenever the preview is current, even if nothing
        // had to be painted, and the next tells whether painting took place.
        EXPECT_TRUE(camera->drewLastTick()) << "up to date";
        EXPECT_EQ(camera->repaintedLastTick(), step.repaints);
        EXPECT_TRUE(samePicture());
    }
}

// The flash brightens until about 300 ms and is over by 700 ms. Then the photo appears in the slot
// and slides out, and by 1250 ms it can be touched. Other tests wait 1300 ms to have the whole run
// behind them.
TEST_F(PhotoCorner, ATapFlashesAndPrintsAPhotoOfThePreview) {
    hs.frames(1);
    tap();
    EXPECT_TRUE(camera->isCapturing());
    EXPECT_TRUE(camera->light()->visible());
    EXPECT_EQ(played().back(), "FX_CAMERA");
    hs.advance(300);
    EXPECT_NEAR(camera->light()->alpha(), 1, 0.05);
    // Copies the picture itself, not the pointer, so the print can be compared with what the
    // preview showed during the flash.
    const auto picture = *camera->bmp();
    hs.advance(400);
    EXPECT_FALSE(camera->isCapturing());
    EXPECT_FALSE(camera->light()->visible());
    auto p = slotPhoto();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->type, Constant::TYPE_PHOTO);
    EXPECT_NE(p->bmp(), camera->bmp()) << "a copy";
    EXPECT_EQ(p->bmp()->getPixel32(60, 40), picture.getPixel32(60, 40));
    EXPECT_EQ((Point{p->x(), p->y()}), UCamera::PHOTO_AT);
    const auto& slot = camera->photoContainer();
    EXPECT_EQ((Point{slot->x(), slot->y()}), UCamera::SLOT_AT);
    // The slot's window opens from its left edge, the photo's right edge first.
    ASSERT_TRUE(slot->scrollRect());
    // The window's x starts high and runs down to 0, where the full 154 by 104 is open.
    EXPECT_GT(slot->scrollRect()->x, 100);
    // The photo can't be taken out while it is still coming through the slot.
    EXPECT_FALSE(slot->mouseChildren()) << "printing";
    hs.advance(550);
    EXPECT_EQ(*slot->scrollRect(), (Rect{0, 0, 154, 104}));
    EXPECT_TRUE(slot->mouseChildren());
    EXPECT_EQ(camera->photoCount(), 1);
}

// The release must be less than 30 from the press: 29 still takes a photo and exactly 30 doesn't.
TEST_F(PhotoCorner, TheTapTable) {
    const Point c = cameraPoint();
    struct Row {
        const char* what;
        Point release;
        bool photo;
    } rows[] = {{"in place", c, true},
                {"29 away", c + Point{29, 0}, true},
                {"30 away", c + Point{0, 30}, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const int before = camera->photoCount();
        tap(c, row.release);
        hs.advance(1300);
        // The count runs on over the rows, so the difference is compared.
        EXPECT_EQ(camera->photoCount() - before, row.photo ? 1 : 0);
    }
    // A release with no press recorded on the camera.
    const int before = camera->photoCount();
    // Pressed far from the camera and released on it; the release alone must not take a photo.
    hs.press(kMouse, 1500, 200);
    hs.release(kMouse, c.x, c.y);
    hs.advance(1300);
    EXPECT_EQ(camera->photoCount(), before);
}

TEST_F(PhotoCorner, TwoTapsInOneFlashGiveOnePhoto) {
    tap();
    // 200 ms is well inside the flash, so the second tap has to be ignored, not queued for later.
    hs.advance(200);
    tap();
    hs.advance(1300);
    EXPECT_EQ(camera->photoCount(), 1);
    EXPECT_EQ(camera->photoContainer()->numChildren(), 1);
}

TEST_F(PhotoCorner, APhotoLeftInTheSlotIsPushed10RightAtTheNextTap) {
    tap();
    hs.advance(1300);
    auto first = slotPhoto();
    ASSERT_TRUE(first);
    // Stage coordinates, because the photo changes its parent and its own x would no longer be
    // comparable.
    const Point was = first->localToGlobal({0, 0});
    const int drops = world->dropsByCode();
    tap();
    // The slot is emptied at the tap, before the new photo is printed, so two photos never share
    // it here.
    EXPECT_NE(first->parent(), camera->photoContainer().get());
    EXPECT_EQ(world->dropsByCode(), drops + 1);
    EXPECT_NEAR(first->localToGlobal({0, 0}).x - was.x, 10, 1e-6);
    EXPECT_TRUE(camera->isCapturing()) << "the flash starts after the push";
}

TEST_F(PhotoCorner, TheThirdPhotoAwardsTheMedalOnce) {
    auto rewards = RewardsCollection::getInstance();
    // The fourth photo is there to show that the medal isn't awarded again after the third.
    for (int n = 1; n <= 4; ++n) {
        tap();
        hs.advance(1300);
        EXPECT_EQ(rewards->hasGot(RewardsCollection::MEDAL_PHOTOGRAPHY), n >= 3) << n;
    }
    int awards = 0;
    for (int id : rewards->rewardGot()) awards += id == RewardsCollection::MEDAL_PHOTOGRAPHY;
    EXPECT_EQ(awards, 1);
}

TEST_F(PhotoCorner, TheCameraTakesNoDrops) {
    auto p = photo();
    const Point at = camera->localToGlobal({0, -60});
    p->setPosition(at.x, at.y);
    world->dragLayer()->addChild(p);
    app::vo::TouchedPointItem item;
    item.view = p;
    // The photo lies right on the camera, so a null result means that neither the camera nor
    // anything inside it wants it.
    EXPECT_EQ(camera->findHandler(item, nullptr), nullptr);
}

class Frames : public PhotoCorner {
protected:
    void SetUp() override {
        PhotoCorner::SetUp();
        wall = library::create<PhotosWall>("shiwai.PhotosWall");
        ASSERT_TRUE(wall);
        place(wall, 1000, 900);
        // The frame is taken from the wall as one of its children; the tests give photos to the
        // wall and expect this frame to answer.
        frame = wall->getChild<PhotoFrame>("frame2");
        ASSERT_TRUE(frame);
    }
    // A photo whose footprint overlaps the frame's bounds by w x h at its top-left corner.
    std::shared_ptr<Photo> photoOverlapping(double w, double h) {
        auto p = photo();
        const Rect f = frame->frameRect();
        const Rect own = p->getValidRect(*p);
        // Chooses the origin so that the photo's right edge lies w inside the frame's left edge
        // and its bottom edge h below the frame's top. For 61 by 41 exactly that corner overlaps.
        const Point origin{f.left() + w - own.right(), f.top() + h - own.bottom()};
        const Point q = app::ui::base::convertPoint(*frame, *world->dragLayer(), origin);
        // The photo waits in the drag layer, outside the wall, as a carried object would.
        p->setPosition(q.x, q.y);
        world->dragLayer()->addChild(p);
        return p;
    }
    std::shared_ptr<PhotosWall> wall;
    std::shared_ptr<PhotoFrame> frame;
};

// Both limits must be exceeded: 61 by 41 hangs, but 60 by 41 and 61 by 40 don't, although one side
// is large enough in each.
TEST_F(Frames, APhotoHangsWhenItOverlapsByMoreThan60By40) {
    struct Row {
        double w, h;
        bool hangs;
    } rows[] = {{61, 41, true}, {60, 41, false}, {61, 40, false}, {132, 81, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.w << " x " << row.h);
        auto p = photoOverlapping(row.w, row.h);
        app::vo::TouchedPointItem item;
        item.view = p;
        EXPECT_EQ(wall->findHandler(item, nullptr).get() == frame.get(), row.hangs);
        // Only the search was run, so the photo still has to be taken away before the next row.
        p->removeFromParent();
    }
    auto p = photoOverlapping(100, 60);
    // Enlarged before the drop, to show that hanging sets the scale back at once while the slide
    // to the frame's origin takes time.
    p->setScaleX(1.2);
    p->setScaleY(1.2);
    ASSERT_TRUE(drop(*wall, p));
    EXPECT_EQ(p->parent(), frame->container().get());
    EXPECT_DOUBLE_EQ(p->scaleX(), 1) << "scale 1 at once";
    hs.advance(2000);
    EXPECT_NEAR(p->x(), 0, 1e-6);
    EXPECT_NEAR(p->y(), 0, 1e-6);
}

TEST_F(Frames, TheWallItselfTakesNothing) {
    auto p = photo();
    const Point q = wall->localToGlobal({0, -300});
    p->setPosition(q.x, q.y);
    world->dragLayer()->addChild(p);
    app::vo::TouchedPointItem item;
    item.view = p;
    auto h = wall->findHandler(item, nullptr);
    // A frame may answer, but not the wall. The cast makes both sides pointers to the same base,
    // so they can be compared.
    EXPECT_TRUE(!h || h.get() != static_cast<app::ui::base::IDropHandler*>(wall.get()));
}

TEST_F(Frames, ASecondPhotoSendsTheFirst10RightAndDropsItAgain) {
    auto first = photoOverlapping(132, 81);
    ASSERT_TRUE(drop(*wall, first));
    hs.advance(2000);
    const Point was = first->localToGlobal({0, 0});
    auto second = photoOverlapping(120, 70);
    // Counted after the first photo has hung, so the one extra drop belongs to the photo that is
    // replaced.
    const int drops = world->dropsByCode();
    ASSERT_TRUE(drop(*wall, second));
    EXPECT_EQ(second->parent(), frame->container().get());
    // Without excluding this frame, the old photo, moved by only 10, could be hung straight back
    // in it.
    EXPECT_NE(first->parent(), frame->container().get()) << "this frame is excluded";
    EXPECT_EQ(world->dropsByCode(), drops + 1);
    EXPECT_NEAR(first->localToGlobal({0, 0}).x - was.x, 10, 1e-6);
}

TEST_F(PhotoCorner, APhotoInTheBinIsGoneForGood) {
    auto bin = library::create<app::ui::base::RubbishBin>("shiwai.RubbishBin");
    place(bin, 1200, 900);
    auto p = photo();
    const Point q = app::ui::base::convertPoint(*bin, *floor->objects(), {15, -140});
    place(p, q.x, q.y);
    // An apple with a born record comes back from the bin. The photo gets one too, so its type
    // must be what makes it disappear.
    p->createBornInfo();
    ASSERT_TRUE(drop(*bin, p));
    hs.advance(3000);
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_TRUE(p->isDestroyed());
}

TEST_F(PhotoCorner, APressOnAPlantReachesWhatLiesBeneath) {
    auto under = enginekit::toy(200, 200);
    place(under, 1300, 800);
    auto plant = library::create<app::ui::shiwai::Plant>("shiwai.Plant");
    ASSERT_TRUE(plant);
    place(plant, 1300, 800);
    const Point p = plant->localToGlobal({0, -100});
    // The plant is placed after the toy at the same spot, and the point lies 100 above both feet,
    // inside the 200 high toy.
    hs.press(kMouse, p.x, p.y);
    // Stops here if no drag began, because the next line reads the first one.
    ASSERT_EQ(world->drags().size(), 1u);
    EXPECT_EQ(world->drags().front()->view, under);
}

TEST_F(PhotoCorner, APhotoDroppedOnTheBenchLiesOnTheSeat) {
    auto bench = library::create<app::ui::shiwai::LongChair>("shiwai.LongChair");
    place(bench, 1300, 900);
    auto p = photo();
    const Point q = app::ui::base::convertPoint(*bench, *world->dragLayer(), {0, -60});
    p->setPosition(q.x, q.y);
    world->dragLayer()->addChild(p);
    ASSERT_TRUE(drop(*bench, p));
    // Waits for the move to end and then measures the real place, where the bench tests read the
    // target of the move instead.
    hs.advance(2000);
    const Rect r = p->getValidRect(*bench->container());
    // The centre goes to -43, the row line that other objects on the bench lie on, so the photo's
    // own height doesn't matter.
    EXPECT_NEAR(r.y + r.height / 2, -43, 1e-6) << "on the row line";
}

}  // namespace
