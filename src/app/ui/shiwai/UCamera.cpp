/*
 * Keeps a small live picture of the floor and prints copies of it. On each tick checkAndDraw
 * compares the floor's signatures with the stored ones and repaints bmp_ if they differ. A tap
 * passes through onDown and onStop to createPhoto, which runs the flash and then doCapture; that
 * copies bmp_ into a photo and slides it out, and completePhoto counts it. isCapturing_ is set
 * only from createPhoto to doCapture, so a new flash may begin while the last photo is still
 * sliding.
 */
#include "app/ui/shiwai/UCamera.h"

#include <algorithm>

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/shiwai/Photo.h"
#include "platform/display/PaintSignature.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/tween/TweenManager.h"

namespace app::ui::shiwai {

using platform::Point;

UCamera::UCamera() = default;

// The ticker was given a plain pointer to this object, so the listener has to go before the object
// does.
UCamera::~UCamera() { core::Ticker::getInstance().removeListener(&UCamera::checkAndDraw, this); }

void UCamera::onConstructed() {
    DropContainer::onConstructed();
    // Only the click area counts as the camera for presses; the art and the preview let the
    // pointer through to it.
    auto area = getChildByName("clickArea");
    // This runs before the preview and the photo slot are added, so the slot stays open to the
    // mouse.
    for (const auto& child : children()) {
        if (child == area) continue;
        child->setMouseEnabled(false);
        if (auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) c->setMouseChildren(false);
    }
    light_ = getChildByName("light");
    if (light_) light_->setVisible(false);

    bmp_ = std::make_shared<platform::BitmapData>(PREVIEW_W, PREVIEW_H, true, 0x00FFFFFF);
    preview_ = platform::make<platform::Bitmap>(bmp_, true);
    preview_->setPosition(PREVIEW_AT.x, PREVIEW_AT.y);
    preview_->setMouseEnabled(false);
    addChild(preview_);

    photoContainer_ = platform::make<platform::Sprite>();
    photoContainer_->setName("photoContainer");
    photoContainer_->setPosition(SLOT_AT.x, SLOT_AT.y);
    addChild(photoContainer_);
    updateRect();

    // The tween in doCapture addresses these two members by name; updateRect then applies their
    // values to the slot.
    tweenProperties().add("viewX", viewX_);
    tweenProperties().add("viewW", viewW_);
    controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &UCamera::onDown);
    controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_UP, this, &UCamera::onStop);
    core::Ticker::getInstance().addListener(&UCamera::checkAndDraw, this);
}

std::shared_ptr<base::IDropHandler> UCamera::findHandler(vo::TouchedPointItem&, const IDropHandler*) {
    return nullptr;
}

void UCamera::checkAndDraw(core::TickVo&) {
    // Both flags are cleared ahead of the early returns, so they describe this tick even when
    // nothing is drawn.
    drewLastTick_ = false;
    repaintedLastTick_ = false;
    // Its picture is seen only while the screen is inside the window.
    if (!preview_ || !preview_->showsOnStage()) return;
    const auto* content = parent();
    const auto* floor = content ? content->parent() : nullptr;
    if (!floor) return;
    // Floor point (4524, 160) lands on (0, 0), and at a scale of about 0.265 a stretch of about
    // 498 by 305 floor units fills the preview.
    const platform::Matrix m = platform::Matrix::scaling(SCALE, SCALE) *
                               platform::Matrix::translation(-FLOOR_CORNER.x, -FLOOR_CORNER.y);
    // The floor is painted in two parts, its scenery (what lies below the content layer:
    // the background pictures, the lamps, the signposts) and then the content layer with
    // what lies above it. The scenery's painting is kept and laid down again while the
    // scenery in the stretch stays as it is. The floor's pictures cover the stretch with
    // opaque pixels, so a stretch that shows what it showed at the last painting gives the
    // same preview: nothing is painted then.
    const platform::Rect clip{0, 0, PREVIEW_W, PREVIEW_H};
    // Should the index be negative, split becomes 0: the scenery part is then empty and the whole
    // floor is painted as the rest.
    const int split = std::max(floor->getChildIndex(content), 0);
    const int end = floor->numChildren();
    const uint64_t scenery = platform::paintSignature(*floor, m, clip, 0, split);
    const uint64_t rest = platform::paintSignature(*floor, m, clip, split, end);
    drewLastTick_ = true;
    // painted_ is tested as well because the stored signatures start at 0, which says nothing
    // about what bmp_ holds.
    if (painted_ && scenery == scenerySignature_ && rest == restSignature_) return;
    if (!scenery_ || scenery != scenerySignature_) {
        scenery_ = std::make_shared<platform::BitmapData>(PREVIEW_W, PREVIEW_H, true, 0);
        scenery_->drawChildren(*floor, m, 0, split);
    }
    // bmp_ needs no clearing, since the opaque scenery overwrites the last picture before the rest
    // is laid over it.
    bmp_->drawBitmap(*scenery_);
    bmp_->drawChildren(*floor, m, split, end);
    painted_ = true;
    scenerySignature_ = scenery;
    restSignature_ = rest;
    repaintedLastTick_ = true;
}

