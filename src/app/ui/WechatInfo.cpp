/*
 * Turns a long press on a code into a saved picture. The press starts a hold that listens to
 * frames and to the stage's release; whichever comes first, the time limit or the release, goes
 * through endHold(), which undoes both listeners. Saving needs the picture that construction began
 * to load.
 */
#include "app/ui/WechatInfo.h"

#include "app/Log.h"
#include "app/RiloAdsManager.h"
#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Resets.h"
#include "platform/core/Clock.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/net/Http.h"
#include "platform/storage/Pictures.h"

namespace app::ui {

namespace {
constexpr const char* TAG = "ui.WechatInfo";
// The eight-byte signature that opens a PNG file.
constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n";

std::shared_ptr<WechatInfo>& slot() {
    static std::shared_ptr<WechatInfo> s;
    return s;
}
}  // namespace

std::shared_ptr<WechatInfo> WechatInfo::getInstance() {
    if (!slot()) {
        const bool art = platform::library::domain().canCreate("WechatInfo");
        slot() = platform::library::create<WechatInfo>(art ? "WechatInfo" : "ui.WechatInfo");
    }
    return slot();
}

void WechatInfo::resetForTests() {
    if (slot()) {
        // Takes the hold's listeners off the stage and the frame event before the instance is let
        // go.
        slot()->endHold();
        slot()->removeFromParent();
    }
    slot().reset();
}

void WechatInfo::onConstructed() {
    MovieClip::onConstructed();
    setName("wechatInfo");
    // Built before the input mode is chosen: the primary pointer's mouse events.
    if (auto code = getChildByName("wechat")) {
        code->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &WechatInfo::onCodeDown);
    }
    addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &WechatInfo::onPanelDown);
    setVisible(false);
    platform::net::Options o;
    o.maxBytes = MAX_PICTURE_BYTES;
    platform::net::http().load(
        PICTURE, o,
        [this](platform::net::Result r) {
            // A body shorter than the signature also compares unequal. On failure picture_ stays
            // empty, and a later hold saves nothing.
            if (!r.ok || r.body.compare(0, kPng.size(), kPng) != 0) {
                app::log(TAG, "error", r.ok ? std::string(PICTURE) + " is not a PNG" : r.error);
                return;
            }
            picture_ = std::move(r.body);
        },
        this);
}

void WechatInfo::show() {
    controller::sound::SoundCtrller::getInstance().showFx(SOUND, 1);
    const auto& s = controller::ScreenSolution::getInstance();
    setScale(s.scale);
    setPosition(s.xOffset, s.yOffset);
    setVisible(true);
    RiloAdsManager::getInstance().makeToast(HINT_TOAST);
}

void WechatInfo::onCodeDown(platform::Event& e) {
    e.stopPropagation();  // the panel's own press handling does not run: it stays open
    // Set before the check below, so a second press during a hold restarts the time without adding
    // the listeners twice.
    pressMs_ = platform::nowMs();
    if (holding_) return;
    holding_ = true;
    addEventListener(platform::events::ENTER_FRAME, this, &WechatInfo::onFrame);
    if (auto* st = stage()) {
        // The stage is remembered weakly, so the listener comes off the same stage even if the
        // panel has left it, and the stage is not kept alive. Listening there also catches a
        // release away from the code.
        heardStage_ = st->self();
        st->addEventListener(platform::MouseEvent::MOUSE_UP, this, &WechatInfo::onStageUp);
    }
}

void WechatInfo::onPanelDown(platform::Event&) {
    setVisible(false);
    controller::sound::SoundCtrller::getInstance().stopFx(SOUND);
}

void WechatInfo::onStageUp(platform::Event&) { endHold(); }

void WechatInfo::endHold() {
    if (!holding_) return;
    holding_ = false;
    removeEventListener(platform::events::ENTER_FRAME, this, &WechatInfo::onFrame);
    if (auto st = heardStage_.lock()) st->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &WechatInfo::onStageUp);
    heardStage_.reset();
}

void WechatInfo::onFrame(platform::Event&) {
    // The limit itself is not enough: pressed at 10000, the hold goes on at 11500 and saves on the
    // first frame after it.
    if (platform::nowMs() - pressMs_ <= HOLD_MS) return;
    // Ended first, so that one hold saves once and not again on each following frame.
    endHold();
    save();
}

void WechatInfo::save() {
    // Ends quietly, with neither toast nor log, when pictures can't be saved here or none has
    // loaded.
    if (!platform::storage::canSavePictures() || picture_.empty()) return;
    auto saved = platform::storage::savePicture(picture_);
    if (!saved) {
        app::log(TAG, "the picture was not saved", saved.error());
        return;
    }
    ++saves_;
    app::log(TAG, "saved", *saved);
    RiloAdsManager::getInstance().makeToast(SAVED_TOAST);
}

PLATFORM_REGISTER_CLASS("ui.WechatInfo", WechatInfo);
APP_REGISTER_RESET(Ui, "ui.WechatInfo", &WechatInfo::resetForTests)

}  // namespace app::ui
