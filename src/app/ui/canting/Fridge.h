#pragma once
// The fridge's two halves, each with a `door` (the closed front, kept on frame 1) and over it
// `container`, the open inside (hidden: closed), holding `c`, the layer of what is in the
// fridge. A tap (DoorTap) on the door opens the half, a tap on the open inside closes it,
// each with "FX_SWITCH_DOOR"; a press on an object inside drags it out instead. An open half
// takes what is no wider than 250 into its fixed places, in `c`'s space:
// - FridgeBottom: four slots (-66, -65), (73, -65), (-66, 75), (73, 75), the nearest taken;
// - FridgeTopper: two compartments (ceilings -144 and 30, floors -46 to 0 and 97 to 138) and,
//   for raw eggs only, the egg rack right of 60 (x 55 to 250, rows at bottoms -26 and 109).
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"
#include "app/ui/canting/DoorTap.h"

namespace platform {
class MovieClip;
}

namespace app::ui::canting {

class FridgeHalf : public base::DropContainer {
public:
    static constexpr double MAX_WIDTH = 250;
    static constexpr const char* FX_DOOR = "FX_SWITCH_DOOR";

    bool isOpen() const;
    const std::shared_ptr<platform::MovieClip>& door() const { return door_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& inside() const { return container_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& content() const { return c_; }

    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

protected:
    void onConstructed() override;
    // Whether an object with this rect (in `c`'s space) fits; the half is open and the
    // object no wider than 250.
    virtual bool fits(const platform::Rect& r, int type) const = 0;
    // The move from the object's rect to its resting place.
    virtual platform::Point settle(const platform::Rect& r, int type) const = 0;

private:
    void onDown(platform::Event& e);
    void onUp(platform::Event& e);

    std::shared_ptr<platform::MovieClip> door_;
    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::shared_ptr<platform::DisplayObjectContainer> c_;
    DoorTap tap_;
};

class FridgeBottom : public FridgeHalf {
public:
    static constexpr platform::Point SLOTS[4] = {{-66, -65}, {73, -65}, {-66, 75}, {73, 75}};
    std::string className() const override { return "ui.canting.FridgeBottom"; }

protected:
    bool fits(const platform::Rect& r, int type) const override;
    platform::Point settle(const platform::Rect& r, int type) const override;
};

class FridgeTopper : public FridgeHalf {
public:
    std::string className() const override { return "ui.canting.FridgeTopper"; }

protected:
    bool fits(const platform::Rect& r, int type) const override;
    platform::Point settle(const platform::Rect& r, int type) const override;
};

}  // namespace app::ui::canting
