#pragma once
// The game scene, one instance for the whole run. It shows the outdoor park (YouLeChang) or
// one venue scene, scrolls the shown scene sideways under a finger with inertia, carries
// every dragged object from the first touch to the drop (several at once, one per finger,
// matched by touch id), scrolls at the window's edges while dragging, raises the scene while
// the character drawer is open, and hears the events objects send up the display tree.
//
// It sits at the window's top-left corner, scaled by window height / 1080; its own units
// ("scene units") are those of the 1080-high design frame, and the window is W scene units
// wide. W, the scroll bounds and the black cover follow every window resize.
//
// Layers from the bottom: "view" (the outdoor floor), "storeLayer" (the venue shown), the
// character drawer, "dragLayer" (every object under a finger), "viewDarkLayer" and
// "storeDarkLayer" (the night overlays, deaf to touches), "effectLayer" and "darkLayer" (the
// black cover, hidden except during a scene switch; while it shows it catches every touch
// and no slide starts).
//
// Venues are reached through the store table (`storeInfos`). A switch ("EnterStore", a
// character dropped into a doorway, the back button) fades the black cover in over 0.5 s,
// swaps the scenes behind it (`onDarkShow`: the drawer's arrangement saved for the scene left
// and restored for the scene entered, doorway characters set at the venue's entrance), holds
// black for 0.3 s and fades back over 0.5 s (`onDarkHide`). A newer request replaces the rest
// of a switch under way, in any phase. The effect events ("BalloonBombed", "ShowSmoke",
// "ShowEgg", "PlayAnimation", "Lamp") act on the effect layer and the night overlays.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SceneActivity.h"
#include "app/core/BroadcastVo.h"
#include "app/core/TickVo.h"
#include "app/ui/base/FloorVo.h"
#include "app/vo/StoreInfo.h"
#include "app/ui/IPersonPanel.h"
#include "app/ui/PersonPanelInfo.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace app::events {
class ExEvent;
}
namespace app::ui {
class DragRoad;
class PersonPanel;
class YouLeChang;
}
namespace app::ui::base {
class BaseFloor;
class DarkLayer;
class InteractiveObj;
class Store;
}  // namespace app::ui::base

namespace app {

// The drawer's contract lives with the drawers (ui/IPersonPanel.h); the scene's callers name
// it here.
using IPersonPanel = ui::IPersonPanel;

class GameApp : public SceneActivity {
public:
    static constexpr const char* MUSIC = "BG_GAME";
    static constexpr const char* PERSON_PANEL_MOVE = ui::IPersonPanel::PERSON_PANEL_MOVE;
    static constexpr const char* ENTER_STORE = "EnterStore";
    static constexpr const char* PERSON_IN_DOOR = "PersonInDoor";
    static constexpr const char* PLAY_ANIMATION = "PlayAnimation";
    static constexpr const char* LAMP = "Lamp";
    static constexpr const char* SHOW_EGG = "ShowEgg";
    static constexpr const char* SHOW_SMOKE = "ShowSmoke";
    static constexpr const char* BALLOON_BOMBED = "BalloonBombed";

    static constexpr double DESIGN_HEIGHT = 1080;
    // The outdoor park's scroll width.
    static constexpr double PARK_WIDTH = 20749;
    static constexpr double PANEL_X = 1175;
    // The drawer raises the scene by this much.
    static constexpr double PANEL_RAISE = 113;
    // Units per millisecond the scene rises or sinks with the drawer.
    static constexpr double PANEL_SPEED = 1.32;
    // The edge-scroll zone is this share of W on each side; the top speed at the very edge.
    static constexpr double EDGE_SHARE = 0.2;  // DragRoad's
    static constexpr double EDGE_SPEED = 2;
    static constexpr double SLIDE_DAMPING = 0.95;
    static constexpr double GLIDE_DAMPING = 0.8;
    static constexpr double MAX_SLIDE_SPEED = 8;
    static constexpr double MIN_GLIDE_SPEED = 0.1;
    // The switch: fade to black, black pause, fade back (ms).
    static constexpr double FADE_IN_MS = 500;
    static constexpr double BLACK_MS = 300;
    static constexpr double FADE_OUT_MS = 500;
    // Analytics suffixes of entering and leaving a venue.
    static constexpr const char* LOG_ENTER = "进入";
    static constexpr const char* LOG_EXIT = "退出";
    static constexpr double SMOKE_SCALE = 0.65;
    // The souvenir shop's scene stands these roster characters at its counters.
    static constexpr int SHOP_PERSON_A = 1;
    static constexpr int SHOP_PERSON_B = 6;

