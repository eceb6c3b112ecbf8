/*
 * A press flips the stream's visibility, and that flag is the tap's state, which the sound, the
 * filling and the handle all go by. The handle catches up over later ticks in step, which stays
 * subscribed to the ticker only until it reaches a resting frame. Separately, notify broadcasts a
 * vessel on a channel shared by the sinks, and check in each sink compares the footprint with its
 * own fill zone.
 */
#include "app/ui/canting/ShuiCao.h"

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/ViewAndSound.h"
#include "app/core/Resets.h"
#include "app/core/Ticker.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/canting/CookingOps.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::canting {

namespace {
// The fill zone under the tap, in the sink's space: the footprint's centre x strictly
// between the first two, its bottom below the third and its top above the fourth.
constexpr double kFillLeft = -9;
constexpr double kFillRight = 59;
constexpr double kFillTop = -47;
constexpr double kFillBottom = 47;
constexpr int kOpenFrame = 20;
constexpr int kHoldFrame = 30;
constexpr int kLastFrame = 50;

// The local static is built on first use, whatever the order of static initialisation. Holding it
// by pointer lets resetForTests swap in a new channel; sinks subscribed to the old one do not hear
// the new one.
std::unique_ptr<core::Listener>& channelSlot() {
    static std::unique_ptr<core::Listener> slot = std::make_unique<core::Listener>();
    return slot;
}
}  // namespace

core::Listener& ShuiCao::channel() { return *channelSlot(); }

void ShuiCao::resetForTests() { channelSlot() = std::make_unique<core::Listener>(); }

void ShuiCao::notify(base::InteractiveObj& vessel) {
    core::BroadcastVo vo;
    vo.obj = vessel.self();
    channel().broadcast(CHANNEL, &vo);
}

void ShuiCao::onConstructed() {
    MovieClip::onConstructed();
    water_ = getChildByName("water");
    ani_ = getChild<platform::MovieClip>("waterAni");
    if (water_) water_->setVisible(false);
    if (ani_) ani_->gotoAndStop(1);
    channel().addListener(CHANNEL, &ShuiCao::check, this);
    controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &ShuiCao::onDown);
}

bool ShuiCao::isOpen() const { return water_ && water_->visible(); }

int ShuiCao::tapFrame() const { return ani_ ? ani_->currentFrame() : 0; }

void ShuiCao::check(core::BroadcastVo& vo) {
    if (!isOpen() || !vo.obj) return;
    const auto vessel = std::dynamic_pointer_cast<base::InteractiveObj>(vo.obj);
    // The object must be both an InteractiveObj, for its footprint, and an IWaterFillable, for the
    // filling.
    auto* fill = dynamic_cast<IWaterFillable*>(vo.obj.get());
    if (!vessel || !fill) return;
    const platform::Rect r = vessel->getValidRect(*this);
    const double cx = (r.x + r.right()) / 2;
    // Vertically an overlap is enough: a footprint with x 0 to 40 and y -60 to -20 has its centre
    // at 20 and its bottom below -47, so it is filled.
    if (cx > kFillLeft && cx < kFillRight && r.bottom() > kFillTop && r.y < kFillBottom) fill->fillWater();
}

void ShuiCao::onDown(platform::Event&) {
    if (!water_) return;
    water_->setVisible(!water_->visible());
    auto& sounds = controller::sound::ViewAndSound::getInstance();
    if (isOpen()) {
        sounds.addItem(self(), FX_WATER);
    } else {
        sounds.removeItem(FX_WATER);
    }
    // A press during the animation must not subscribe twice. The running step reads isOpen anew on
    // each tick and turns back by itself.
    if (!animating_ && ani_) {
        animating_ = true;
        core::Ticker::getInstance().addListener(&ShuiCao::step, this);
    }
}

void ShuiCao::step(core::TickVo&) {
    if (!ani_) return;
    const int f = ani_->currentFrame();
    bool done = false;
    if (isOpen()) {
        // Above 30 the handle was still closing, so frame 40 jumps to 11 and then climbs to 20.
        // Frames 20 to 30 already count as open and end the run.
        if (f > kHoldFrame) {
            ani_->gotoAndStop(kLastFrame + 1 - f);
        } else if (f < kOpenFrame) {
            ani_->gotoAndStop(f + 1);
        } else {
            done = true;
        }
    } else {
        // Below 20 the handle was still opening, so frame 12 jumps to 39. From 20 it runs on
        // through 50, and the tick after that shows frame 1 and ends the run.
        if (f < kOpenFrame) {
            ani_->gotoAndStop(kLastFrame + 1 - f);
        } else if (f < kLastFrame) {
            ani_->gotoAndStop(f + 1);
        } else {
            ani_->gotoAndStop(1);
            done = true;
        }
    }
    if (done) {
        // The flag is cleared together with the subscription, so that the next press can start
        // step again.
        animating_ = false;
        core::Ticker::getInstance().removeListener(&ShuiCao::step, this);
    }
}

PLATFORM_REGISTER_CLASS("ui.canting.ShuiCao", ShuiCao);
APP_REGISTER_RESET(Ui, "ui.canting.ShuiCao", &ShuiCao::resetForTests)

}  // namespace app::ui::canting
