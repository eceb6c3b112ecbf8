#pragma once
// The drink cup of the souvenir shop's coffee bar and of the restaurant's drink machine. It
// is carried like any object and stacks with other cups: a cup let go over a cup (its centre
// less than 30 sideways from that cup's origin, its foot inside that stack's drawn height) goes
// onto the top of that stack, unless the top cup holds a drink. `content` shows what is in it
// (frames 1-4 drinks, 5 water, 6 empty, the last drained); `maskView`, the mask of `content`,
// is the level (y 70 empty, y 7 full). Machines pour into the top cup (`setContentIdx`, then
// `addProgress`), a running sink fills a lone cup with water, and a character drinks the top
// cup while a stack whose top holds a drink is carried to its mouth. Its footprint is a fixed
// box round its origin, whatever is stacked on it.
//
// Sent home, a cup whose born holder (the rim of another cup) now lies inside its own stack,
// or holds another cup, goes onto the top of that born stack when that makes no loop, else onto
// its floor where it was born.
#include <memory>
#include <optional>
#include <string>

#include "app/ui/base/IDrinkable.h"
#include "app/ui/base/InteractiveContainer.h"
#include "app/ui/canting/CookingOps.h"

namespace platform {
class MovieClip;
class DisplayObjectContainer;
}  // namespace platform

namespace app::ui::jinianpindian {

class CoffeeCup : public base::InteractiveContainer, public base::IDrinkable, public canting::IWaterFillable {
public:
    static constexpr platform::Rect VALID_RECT{-26, -37, 54, 79};
    static constexpr double EMPTY_Y = 70;
    static constexpr double FULL_Y = 7;
    // The mask's rise for a progress of 1: a full pour.
    static constexpr double FULL_RISE = 63;
    static constexpr double STACK_REACH = 30;
    static constexpr int WATER = 5;
    static constexpr int EMPTY = 6;

    CoffeeCup();
    std::string className() const override { return "ui.jinianpindian.CoffeeCup"; }

    // Puts `cup` (with its stack) on this cup's rim at (0, 0).
    void addCup(const std::shared_ptr<CoffeeCup>& cup);
    // Frames 1 to 4.
    bool hasCoffee() const;
    bool hasChild() const;
    // The cup stacked on this one, or none.
    std::shared_ptr<CoffeeCup> childCup() const;
    // The top of the stack above this cup (this cup when nothing is stacked on it).
    CoffeeCup& findChildCup();
    // On the top cup: another frame shows that frame with the level at empty; the same frame
    // keeps its level.
    void setContentIdx(int frame);
    // On the top cup: the level rises by `p` full cups, never above full.
    void addProgress(double p);
    // A lone cup becomes a full cup of water; a cup with a cup on it is left as it is.
    void fillWater() override;
    // The top cup is drained (the last frame), its level kept.
    void doDrink() override;
    void reset() override;
    void reborn() override;
    void createBornInfo() override;
    void doAction(const vo::ActionVo& action) override;
    platform::Rect getValidRect(const platform::DisplayObject& space) const override;
    void handleDrop(vo::TouchedPointItem& item) override;

    int contentFrame() const;
    int lastFrame() const;
    double level() const;
    const std::shared_ptr<platform::DisplayObjectContainer>& holder() const { return container_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void setLevel(double y);
    // Where the cup goes home to when its born holder cannot take it (see the top).
    void redirectHome();

    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::shared_ptr<platform::MovieClip> content_;
    std::shared_ptr<platform::DisplayObject> mask_;
    // The floor's object layer the cup was born over, and its born point there.
    std::weak_ptr<platform::DisplayObjectContainer> bornFloor_;
    platform::Point bornFloorPoint_;
};

}  // namespace app::ui::jinianpindian