    // The one game scene, made (as the registered class "GameApp") on first use.
    static std::shared_ptr<GameApp> getInstance();
    static void resetForTests();
    // Where the drawer comes from: a display object that is also an IPersonPanel; without a
    // maker, the one PersonPanel. A maker that gives nothing leaves the scene without a drawer.
    using PanelMaker = std::function<std::shared_ptr<platform::DisplayObject>()>;
    static void setPersonPanelMaker(PanelMaker maker);

    GameApp();
    ~GameApp() override;
    std::string className() const override { return "GameApp"; }
    // The base start, the music "BG_GAME", then the outdoor floor's onStart.
    void onStart(const std::any& data) override;

    // Leaves the venue shown (the cross-promotion bar's back button): the treasure map
    // closes, then the switch to the outdoor park.
    void back2Hall();
    // Requests the switch to the scene of `key` ("" is the outdoor park).
    void enterStore(const std::string& key);
    // A character dropped into the open doorway of `store`: it waits for the switch under way,
    // or starts one to `store`.
    void onPersonInDoor(const std::shared_ptr<ui::base::InteractiveObj>& person, const std::string& store);
    // Moves the shown scene sideways by `delta`, kept inside its bounds; every slide, glide
    // and edge scroll goes through here.
    void moveFloors(double delta);
    // Ends every running drag as if its finger had been lifted, into the scene shown now.
    void releaseAllDrag();
    // Does nothing: the one game scene keeps all its state for the whole run.
    void destroy() {}
    // Builds the venue of `key` on its first call (through its row's maker) and shows it in
    // the venue layer at its entry x; the venue switch runs it behind the black cover. A key
    // without a row, or a row without a maker, changes nothing but a log line.
    bool createStore(const std::string& key);

    // The effects (window points).
    void handleBomb(int colorId, const platform::Point& pt);
    void showSmoke(const platform::Point& pt);
    void showEgg(const std::string& egg);
    void playAnimation(const std::string& animation, const platform::Point& pt);
    void handleLamp(const std::string& str, bool visible);

    // --- what the scene holds, for its neighbours and tests --------------------------------
    bool isEnterStoreStarted() const { return isEnterStoreStarted_; }
    const std::vector<std::string>& enteredStores() const { return enteredStores_; }
    const std::vector<std::shared_ptr<ui::base::InteractiveObj>>& personInDoors() const { return personInDoors_; }
    // The arrangement saved when the scene of `key` was last left ("" outdoors).
    const ui::PersonPanelInfo* personInfo(const std::string& key) const;
    // The night overlay of the scene shown (the venue's inside a venue).
    ui::base::DarkLayer* currentDark() const;
    ui::base::DarkLayer* outdoorDark() const;
    // The venues' entrance points, where doorway characters are set.
    static std::optional<platform::Point> entrancePoint(const std::string& key);
    double screenWidth() const { return screenWidth_; }
    double minX() const { return minX_; }
    double maxX() const { return maxX_; }
    // The outdoor floor and its record.
    std::shared_ptr<ui::YouLeChang> outdoorFloor() const;
    const ui::base::FloorVo* outdoorFloorVo() const;
    // The venue shown, or null outdoors.
    const std::shared_ptr<ui::base::Store>& curStore() const { return curStore_; }
    // The venue shown, else the outdoor floor.
    ui::base::BaseFloor* currentFloor() const;
    // The x of the scene shown.
    double sceneX() const;
    const std::string& storeName() const { return storeName_; }
    std::vector<vo::StoreInfo>& storeInfos() { return storeInfos_; }
    vo::StoreInfo* storeInfo(const std::string& key);
    // The running drags (dragedArr), one per object, in the order they started.
    const std::vector<vo::TouchedPointItemPtr>& drags() const;
    double dragAutoSpeed() const;
    // The road every drag runs through.
    ui::DragRoad& dragRoad() const { return *road_; }
    double speed() const { return speed_; }
    bool isSliding() const { return isSliding_; }
    const std::shared_ptr<platform::DisplayObject>& personPanel() const { return personPanel_; }
    const std::shared_ptr<platform::Sprite>& view() const { return view_; }
    const std::shared_ptr<platform::Sprite>& storeLayer() const { return storeLayer_; }
    const std::shared_ptr<platform::Sprite>& dragLayer() const { return dragLayer_; }
    const std::shared_ptr<platform::Sprite>& viewDarkLayer() const { return viewDarkLayer_; }
    const std::shared_ptr<platform::Sprite>& storeDarkLayer() const { return storeDarkLayer_; }
    const std::shared_ptr<platform::Sprite>& effectLayer() const { return effectLayer_; }
    const std::shared_ptr<platform::Sprite>& darkLayer() const { return darkLayer_; }

protected:
    void onConstructed() override;

private:
    struct PersonMovedInfo {
        double distance = 0;
        int dir = 0;
    };

