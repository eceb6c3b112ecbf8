#pragma once
// The collection of the twelve medals and twelve easter eggs, kept between runs: a
// full-window panel (the 1920 x 1080 clip "RewardsCollection", letterboxed, over a veil
// that covers the whole window) with a shelf slot per medal and per egg, the award show of
// a new medal, a hint picture for every slot, and the saved record behind it
// (RewardsCollectionRecord). One instance for the run; it also connects the egg registry
// (CaiDanController) to its recording and the ad request.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/BroadcastVo.h"
#include "app/ui/RewardsCollectionRecord.h"
#include "platform/library/MovieClip.h"

namespace platform {
class Event;
class Sprite;
}  // namespace platform

namespace app::ui {

class RewardsCollection : public platform::MovieClip {
public:
    static constexpr int MEDAL_PHOTOGRAPHY = 1;
    static constexpr int MEDAL_FOOD = 2;
    static constexpr int MEDAL_FASHION = 3;
    static constexpr int MEDAL_SHOPPING = 4;
    static constexpr int MEDAL_EXPLORER = 5;
    static constexpr int MEDAL_GREEN = 6;
    static constexpr int MEDAL_GAMING = 7;
    static constexpr int MEDAL_HAPPY = 8;
    static constexpr int MEDAL_FUNS = 9;
    static constexpr int MEDAL_TECH = 10;
    static constexpr int MEDAL_MAGICIAN = 11;
    static constexpr int MEDAL_DINOSAUR = 12;
    static constexpr int SLOTS = 12;

    static constexpr const char* EVENT_OPEN = "收集进入";
    static constexpr const char* EVENT_CLOSE = "收集退出";
    static constexpr const char* FX_OPEN = "FX_OPEN_COLLECTION";
    static constexpr const char* FX_CLOSE = "FX_CLOSE_COLLECTION";
    static constexpr const char* FX_REWARD = "FX_REWARD";

    static constexpr double GROW_MS = 500;
    static constexpr double FLIGHT_MS = 500;
    static constexpr double BACK_DELAY_MS = 500;
    static constexpr double BACK_MS = 500;
    static constexpr double BACK_TOP = 100;    // the back button's distance below the window's top
    static constexpr double BACK_RISE = 500;   // how far above its place it starts to drop in
    static constexpr double AWARD_SCALE = 3;

    // The panel, made on first use (the start-up makes it when the start scene first shows).
    static std::shared_ptr<RewardsCollection> getInstance();
    static void resetForTests();

    std::string className() const override { return "ui.RewardsCollection"; }

    bool hasGot(int id) const;
    // 0 opens the collection; a medal id awards that medal (recorded and saved at once),
    // with its show, after which the collection stays open. Awarders test hasGot first.
    void show(int id = 0);
    // Records egg id (1 to 12) once; the twelfth awards the explorer medal.
    void onEggGot(int id);
    // The medal test by a slot name ("x" and the id read after its first six characters).
    bool isGot(const std::string& name) const;

    const std::vector<int>& rewardGot() const { return rewardGot_; }
    const std::vector<int>& eggGot() const { return eggGot_; }
    bool canClick() const { return canClick_; }
    // True from an award's start until its medal is back in its slot (and the ones waiting
    // after it too).
    bool awarding() const { return awarding_; }

protected:
    void onConstructed() override;

private:
    struct ItemInfo {
        std::shared_ptr<platform::MovieClip> view;
        double x = 0, y = 0, rotation = 0;
    };

    void loadRecord();
    void setUpSlots();
    void onAdded(platform::Event& e);
    void onResize(core::BroadcastVo& payload);
    void layout();
    void startAward(int id);
    void onEffectEnd();
    void onFlightEnd();
    void backIn();
    void onSlotTap(platform::Event& e);
    void onBack(platform::Event& e);
    void onCloseHint(platform::Event& e);
    void save();
    double backY() const;
    std::shared_ptr<platform::MovieClip> slot(const std::string& name) const;

    std::vector<int> rewardGot_;
    std::vector<int> eggGot_;
    RewardsCollectionRecord record_;
    bool canClick_ = false;
    bool awarding_ = false;
    bool flying_ = false;  // the medal is on its way back to its slot
    bool placed_ = false;
    std::optional<ItemInfo> itemInfo_;
    std::deque<int> waiting_;  // medals awarded while another one's show ran

    std::shared_ptr<platform::Sprite> shape_;  // the veil
    std::shared_ptr<platform::DisplayObject> bg_;
    std::shared_ptr<platform::DisplayObjectContainer> items_;
    std::shared_ptr<platform::DisplayObject> btnBack_;
    std::shared_ptr<platform::MovieClip> effectMc_;
    std::shared_ptr<platform::DisplayObjectContainer> hintView_;
    std::shared_ptr<platform::MovieClip> hintContent_;
};

}  // namespace app::ui
