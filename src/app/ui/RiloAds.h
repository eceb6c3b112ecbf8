#pragma once
// The house-ad overlay (not the ad extension's wrapper app::riloads::RiloAds): one display
// container for the run, hidden until show(). It shows the current row of the house-ad table
// (vo::RiloAdsConfig) over a 70 % black cover, fitted and centred, with a close button and,
// on Android, a download sign; closing (for whatever reason) calls back and moves on to the
// next row. The content action opens the advertised app's store page on Android and its web
// store page elsewhere. Nothing in the app opens it.
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace app::core {
struct BroadcastVo;
}

namespace app::ui {

class RiloAds : public platform::Sprite {
public:
    static constexpr double CLOSE_X = 1880, CLOSE_Y = 41;
    static constexpr double DOWNLOAD_X = 1487, DOWNLOAD_Y = 671;
    static constexpr double SHOW_MS = 500;

    static std::shared_ptr<RiloAds> getInstance();
    static void resetForTests();

    RiloAds();
    ~RiloAds() override;
    std::string className() const override { return "ui.RiloAds"; }

    // Shows the current row's ad; the callback (arguments bound into it) runs when the
    // overlay closes, for as long as `owner` lives.
    void show(std::function<void()> callback = nullptr, const platform::Trackable* owner = nullptr);
    void close();
    // The content action: the store page (Android) or the web store page, then close.
    void contentAction();

    std::size_t rowIndex() const { return row_; }
    // The picture symbol the current ad shows ("" before any show).
    const std::string& shownSymbol() const { return shown_; }
    const std::shared_ptr<platform::Sprite>& content() const { return content_; }
    const std::shared_ptr<platform::DisplayObject>& closeButton() const { return closeBtn_; }
    const std::shared_ptr<platform::DisplayObject>& downloadSign() const { return download_; }
    const std::shared_ptr<platform::Sprite>& pictures() const { return pictures_; }

private:
    void build();
    void onAdded(platform::Event& e);
    void onResize(core::BroadcastVo& payload);
    void layout();
    void onClose(platform::Event& e);
    void onContent(platform::Event& e);

    std::shared_ptr<platform::Sprite> cover_;
    std::shared_ptr<platform::Sprite> content_;
    std::shared_ptr<platform::Sprite> pictures_;
    std::shared_ptr<platform::Sprite> closeHolder_;
    std::shared_ptr<platform::DisplayObject> closeBtn_;
    std::shared_ptr<platform::DisplayObject> download_;
    std::size_t row_ = 0;
    std::string shown_;
    std::function<void()> callback_;
    bool owned_ = false;
    std::weak_ptr<const void> owner_;
};

}  // namespace app::ui
