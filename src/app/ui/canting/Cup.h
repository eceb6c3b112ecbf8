#pragma once
// The restaurant's drinking cup. Cups stack: each holds the next in its `container` (its
// second layer, at (0, -54)), and the cup the drop routing reaches passes a new cup to the
// top of its stack, unless a cup from there up holds water. Only the top cup is filled (by
// a running sink, while the cup is dragged: it announces itself on the sinks' channel) and
// drunk (while dragged with water on top it announces itself on "FOOD_MOVE"). `waterMc`
// shows frame 6 full and its last frame empty; `bottom` and `cover` show the skin.
#include <memory>
#include <string>

#include "app/ui/base/IDrinkable.h"
#include "app/ui/base/InteractiveContainer.h"
#include "app/ui/canting/CookingOps.h"
#include "platform/display/Sprite.h"

namespace platform {
class MovieClip;
}

namespace app::ui::canting {

class Cup : public base::InteractiveContainer, public base::IDrinkable, public IWaterFillable {
public:
    static constexpr int FULL = 6;
    static constexpr double STACK_Y = -54;
    Cup();
    std::string className() const override { return "ui.canting.Cup"; }

    int skin() const { return skin_; }
    void setSkin(int value);
    // Puts `cup` into this cup's container at (0, -54) at once.
    void addCup(const std::shared_ptr<Cup>& cup);
    // The cup that may take another cup or water: the top cup when no cup from here up holds
    // water, else none.
    Cup* findCup();
    // The top cup of the stack that starts here.
    Cup* findContainerCup();
    // The cup held in the container, or none.
    std::shared_ptr<Cup> cupAbove() const;
    bool hasWater() const;
    void fillWater() override;
    void doDrink() override;
    void doAction(const vo::ActionVo& action) override;

    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

    const std::shared_ptr<platform::Sprite>& container() const { return container_; }
    const std::shared_ptr<platform::MovieClip>& water() const { return waterMc_; }

protected:
    void onConstructed() override;

private:
    void showSkin();
    void showWater(bool full);

    int skin_ = 1;
    std::shared_ptr<platform::Sprite> container_;
    std::shared_ptr<platform::MovieClip> waterMc_;
    std::shared_ptr<platform::MovieClip> bottom_;
    std::shared_ptr<platform::MovieClip> cover_;
};

}  // namespace app::ui::canting
