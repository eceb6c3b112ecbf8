/*
 * Builds one overlay for the run and reuses it: show() fills it from the table row at row_ and
 * slides it in. The close button and the content action both end in close(), which hides the
 * overlay, runs the stored callback and steps row_. The display tree is made once in the
 * constructor, and entering the stage subscribes layout() to window changes. A callback is held
 * from show() to close(), together with a weak reference to its owner.
 */
#include "app/ui/RiloAds.h"

#include <cmath>

#include "app/Log.h"
#include "app/controller/ScreenSolution.h"
#include "app/core/Resets.h"
#include "app/huawei/Huawei.h"
#include "app/vo/GameData.h"
#include "app/vo/RiloAdsConfig.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/Domain.h"
#include "platform/system/OpenUrl.h"
#include "platform/tween/TweenManager.h"

namespace app::ui {

namespace {
constexpr const char* TAG = "ui.RiloAds";
constexpr std::string_view kSuffix = ".huawei";

// The local static is created on first use, so no other file's start-up order matters. It is
// returned by reference so that getInstance() can fill it and resetForTests() can empty it.
std::shared_ptr<RiloAds>& slot() {
    static std::shared_ptr<RiloAds> s;
    return s;
}
}  // namespace

std::shared_ptr<RiloAds> RiloAds::getInstance() {
    if (!slot()) slot() = platform::make<RiloAds>();
    return slot();
}

void RiloAds::resetForTests() {
    if (slot()) {
        // The slide-in may still be running, so it is stopped before the overlay is let go. The
        // next getInstance() builds a new one, with row_ back at 0.
        if (slot()->content_) platform::tweens().killTweensOf(*slot()->content_);
        slot()->removeFromParent();
    }
    slot().reset();
}

RiloAds::RiloAds() {
    setName("riloAds");
    build();
    setVisible(false);
    addEventListener(platform::events::ADDED_TO_STAGE, this, &RiloAds::onAdded);
}

RiloAds::~RiloAds() = default;

void RiloAds::build() {
    cover_ = platform::make<platform::Sprite>();
    cover_->setName("cover");
    addChild(cover_);
    content_ = platform::make<platform::Sprite>();
    content_->setName("content");
    addChild(content_);
    pictures_ = platform::make<platform::Sprite>();
    pictures_->setName("pictures");
    content_->addChild(pictures_);
    closeHolder_ = platform::make<platform::Sprite>();
    closeHolder_->setName("btnClose");
    closeHolder_->setPosition(CLOSE_X, CLOSE_Y);
    closeBtn_ = platform::library::create("ADS_CLOSE");
    if (closeBtn_) {
        // The offset is relative to the holder at (1880, 41), so the art's origin lands at (1806,
        // -33) in content_.
        closeBtn_->setPosition(-74, -74);
        closeHolder_->addChild(closeBtn_);
    }
    content_->addChild(closeHolder_);
    download_ = platform::library::create("ADS_DOWNLOAD");
    if (download_) {
        download_->setName("download");
        download_->setPosition(DOWNLOAD_X, DOWNLOAD_Y);
        download_->setVisible(vo::GameData::isAndroid());
        content_->addChild(download_);
    }
    // Built before the input mode is chosen: the primary pointer's clicks.
    closeHolder_->addEventListener(platform::MouseEvent::CLICK, this, &RiloAds::onClose);
    // On Android only the download sign starts the content action; elsewhere the picture does. The
    // listener sits on the pictures_ container, so it outlives the children that show() replaces.
    if (vo::GameData::isAndroid()) {
        if (download_) download_->addEventListener(platform::MouseEvent::CLICK, this, &RiloAds::onContent);
    } else {
        pictures_->addEventListener(platform::MouseEvent::CLICK, this, &RiloAds::onContent);
    }
}

void RiloAds::onAdded(platform::Event&) {
    controller::ScreenSolution::getInstance().addListener(&RiloAds::onResize, this);
    layout();
}

void RiloAds::onResize(core::BroadcastVo&) { layout(); }

void RiloAds::layout() {
    const auto& s = controller::ScreenSolution::getInstance();
    // A NaN scale would spread into every position, so the last layout is kept until there is a
    // real one.
    if (std::isnan(s.minScale)) return;
    const platform::Rect view = s.getViewport(*this);
    auto& g = cover_->graphics();
    g.clear();
    g.beginFill(0x000000, 0.7);
    g.drawRect(view.x, view.y, view.width, view.height);
    g.endFill();
    content_->setScale(s.minScale);
    // Centres the scaled 1920 x 1080 frame: a 2400 x 1080 window at scale 1 gives x = (2400 -
    // 1920) / 2 = 240 and y = 0.
    content_->setPosition((s.curW - 1920 * s.minScale) / 2, (s.curH - 1080 * s.minScale) / 2);
}

void RiloAds::show(std::function<void()> callback, const platform::Trackable* owner) {
    callback_ = std::move(callback);
    // An empty weak pointer also reads as expired, so owned_ records whether an owner was given at
    // all. Without one the callback runs on close; with one it runs only while the owner lives.
    owned_ = owner != nullptr;
    owner_ = owner ? owner->lifetime() : std::weak_ptr<const void>{};
    pictures_->removeChildren();
    const auto& rows = vo::RiloAdsConfig::instance().config;
    shown_.clear();
    if (!rows.empty()) {
        std::string def = rows[row_ % rows.size()].def;
        // Only the first marker is replaced, and 6 is its length: "AD_#LANG#" becomes "AD_EN" when
        // lang is 1 and "AD_ZH" otherwise.
        const auto at = def.find("#LANG#");
        if (at != std::string::npos) def.replace(at, 6, vo::GameData::lang == 1 ? "EN" : "ZH");
        shown_ = def;
        if (auto picture = platform::library::create(def)) {
            picture->setPosition(-15, -32);
            pictures_->addChild(picture);
        } else {
            app::log(TAG, "no picture", def);
        }
    }
    layout();
    setVisible(true);
    const auto& s = controller::ScreenSolution::getInstance();
    // Relies on the scale layout() has just set. With curH 1080 and scale 0.5, y is 270, so the
    // content starts at 70 and slides down.
    const double y = (s.curH - 1080 * content_->scaleY()) / 2;
    content_->setAlpha(0);
    content_->setY(y - 200);
    platform::tweens().to(*content_, SHOW_MS, {{"alpha", 1}, {"y", y}});
}

void RiloAds::onClose(platform::Event&) { close(); }
void RiloAds::onContent(platform::Event&) { contentAction(); }

void RiloAds::contentAction() {
    const auto& table = vo::RiloAdsConfig::instance();
    if (!table.config.empty()) {
        const std::string& id = table.config[row_ % table.config.size()].id;
        if (vo::GameData::isAndroid()) {
            huawei::Huawei::getInstance().gotoMarket("market://details?id=" + id);
        } else {
            std::string package = id;
            // "a.b.huawei" is looked up as "a.b". The size test is strict, so an id that is
            // nothing but the suffix stays whole.
            if (package.size() > kSuffix.size() && package.compare(package.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0) {
                package.resize(package.size() - kSuffix.size());
            }
            auto it = table.IDS.find(package);
            if (it != table.IDS.end()) platform::system::openUrl(it->second);
            else app::log(TAG, "no store page for", package);
        }
    }
    close();
}

void RiloAds::close() {
    platform::tweens().killTweensOf(*content_);
    setVisible(false);
    // Moved out and cleared before the call, so a callback that itself calls close() is not run
    // twice.
    auto fn = std::move(callback_);
    callback_ = nullptr;
    if (fn && !(owned_ && owner_.expired())) fn();
    const auto& rows = vo::RiloAdsConfig::instance().config;
    // Advances even when the callback was skipped: with three rows the order is 0, 1, 2, 0. An
    // empty table resets it to 0, which also avoids a modulo by zero.
    row_ = rows.empty() ? 0 : (row_ + 1) % rows.size();
}

APP_REGISTER_RESET(Ui, "ui.RiloAds", &RiloAds::resetForTests)

}  // namespace app::ui
