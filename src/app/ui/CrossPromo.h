#pragma once
// The cross-promotion bar over every scene (library clip "CrossPromo", class ui.CrossPromo),
// one instance for the run, hidden when made. Its children, each pinned to the window from
// its place in the clip: btnMap (the town map), btnBack (back to the park, the handler the
// game scene sets), btnCollection (the medal collection), btnPolicy (the privacy page),
// wechat (ButtonWechat: the WeChat panel, Simplified Chinese only), btnHome, btnMore,
// btnParent. Two layouts: the start scene's (privacy button, the column of the maker's other
// apps, the WeChat button, the collection button at the left edge) and the game's (the map
// button, or the back button inside a venue, and the collection button at the right edge).
//
// The column holds 4 thumbnail frames (5 on a pad-shaped screen) from the remote
// configuration, alternately "TPL_CP1" and "TPL_CP2", each with the thumbnail's view in its
// child `c`; a tap bounces the frame and opens its store link. The privacy page and the
// more-apps page are web views made on first use; every navigation the page starts is
// cancelled: "about:blank" takes the view off the screen, any other address is opened with
// the system when it passes the store-link rule (logged and dropped otherwise).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/library/MovieClip.h"

namespace platform {
class Event;
}
namespace platform::web {
class WebView;
}
namespace app::core {
struct BroadcastVo;
}
namespace app::controller {
class AutoResize;
}

namespace app::ui {

class CrossPromo : public platform::MovieClip {
public:
    static constexpr const char* BTN_MAP = "btnMap";
    static constexpr const char* BTN_BACK = "btnBack";
    static constexpr const char* BTN_HOME = "btnHome";
    static constexpr const char* BTN_POLICY = "btnPolicy";
    static constexpr const char* BTN_WECHAT = "wechat";
    static constexpr const char* BTN_MORE = "btnMore";
    static constexpr const char* BTN_PARENT = "btnParent";
    static constexpr const char* BTN_COLLECTION = "btnCollection";
    static constexpr const char* PROMO_COLUMN = "promoColumn";
    static constexpr const char* BACK_TO_MAIN = "Back2Main";
    static constexpr const char* PRIVACY_PATH = "/app-privacy1.html";
    static constexpr const char* MORE_APPS_PATH = "/appresource/pages/moreapps.html";
    static constexpr const char* UNSUPPORTED_PROTOCOL = "The protocol is not supported.: ";

    // The collection button's design points: the start layout pins it to the left edge, the
    // game's to the right edge (both to the top).
    static constexpr double COLLECTION_START_X = 85, COLLECTION_START_Y = 100;
    static constexpr double COLLECTION_GAME_X = 1833, COLLECTION_GAME_Y = 86;
    static constexpr double BOUNCE_MS = 300;

    static std::shared_ptr<CrossPromo> getInstance();
    static void resetForTests();

    CrossPromo();
    ~CrossPromo() override;
    std::string className() const override { return "ui.CrossPromo"; }

    // Switches between the start scene's layout (false) and the game's (true), in this order:
    // the column rebuilt (start layout, when it holds frames), btnHome, btnParent and btnMore
    // hidden, wechat for Simplified Chinese in the start layout, the collection button pinned,
    // btnMap, btnBack, the column and btnPolicy; last the bar becomes visible.
    void setAsGame(bool isGame = true);
    // The town-map button takes the flag's visibility, the back button the opposite.
    void showBack(bool flag);
    // Rebuilds the column from the next window of thumbnails.
    void initCrosspromos();
    // What a click on the back button does (the game scene's back2Hall), for as long as
    // `owner` lives.
    void setBackHandler(std::function<void()> handler, const platform::Trackable& owner);
    // A click on the back button (as the button's own listener runs it).
    void clickBack();

    bool isGame() const { return isGame_; }
    bool collectionAtRight() const { return isGame_; }
    // A part's visibility (false for an unknown name).
    bool partVisible(const std::string& name) const;
    // The column's frames, top first.
    std::vector<std::shared_ptr<platform::MovieClip>> columnFrames() const;
    // The store link and rest scale of a frame of the column ("" and 0 for another object).
    std::string frameLink(const platform::DisplayObject& frame) const;
    double frameRestScale(const platform::DisplayObject& frame) const;
    // The web views, once made.
    platform::web::WebView* privacyView() const { return privacy_.get(); }
    platform::web::WebView* moreAppsView() const { return moreApps_.get(); }
    // A tap on a column frame, the privacy and the more-apps button (as their listeners run).
    void tapFrame(const platform::DisplayObject& frame);
    void openPrivacy();
    void openMoreApps();

protected:
    void onConstructed() override;

private:
    struct Frame {
        std::weak_ptr<platform::MovieClip> clip;
        double restScale = 1;
        std::string link;
    };

    void pin(const char* name, uint32_t xType, double rX, uint32_t yType, double rY);
    void setPart(const char* name, bool visible);
    void onAdded(platform::Event& e);
    void onResReady(platform::Event& e);
    void onResize(core::BroadcastVo& payload);
    void layout();
    void onCollection(platform::Event& e);
    void onBack(platform::Event& e);
    void onMap(platform::Event& e);
    void onHome(platform::Event& e);
    void onPolicy(platform::Event& e);
    void onMore(platform::Event& e);
    void onFrameClick(platform::Event& e);
    std::unique_ptr<platform::web::WebView> makeView(const std::string& url);
    void showView(platform::web::WebView& view);
    void onLocationChanging(platform::Event& e);
    void onViewError(platform::Event& e);
    void openWithSystem(const std::string& address);
    const Frame* frameOf(const platform::DisplayObject& obj) const;

    bool isGame_ = false;
    bool listening_ = false;
    std::vector<std::unique_ptr<controller::AutoResize>> pins_;
    controller::AutoResize* collectionPin_ = nullptr;
    std::shared_ptr<platform::Sprite> column_;
    std::vector<Frame> frames_;
    std::unique_ptr<platform::web::WebView> privacy_;
    std::unique_ptr<platform::web::WebView> moreApps_;
    std::function<void()> backHandler_;
    std::weak_ptr<const void> backOwner_;
};

}  // namespace app::ui
