#pragma once
// The restaurant's foods and props. Doneness is the alpha of the child `shou`, the cooked
// picture over the raw one (0 raw, 1 done). Fruits are always edible; fish, beef, shrimp and
// the pizza above 0.5; the cake pan above 0.8. An eaten piece goes home raw; a bread is gone
// once eaten; an eaten poached egg sends its raw egg home and goes; an eaten cake leaves the
// empty pan on the finger, ready for flour again.
#include <memory>
#include <string>

#include "app/core/BroadcastVo.h"
#include "app/ui/base/FoodItem.h"
#include "app/ui/canting/CookingOps.h"
#include "app/vo/Constant.h"

namespace platform {
class MovieClip;
}

namespace app::ui::canting {

// Doneness read from and written to a cooked picture (none: always 0).
double donenessOf(const platform::DisplayObject* shou);
void setDoneness(platform::DisplayObject* shou, double value);

template <int Type>
class Fruit : public base::FoodItem {
public:
    Fruit() { type = Type; }
};

class Apple : public Fruit<vo::Constant::TYPE_APPLE> {
public:
    std::string className() const override { return "ui.canting.Apple"; }
};
class Orange : public Fruit<vo::Constant::TYPE_ORANGLE> {
public:
    std::string className() const override { return "ui.canting.Orange"; }
};
class Lemon : public Fruit<vo::Constant::TYPE_LEMON> {
public:
    std::string className() const override { return "ui.canting.Lemon"; }
};

// A piece that cooks in the pan or bakes in the oven, edible above half done.
class RawFood : public base::FoodItem, public ICookable {
public:
    static constexpr double EDIBLE_ABOVE = 0.5;

    double doneness() const { return donenessOf(shou_.get()); }
    void doCooking(double amount) override;
    bool canEat() override { return doneness() > EDIBLE_ABOVE; }
    void reset() override;

protected:
    void onConstructed() override;
    std::shared_ptr<platform::DisplayObject> shou_;
};

class Fish : public RawFood {
public:
    Fish() { type = vo::Constant::TYPE_FISH; }
    std::string className() const override { return "ui.canting.Fish"; }
};
class NiuRou : public RawFood {
public:
    NiuRou() { type = vo::Constant::TYPE_NIU_ROU; }
    std::string className() const override { return "ui.canting.NiuRou"; }
};
class Xia : public RawFood {
public:
    Xia() { type = vo::Constant::TYPE_XIA; }
    std::string className() const override { return "ui.canting.Xia"; }
};
class Pizza : public RawFood {
public:
    Pizza() { type = vo::Constant::TYPE_PIZZA; }
    std::string className() const override { return "ui.canting.Pizza"; }
};

// A slice from the bread bag: edible at once, browned by the toaster, gone once eaten.
class Bread : public base::FoodItem, public IToastable {
public:
    Bread() { type = vo::Constant::TYPE_BREAD; }
    std::string className() const override { return "ui.canting.Bread"; }

    double doneness() const { return donenessOf(shou_.get()); }
    void setProgress(double level) override;
    void doEatAndReborn() override;
    bool returnsHome() const override { return false; }
    // A bread has no home: a handler that sends it home leaves it where it is.
    void reborn() override {}

protected:
    void onConstructed() override;
    std::shared_ptr<platform::DisplayObject> shou_;
};

// A cake tin: flour passed over the empty tin gives batter (`sheng`), baking raises the
// cake's doneness (`shou`), eaten above 0.8 it empties and stays in the hand.
class CakePan : public base::FoodItem, public ICookable {
public:
    static constexpr double EDIBLE_ABOVE = 0.8;
    std::string className() const override { return "ui.canting.CakePan"; }

    double doneness() const { return donenessOf(shou_.get()); }
    bool hasBatter() const;
    void doCooking(double amount) override;
    bool canEat() override { return doneness() > EDIBLE_ABOVE; }
    // Emptied: no cake, no batter, listening for flour again. Not marked eaten, so the game
    // scene leaves it on the finger.
    void doEat() override;
    void doEatAndReborn() override {}
    void reset() override;

protected:
    void onConstructed() override;

private:
    void onFlour(core::BroadcastVo& vo);
    std::shared_ptr<platform::DisplayObject> shou_;
    std::shared_ptr<platform::DisplayObject> sheng_;
};

// What the pan makes of a raw egg; it remembers the egg, which comes home once this is eaten.
class PoachedEgg : public base::FoodItem {
public:
    std::string className() const override { return "ui.canting.PoachedEgg"; }

    void doEatAndReborn() override;
    bool returnsHome() const override { return false; }
    void reborn() override {}

    std::shared_ptr<base::InteractiveObj> egg;
};

class Egg : public base::InteractiveObj {
public:
    Egg() { type = vo::Constant::TYPE_EGG; }
    std::string className() const override { return "ui.canting.Egg"; }
};

// The flour sack tilts while held and announces itself on "FLOUR_OBJ" as it moves.
class Flour : public base::InteractiveObj {
public:
    std::string className() const override { return "ui.canting.Flour"; }
    void doAction(const vo::ActionVo& action) override;
};

// A seasoning bottle: tilts to -56 degrees in 0.2 s while held, back upright when let go.
class Bottle : public base::InteractiveObj {
public:
    void doAction(const vo::ActionVo& action) override;
};
class JiangYouPing : public Bottle {
public:
    std::string className() const override { return "ui.canting.JiangYouPing"; }
};
class TiaoWeiPing1 : public Bottle {
public:
    std::string className() const override { return "ui.canting.TiaoWeiPing1"; }
};
class TiaoWeiPing2 : public Bottle {
public:
    std::string className() const override { return "ui.canting.TiaoWeiPing2"; }
};

// The bowl: announces itself to the sinks while dragged; water shows frame 7 of `soap`.
class DaWan : public base::InteractiveObj, public IWaterFillable {
public:
    static constexpr int EMPTY = 1;
    static constexpr int WATER = 7;
    DaWan() { type = vo::Constant::TYPE_DA_WAN; }
    std::string className() const override { return "ui.canting.DaWan"; }

    void reset() override;
    void doAction(const vo::ActionVo& action) override;
    void fillWater() override;
    int content() const;

protected:
    void onConstructed() override;

private:
    std::shared_ptr<platform::MovieClip> soap_;
};

}  // namespace app::ui::canting