void UCamera::onDown(platform::Event& e) {
    touchedId_ = controller::MouseTouch::touchId(e);
    touchedPt_ = controller::MouseTouch::stagePoint(e);
}

void UCamera::onStop(platform::Event& e) {
    // onDown overwrites touchedId_, so the latest finger to press is the one that counts; another
    // finger's release leaves its press pending.
    if (!touchedId_ || *touchedId_ != controller::MouseTouch::touchId(e)) return;
    const Point p = controller::MouseTouch::stagePoint(e);
    touchedId_.reset();
    if (Point::distance(p, touchedPt_) >= TAP_REACH) return;
    createPhoto();
}

void UCamera::createPhoto() {
    if (isCapturing_) return;
    isCapturing_ = true;
    if (light_) {
        light_->setAlpha(0);
        light_->setVisible(true);
    }
    // The list is held by value, because releasing a photo may take it out of the container during
    // the loop.
    const auto inSlot = photoContainer_->children();
    for (const auto& old : inSlot) {
        if (auto photo = std::dynamic_pointer_cast<Photo>(old)) photo->moveByAndRelease({10, 0}, handlerSelf());
    }
    controller::sound::SoundCtrller::getInstance().showFx("FX_CAMERA");
    std::weak_ptr<platform::DisplayObject> weak = self();
    const auto done = [weak] {
        if (auto me = std::dynamic_pointer_cast<UCamera>(weak.lock())) me->doCapture();
    };
    if (!light_) {
        done();
        return;
    }
    std::weak_ptr<platform::DisplayObject> flash = light_;
    // Two tweens are chained, alpha up to 1 and back to 0, and the capture follows the second. The
    // photo therefore shows the preview as it is at the end of the flash, not at the moment of the
    // tap.
    platform::tweens().to(*light_, FLASH_MS, {{"alpha", 1}},
                          {.onComplete = [flash, done] {
                               if (auto l = flash.lock()) {
                                   platform::tweens().to(*l, FLASH_MS, {{"alpha", 0}}, {.onComplete = done});
                               }
                           }});
}

void UCamera::doCapture() {
    if (light_) light_->setVisible(false);
    // The bitmap is copied because bmp_ goes on being repainted, which would otherwise change the
    // printed photo.
    auto photo = Photo::of(std::make_shared<platform::BitmapData>(*bmp_));
    // Cleared before the null check, so that a failed photo does not block the next one.
    isCapturing_ = false;
    if (!photo) return;
    photo->setPosition(PHOTO_AT.x, PHOTO_AT.y);
    photoContainer_->addChild(photo);
    // The photo cannot be pressed while it slides out; completePhoto lifts this.
    photoContainer_->setMouseChildren(false);
    // The window starts at the photo's right edge with no width, and viewX_ + viewW_ stays 154
    // during the tween. Halfway it shows 77 to 154, so the right half of the photo comes out
    // first.
    viewX_ = SLOT_W;
    viewW_ = 0;
    updateRect();
    std::weak_ptr<platform::DisplayObject> weak = self();
    platform::tweens().to(*this, PRINT_MS, {{"viewX", 0}, {"viewW", SLOT_W}},
                          {.onUpdate = [weak] {
                               if (auto me = std::dynamic_pointer_cast<UCamera>(weak.lock())) me->updateRect();
                           },
                           .onComplete = [weak] {
                               if (auto me = std::dynamic_pointer_cast<UCamera>(weak.lock())) me->completePhoto();
                           }});
}

void UCamera::updateRect() {
    if (photoContainer_) photoContainer_->setScrollRect(platform::Rect{viewX_, 0, viewW_, SLOT_H});
}

void UCamera::completePhoto() {
    photoContainer_->setMouseChildren(true);
    ++photoCount_;
    auto rewards = RewardsCollection::getInstance();
    // Testing for 3 or more, not exactly 3, lets a later photo award the medal if the rewards were
    // not available at the third.
    if (rewards && !rewards->hasGot(RewardsCollection::MEDAL_PHOTOGRAPHY) && photoCount_ >= 3) {
        rewards->show(RewardsCollection::MEDAL_PHOTOGRAPHY);
    }
}

PLATFORM_REGISTER_CLASS("ui.shiwai.UCamera", UCamera);

}  // namespace app::ui::shiwai
