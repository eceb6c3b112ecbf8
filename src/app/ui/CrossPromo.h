#pragma once
// The cross-promotion bar over every scene, one instance for the run, hidden when made. It
// has two layouts: the start scene's (promotion column and privacy button, the WeChat
// button in Simplified Chinese, the collection button at the left edge) and the game's
// (the town-map button, the collection button at the right edge). Its parts are found by
// instance name; the collection button is the library's "BtnCollection", pinned to the
// window's edge of the layout and opening the medal collection; the back button is the
// library's "BtnBack", pinned to the top-left corner, shown only inside a venue and leaving it
// (the handler the game scene sets); the others are empty placeholders that only
// carry the visibility.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/display/Sprite.h"

namespace platform {
class Event;
}
namespace app::controller {
class AutoResize;
}

namespace app::ui {

class CrossPromo : public platform::Sprite {
public:
    static constexpr const char* BTN_MAP = "btnMap";
    static constexpr const char* BTN_BACK = "btnBack";
    static constexpr const char* BTN_HOME = "btnHome";
    static constexpr const char* BTN_PRIVACY = "btnPrivacy";
    static constexpr const char* BTN_WECHAT = "btnWechat";
    static constexpr const char* BTN_COLLECTION = "btnCollection";
    static constexpr const char* PROMO_COLUMN = "promoColumn";

    static std::shared_ptr<CrossPromo> getInstance();
    static void resetForTests();

    // The collection button's design points: the start layout pins it to the left edge, the
    // game's to the right edge (both to the top).
    static constexpr double COLLECTION_START_X = 85, COLLECTION_START_Y = 100;
    static constexpr double COLLECTION_GAME_X = 1833, COLLECTION_GAME_Y = 86;
    // The back button's design point, pinned to the top-left corner.
    static constexpr double BACK_X = 87, BACK_Y = 86;

    CrossPromo();
    ~CrossPromo() override;
    std::string className() const override { return "ui.CrossPromo"; }

    // Switches between the start scene's layout (false) and the game's (true); the back and
    // home buttons are hidden in both, and the bar becomes visible.
    void setAsGame(bool isGame = true);
    // The town-map button takes the flag's visibility, the back button the opposite.
    void showBack(bool flag);
    // What a click on the back button does (the game scene's back2Hall), for as long as
    // `owner` lives.
    void setBackHandler(std::function<void()> handler, const platform::Trackable& owner);
    // A click on the back button (as the button's own listener runs it).
    void clickBack();

    bool isGame() const { return isGame_; }
    bool collectionAtRight() const { return isGame_; }
    // A part's visibility (false for an unknown name).
    bool partVisible(const std::string& name) const;

private:
    void applyLayout(bool isGame);
    void setPart(const char* name, bool visible);
    void onCollection(platform::Event& e);
    void onBack(platform::Event& e);

    bool isGame_ = false;
    std::unique_ptr<controller::AutoResize> collectionPin_;
    std::unique_ptr<controller::AutoResize> backPin_;
    std::function<void()> backHandler_;
    std::weak_ptr<const void> backOwner_;
};

}  // namespace app::ui
