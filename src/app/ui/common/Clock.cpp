/*
 * Shows and speaks the time for every clock from one shared state. A clock joins the shared list
 * when it is first added to the display; the first to join also listens to the game ticker, and
 * its doTick works out the time and broadcasts it to all, itself included. Each onTick turns the
 * hands and keeps the hour and minute that a later tap speaks. Taps also go through the shared
 * state, which counts distinct clocks towards the reward and lets one spoken time run at once.
 */
#include "app/ui/common/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Listener.h"
#include "app/core/Resets.h"
#include "app/core/Ticker.h"
#include "app/ui/RewardsCollection.h"
#include "app/vo/GameData.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::common {

namespace {

// What all clocks share for the run.
struct Shared {
    std::unique_ptr<core::Listener> list;
    // Held weakly, like the clicked clocks, so the shared state never keeps a clock alive.
    std::weak_ptr<platform::DisplayObject> driver;
    std::vector<std::weak_ptr<platform::DisplayObject>> clicked;
    bool showing = false;
    // Names the spoken time under way; a reset makes earlier ones stale.
    uint64_t speech = 0;
    std::function<double()> wall;
};

Shared& shared() {
    static Shared s;
    return s;
}

double wallNow() {
    if (shared().wall) return shared().wall();
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Sound ids for one number: en(40) gives "en_sd_40" and sd(4) gives "sd_4".
std::string en(int n) { return "en_sd_" + std::to_string(n); }
std::string sd(int n) { return "sd_" + std::to_string(n); }

// N(n): up to 10 one word; above, the tens (when above 1), "sd_10", the units (when not 0).
void chineseNumber(std::vector<std::string>& out, int n) {
    // 45 becomes sd_4, sd_10, sd_5; 12 becomes sd_10, sd_2; 20 becomes sd_2, sd_10. Zero is a word
    // of its own, so hour 0 is spoken as sd_0.
    if (n <= 10) {
        out.push_back(sd(n));
        return;
    }
    if (n / 10 > 1) out.push_back(sd(n / 10));
    out.push_back(sd(10));
    if (n % 10 != 0) out.push_back(sd(n % 10));
}

}  // namespace

// 15:45 gives now, 3, 40, 5, pm; 0:05 gives now, 12, 0, 5, pm. A full hour has no minute words.
std::vector<std::string> Clock::englishWords(int h, int m) {
    std::vector<std::string> w{"en_sd_now"};
    // As the clock has always said it: midnight is 12 pm and noon 12 am.
    bool pm = false;
    if (h == 0) {
        h = 12;
        pm = true;
    } else if (h > 12) {
        h -= 12;
        pm = true;
    }
    w.push_back(en(h));
    if (m != 0) {
        if (m < 10) w.push_back(en(0));
        // Minutes up to 20 have one sound each; above that the tens and units are separate, and 30
        // needs no units.
        if (m <= 20) {
            w.push_back(en(m));
        } else {
            w.push_back(en(m / 10 * 10));
            if (m % 10 != 0) w.push_back(en(m % 10));
        }
    }
    w.push_back(pm ? "en_sd_pm" : "en_sd_am");
    return w;
}

std::vector<std::string> Clock::chineseWords(int h, int m) {
    std::vector<std::string> w{"sd_time"};
    chineseNumber(w, h);
    w.push_back("sd_dian");
    if (m != 0) {
        chineseNumber(w, m);
        w.push_back("sd_fen");
    }
    return w;
}

std::vector<std::string> Clock::spokenWords(int hour, int minute, int lang) {
    return lang == 1 ? englishWords(hour, minute) : chineseWords(hour, minute);
}

// A minute is 6 degrees, and the 90 taken off allows for the hand's rest position at 3 o'clock: 15
// min 30 s gives 15.5 * 6 - 90 = 3.
double Clock::minuteRotation(int minute, int second) { return (minute + second / 60.0) * 6 - 90; }

double Clock::hourRotation(int hour, int minute) {
    // Hours 0 and 12 give -90 and 270, the same direction. 15:30 gives 3.5 * 30 - 90 = 15.
    const int h12 = hour > 12 ? hour - 12 : hour;
    return (h12 + minute / 60.0) * 30 - 90;
}

// Read just once, at the driver's first tick; a clock source put in later does not move a stamp
// already running.
void Clock::setWallClock(std::function<double()> nowMs) { shared().wall = std::move(nowMs); }

void Clock::resetForTests() {
    Shared& s = shared();
    // The driver must leave the ticker before its pointer is dropped, or it would go on ticking
    // beside the next driver.
    if (auto d = std::dynamic_pointer_cast<Clock>(s.driver.lock())) {
        core::Ticker::getInstance().removeListener(&Clock::doTick, d.get());
    }
    s.list.reset();
    s.driver.reset();
    s.clicked.clear();
    s.showing = false;
    // A new serial makes the end callbacks of a speech still playing miss, so they cannot clear
    // the flag of a later one.
    ++s.speech;
    s.wall = nullptr;
}

// True while a time is being spoken, whether or not a clock is on display.
bool Clock::isShowing() { return shared().showing; }
size_t Clock::clickedCount() { return shared().clicked.size(); }

void Clock::addListener(Clock& clock) {
    Shared& s = shared();
    if (!s.list) {
        s.list = std::make_unique<core::Listener>();
        s.driver = clock.self();
        core::Ticker::getInstance().addListener(&Clock::doTick, &clock);
    }
    s.list->addListener(TICK, &Clock::onTick, &clock);
}

void Clock::onConstructed() {
    MovieClip::onConstructed();
    addEventListener(platform::events::ADDED, this, &Clock::onAdded);
    controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &Clock::onDown);
}

