#pragma once
// A cotton-candy stick. Its part `sugar` is the candy (frames 1-3 the three colours, 4 none;
// its scale 0 to 1 the candy's size) and `holder` the grip. A new stick has no candy; a ready
// stick (`setAsProduct`) carries a full candy of its colour. Held in the stall's machine an
// empty stick takes the next colour of a bag shared by every stick (1, 2 and 3 in random
// order, refilled when empty) and its candy grows to full in 2 s of holding it there. While
// dragged it is food (the candy is edible above a third of its size) and it tells the stalls
// where it is on the "MHT" channel. Eating a candy empties the stick, which stays under the
// finger; eating three different colours (counted over every stick) finds egg 2 and sends
// "ShowEgg" with the egg "mht", and the count starts again.
#include <memory>
#include <string>
#include <vector>

#include "app/core/TickVo.h"
#include "app/ui/base/FoodItem.h"

namespace app::ui::shiwai {

class MHT : public base::FoodItem {
public:
    static constexpr int NO_CANDY = 4;
    static constexpr double INIT_Y = -62;
    static constexpr double TARGET_Y = -74;
    static constexpr double GROW_MS = 2000;
    static constexpr double EDIBLE_SCALE = 0.3;

    MHT();
    std::string className() const override { return "ui.shiwai.MHT"; }

    void setAsProduct(int colour);
    void setInZone(bool in);
    void doAction(const vo::ActionVo& action) override;
    bool canEat() override;
    void doEat() override;
    void reset() override;
    // A copy carries the candy as it is now.
    std::shared_ptr<base::InteractiveObj> clone() override;

    int skinId() const { return skinId_; }
    bool isProduct() const { return isProduct_; }
    bool isInZone() const { return isInZone_; }
    const std::shared_ptr<platform::MovieClip>& sugar() const { return sugar_; }
    // The candy's size, 0 to 1.
    double candy() const;

    // What every stick shares for the run: the colours still in the bag (the next is the
    // last) and the distinct colours eaten since the last egg.
    static std::vector<int>& skins();
    static std::vector<int>& eatted();
    static void resetForTests();

protected:
    void onConstructed() override;

private:
    void onGrow(core::TickVo& tick);
    void stopGrowing();
    void showEmpty(double y);
    static void fillBag();

    std::shared_ptr<platform::MovieClip> sugar_;
    int skinId_ = 0;
    bool isProduct_ = false;
    bool isInZone_ = false;
    bool growing_ = false;
};

// The special rainbow candy of egg 2: food that is used up once eaten.
class SpecialMHT : public base::FoodItem {
public:
    SpecialMHT();
    std::string className() const override { return "ui.shiwai.SpecialMHT"; }
    void doEatAndReborn() override;
    bool returnsHome() const override { return false; }
};

}  // namespace app::ui::shiwai
