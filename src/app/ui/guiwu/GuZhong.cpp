/*
 * Keeps the grandfather clock's time and speaks it on a tap. Each clock ticks by itself, using
 * DeviceTime for the start and the zone and Clock's static rules for the hand angles and words.
 * The speech flag here is separate from Clock's own.
 */
#include "app/ui/guiwu/GuZhong.h"

#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Resets.h"
#include "app/core/Ticker.h"
#include "app/ui/common/Clock.h"
#include "app/ui/guiwu/DeviceTime.h"
#include "app/vo/GameData.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::guiwu {

using controller::sound::SoundCtrller;

namespace {
struct Speech {
    bool speaking = false;
    // Names the speech under way, so a late report of an earlier one changes nothing.
    uint64_t serial = 0;
};
Speech& speech() {
    static Speech s;
    return s;
}
}  // namespace

bool GuZhong::isSpeaking() { return speech().speaking; }
void GuZhong::resetForTests() {
    speech().speaking = false;
    // Ends of speeches begun before the reset no longer match and are ignored.
    ++speech().serial;
}

void GuZhong::onConstructed() {
    Click2Play::onConstructed();
    ani_ = getChild<platform::MovieClip>("ani");
    if (ani_) {
        ani_->stop();
        // Frame 1 is the rest position: the ghost plays through, loops back and stops here. The
        // script holds the clip weakly, because a strong pointer inside the clip's own script
        // would keep it alive for good.
        ani_->addFrameScript(1, [weak = std::weak_ptr<platform::MovieClip>(ani_)] {
            if (auto a = weak.lock()) a->stop();
        });
    }
    core::Ticker::getInstance().addListener(&GuZhong::onTick, this);
}

void GuZhong::onTick(core::TickVo& tick) {
    // An empty value, not zero, marks that the device time has not been read yet.
    if (!time_) {
        time_ = DeviceTime::nowMs();
    } else {
        *time_ += tick.dt;
    }
    const LocalTime t = DeviceTime::local(*time_);
    if (const auto view = getChild<platform::DisplayObjectContainer>("view")) {
        if (auto h = view->getChild<platform::DisplayObject>("hUI")) h->setRotation(common::Clock::hourRotation(t.hour, t.minute));
        if (auto m = view->getChild<platform::DisplayObject>("mUI"))
            m->setRotation(common::Clock::minuteRotation(t.minute, t.second));
    }
    hour_ = t.hour;
    minute_ = t.minute;
}

void GuZhong::handleClick() {
    // A ghost already out is left to finish, but the tap still tries to speak.
    if (ani_ && ani_->currentFrame() == 1) {
        SoundCtrller::getInstance().showFx("FX_XIAO_YOU_LING");
        ani_->play();
    }
    speak();
}

void GuZhong::speak() {
    Speech& s = speech();
    if (s.speaking) return;
    s.speaking = true;
    // The callback carries this number and frees the flag only while it is still the latest.
    const uint64_t serial = ++s.serial;
    const auto done = [serial] {
        if (speech().serial == serial) speech().speaking = false;
    };
    SoundCtrller::getInstance().playQueen(common::Clock::spokenWords(hour_, minute_, vo::GameData::lang), done, done);
}

APP_REGISTER_RESET(Ui, "ui.guiwu.GuZhong", &GuZhong::resetForTests)

PLATFORM_REGISTER_CLASS("ui.guiwu.GuZhong", GuZhong);

}  // namespace app::ui::guiwu