    void onAddedToStage(platform::Event& e);
    void init();
    void layout(core::BroadcastVo& vo);
    // W from the window's edges; the bounds, the store rows and the cover from W.
    void measureWindow();
    std::shared_ptr<platform::Sprite> addLayer(const char* name);
    void setCurFloor(int index);
    void listenToSlide(bool on);

    // The slide.
    void onTouched(platform::Event& e);
    void onMove(platform::Event& e);
    void onStopMove(platform::Event& e);
    void doTick(core::TickVo& tick);
    // A glide that ends leaves the scene on a whole window pixel (inside its bounds), so that
    // its pictures land on the pixel grid.
    void restOnWholePixel();

    // The group photo, after a character was given to the scene.
    void afterPersonDrop();

    // The drawer.
    void onPersonPanelMove(events::ExEvent& e);
    void personMove(core::TickVo& tick);
    void autoBack(core::TickVo& tick);

    // The scene events.
    void onEnterStoreEvent(events::ExEvent& e);
    void onPersonInDoorEvent(events::ExEvent& e);
    void onBombEvent(events::ExEvent& e);
    void onSmokeEvent(events::ExEvent& e);
    void onEggEvent(events::ExEvent& e);
    void onAnimationEvent(events::ExEvent& e);
    void onLampEvent(events::ExEvent& e);
    void onBombComplete(platform::Event& e);
    void updateNightOverlay(platform::DisplayObject* overlay);

    // The switch's steps.
    void onDarkShow(const std::string& key);
    void leaveStore();
    bool enterVenue(const std::string& key);
    void placeDoorPersons(const std::string& key);
    void onDarkHide();
    void killCover();
    ui::PersonPanel* realPanel() const;
    std::optional<ui::PersonPanelInfo> takeInfo(const std::string& key);

    static inline PanelMaker panelMaker_;

    std::shared_ptr<platform::Sprite> darkLayer_, view_, viewDarkLayer_, storeLayer_, storeDarkLayer_,
        dragLayer_, effectLayer_;
    double minX_ = 0;
    double maxX_ = 0;
    std::vector<std::unique_ptr<ui::base::FloorVo>> floorVos_;
    int curFloor_ = 0;
    std::shared_ptr<platform::DisplayObject> personPanel_;
    IPersonPanel* panel_ = nullptr;
    std::shared_ptr<platform::DisplayObject> viewDark_;
    double screenWidth_ = 0;
    std::string storeName_;
    std::shared_ptr<ui::base::Store> curStore_;
    std::vector<std::string> enteredStores_;
    std::vector<std::shared_ptr<ui::base::InteractiveObj>> personInDoors_;
    bool isEnterStoreStarted_ = false;
    // Counts switch requests: only the newest one's swap and end run.
    unsigned switchId_ = 0;
    std::map<std::string, ui::PersonPanelInfo> personInfos_;
    int touchedId_ = 0;
    double speed_ = 0;
    bool isSliding_ = false;
    double curVal_ = 0;
    platform::Point lastPt_;
    PersonMovedInfo personMovedInfo_;
    std::unique_ptr<ui::DragRoad> road_;
    std::vector<vo::StoreInfo> storeInfos_;

    bool initialised_ = false;
    std::weak_ptr<platform::DisplayObject> slideStage_;
};

}  // namespace app
