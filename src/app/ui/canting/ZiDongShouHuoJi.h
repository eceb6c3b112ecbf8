#pragma once
// The vending machine and its goods. Behind the glass, `objContainer` holds the goods on two
// shelves; a press there takes the front-most good under the finger (its born place, the
// shelf slot, recorded once), moves it into the output tray `dropContainer` at the same
// place on the screen, plays "FX_ZI_DONG_SHOU_HUO_JI", tips it over (0.1 s to 90 degrees and
// 50 up) and lets it fall onto the tray's floor (y 201, within x -110 to 110). The tray is
// seen only through `maskView`; a press on its lower part (y 148 and below, in the machine's
// space) drags the good under the finger out at once, without "FX_CLICK". Small objects let
// go over the shelves (at most 100 tall as shown when let go) are put on the nearer shelf.
// Neither layer passes presses to the goods; the machine asks no layer for drops.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/vo/Constant.h"
#include "platform/display/Sprite.h"

namespace app::ui::canting {

class ZiDongShouHuoJi : public base::DropContainer {
public:
    static constexpr const char* FX_DROP = "FX_ZI_DONG_SHOU_HUO_JI";
    // Shelves, in objContainer's space.
    static constexpr double UPPER_SHELF = -11.5;
    static constexpr double LOWER_SHELF = 112;
    static constexpr double UPPER_BELOW = -7;  // a bottom above this goes onto the upper shelf
    static constexpr double SHELF_LEFT = -126;
    static constexpr double SHELF_RIGHT = 126;
    static constexpr double MAX_HEIGHT = 100;
    // The tray, in the machine's space.
    static constexpr double TRAY_FLOOR = 201;
    static constexpr double TRAY_LEFT = -110;
    static constexpr double TRAY_RIGHT = 110;
    static constexpr double TRAY_PRESS_FROM = 148;
    // The tip over before the fall.
    static constexpr double TIP_MS = 100;
    static constexpr double TIP_ROTATION = 90;
    static constexpr double TIP_LIFT = 50;

    std::string className() const override { return "ui.canting.ZiDongShouHuoJi"; }

    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

    const std::shared_ptr<platform::DisplayObjectContainer>& shelves() const { return objContainer_; }
    const std::shared_ptr<platform::Sprite>& tray() const { return dropContainer_; }

protected:
    void onConstructed() override;

private:
    void onShelfDown(platform::Event& e);
    void onTrayDown(platform::Event& e);
    void fall(const std::shared_ptr<base::InteractiveObj>& good);
    // The front-most visible draggable child of `layer` whose bounds hold the stage point.
    static std::shared_ptr<base::InteractiveObj> goodAt(const platform::DisplayObjectContainer& layer,
                                                        const platform::Point& stagePoint);

    std::shared_ptr<platform::DisplayObjectContainer> objContainer_;
    std::shared_ptr<platform::Sprite> dropContainer_;
};

// The goods: plain draggable objects whose footprint is what they show as they lie, their
// turn included, so that a good that tipped over rests on a line with its side.
class VendingGood : public base::InteractiveObj {
public:
    platform::Rect getValidRect(const platform::DisplayObject& space) const override;
};

class KeLe : public VendingGood {
public:
    KeLe() { type = vo::Constant::TYPE_KE_LE; }
    std::string className() const override { return "ui.canting.KeLe"; }
};

class JuiceBottle : public VendingGood {
public:
    JuiceBottle() { type = vo::Constant::TYPE_JUICE_BOTTLE; }
    std::string className() const override { return "ui.canting.JuiceBottle"; }
};

class ShuPian : public VendingGood {
public:
    std::string className() const override { return "ui.canting.ShuPian"; }
};

class QiaoKeLi : public VendingGood {
public:
    std::string className() const override { return "ui.canting.QiaoKeLi"; }
};

}  // namespace app::ui::canting
