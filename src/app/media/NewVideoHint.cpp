/*
 * Shows the popup by putting one wrapper sprite, with the cover below and the clip above, into the
 * container and growing the clip to its full scale. init builds the wrapper and wires the buttons,
 * layout sets the scale at which the animation ends, and hide takes the wrapper out again. Until
 * init has had a clip, layout, show and hide do nothing.
 */
#include "app/media/NewVideoHint.h"

#include "app/controller/MouseTouch.h"
#include "app/controller/MoviesController.h"
#include "app/core/Resets.h"
#include "app/media/Clips.h"
#include "platform/tween/TweenManager.h"

namespace app::media {

using controller::MouseTouch;

namespace {
std::unique_ptr<NewVideoHint>& slot() {
    static std::unique_ptr<NewVideoHint> s;
    return s;
}
}  // namespace

NewVideoHint& NewVideoHint::getInstance() {
    if (!slot()) slot() = std::make_unique<NewVideoHint>();
    return *slot();
}

void NewVideoHint::resetForTests() {
    if (slot() && slot()->viewWrapper_) slot()->viewWrapper_->removeFromParent();
    slot().reset();
}

void NewVideoHint::init(std::shared_ptr<platform::MovieClip> clip, std::shared_ptr<platform::DisplayObjectContainer> container) {
    view_ = std::move(clip);
    container_ = container;
    if (!view_) return;
    gotoFrame(clipOf(view_.get(), "txt"), twoWayFrame());
    if (auto watch = view_->getChildByName("btnVideo"))
        MouseTouch::addEventListener(*watch, platform::MouseEvent::CLICK, this, &NewVideoHint::onWatch);
    if (auto close = view_->getChildByName("btnClose"))
        MouseTouch::addEventListener(*close, platform::MouseEvent::CLICK, this, &NewVideoHint::onClose);
    viewWrapper_ = platform::make<platform::Sprite>();
    viewWrapper_->setName("newVideoHint");
    // A Sprite cover, so that it is the target of the presses that fall on it.
    shape_ = platform::make<platform::Sprite>();
    shape_->setName("cover");
    shape_->graphics().beginFill(COVER_COLOR, COVER_ALPHA);
    // The size here is only something to stretch: layout sets the width and height to those of the
    // stage.
    shape_->graphics().drawRect(0, 0, 100, 100);
    shape_->graphics().endFill();
    MouseTouch::addEventListener(*shape_, platform::MouseEvent::MOUSE_DOWN, this, &NewVideoHint::onCoverPress);
    // The cover goes in first so that it lies under the clip and leaves the clip's buttons free to
    // be pressed.
    viewWrapper_->addChild(shape_);
    viewWrapper_->addChild(view_);
}

void NewVideoHint::layout(double W, double H) {
    if (!view_) return;
    restScale_ = W / 1920.0;
    view_->setScale(restScale_);
    view_->setPosition(W / 2, H / 2);
    shape_->setPosition(0, 0);
    shape_->setWidth(W);
    shape_->setHeight(H);
}

bool NewVideoHint::shown() const {
    auto c = container_.lock();
    return c && viewWrapper_ && viewWrapper_->parent() == c.get();
}

void NewVideoHint::show() {
    auto c = container_.lock();
    if (!c || !viewWrapper_) return;
    // A call while the popup is already up adds the same wrapper again and replays the pop from
    // zero.
    c->addChild(viewWrapper_);
    auto& tw = platform::tweens();
    // A pop that is still under way would leave its current scale as the new rest: the
    // scale layout gave is where every pop settles.
    tw.killTweensOf(*view_, {"scaleX", "scaleY"});
    view_->setScale(0);
    tw.to(*view_, POP_MS, {{"scaleX", restScale_}, {"scaleY", restScale_}},
          {.ease = platform::ease::backOut(POP_OVERSHOOT)});
}

void NewVideoHint::hide() {
    if (shown()) viewWrapper_->removeFromParent();
}

// The press ends at the cover, so listeners further up the display tree do not get it.
void NewVideoHint::onCoverPress(platform::Event& e) { e.stopPropagation(); }

void NewVideoHint::onWatch(platform::Event&) {
    // The popup leaves the container before the player is opened, so it does not stay on top of
    // it.
    hide();
    controller::MoviesController::getInstance().show();
}

void NewVideoHint::onClose(platform::Event&) { hide(); }

APP_REGISTER_RESET(Services, "media.NewVideoHint", &NewVideoHint::resetForTests)

}  // namespace app::media