void Clock::onAdded(platform::Event& e) {
    // Events that reach the clock from its children are passed over, and shown_ makes it join only
    // once. The hands are looked up here, before the first broadcast can reach this clock.
    if (e.target() != this || shown_) return;
    shown_ = true;
    removeEventListener(platform::events::ADDED, this, &Clock::onAdded);
    hView_ = getChildByName("hView");
    mView_ = getChildByName("mView");
    addListener(*this);
}

void Clock::doTick(core::TickVo& tick) {
    if (!ticked_) {
        ticked_ = true;
        stamp_ = wallNow();
    } else {
        stamp_ += tick.dt;
    }
    // The stamp is in milliseconds, so it is cut to whole seconds before the conversion to local
    // time.
    const auto secs = static_cast<std::time_t>(std::floor(stamp_ / 1000));
    std::tm local{};
    localtime_r(&secs, &local);
    ClockTickVo vo;
    vo.hour = local.tm_hour;
    vo.minute = local.tm_min;
    vo.mRotation = minuteRotation(local.tm_min, local.tm_sec);
    vo.hRotation = hourRotation(local.tm_hour, local.tm_min);
    if (shared().list) shared().list->broadcast(TICK, &vo);
}

void Clock::onTick(ClockTickVo& vo) {
    hour_ = vo.hour;
    minute_ = vo.minute;
    if (hView_) hView_->setRotation(vo.hRotation);
    if (mView_) mView_->setRotation(vo.mRotation);
}

void Clock::onDown(platform::Event& e) {
    e.stopPropagation();
    const auto keep = self();
    Shared& s = shared();
    auto rewards = RewardsCollection::getInstance();
    // Clocks that are gone give up their place in the count, so the three must all still exist.
    // Tapping A, A, B, C counts 1, 1, 2, 3 and shows the reward on C.
    std::erase_if(s.clicked, [](const auto& w) { return w.expired(); });
    const bool counted = std::any_of(s.clicked.begin(), s.clicked.end(),
                                     [this](const auto& w) { return w.lock().get() == this; });
    if (rewards && !rewards->hasGot(REWARD) && s.clicked.size() < 3 && !counted) {
        s.clicked.push_back(self());
        if (s.clicked.size() == 3) {
            s.clicked.clear();
            rewards->show(REWARD);
        }
    }
    speak();
}

void Clock::speak() {
    Shared& s = shared();
    if (s.showing) return;
    // Set before the queue starts, so that a callback coming during the call is not overwritten
    // afterwards.
    s.showing = true;
    const uint64_t serial = ++s.speech;
    // Either end of the spoken queue, played out or cut off, frees the next spoken time.
    auto done = [serial] {
        if (shared().speech == serial) shared().showing = false;
    };
    controller::sound::SoundCtrller::getInstance().playQueen(spokenWords(hour_, minute_, vo::GameData::lang), done,
                                                             done);
}

PLATFORM_REGISTER_CLASS("ui.common.Clock", Clock);

APP_REGISTER_RESET(Ui, "ui.common.Clock", &Clock::resetForTests)

}  // namespace app::ui::common
