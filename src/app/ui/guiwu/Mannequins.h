#pragma once
// The three mannequins of the haunted house. A press on a piece of a costume (hat, clothes,
// on Model1 the glasses) is consumed, hides the piece and puts a new wearable of that piece
// under the finger ("drag_start" from the wearable; no "FX_CLICK", no "SELECTED").
//
// Model1 wears the witch's costume (`model`, with the glow `lightAni`): shown when egg 11 is
// owned (onGot, through the static instance, when it is found), each piece handed out once a
// run, nothing taken. Model2 (armour, with the spear `obj`) and Model3 (the scarecrow, with
// the broom `obj`) take their own pieces back within a radius of a point each.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"

namespace app::ui::base {
class InteractiveObj;
}

namespace app::ui::guiwu {

class Model1 : public base::DropContainer {
public:
    std::string className() const override { return "ui.guiwu.Model1"; }
    // The last Model1 built.
    static std::shared_ptr<Model1> instance();
    // Shows the costume and its glow.
    void onGot();

protected:
    void onConstructed() override;
    bool canAccept(int type) override;

private:
    void onHat(platform::Event& e);
    void onCloth(platform::Event& e);
    void onGlass(platform::Event& e);
    void handOut(const char* piece, std::shared_ptr<base::InteractiveObj> wearable, platform::Event& e);
};

// A mannequin that hands out its hat and clothes and takes them and its prop back.
class PropModel : public base::DropContainer {
public:
    struct Spec {
        int clothId;
        platform::Point clothPt;
        double clothRadius;
        int hatId;
        const char* hatSymbol;
        platform::Point hatPt;
        double hatRadius;
        platform::Point propPt;
        double propRadius;
    };

    void handleDrop(vo::TouchedPointItem& item) override;
    const platform::Point& objPt() const { return objPt_; }
    virtual const Spec& spec() const = 0;
    // Whether the object is this mannequin's own prop (by class).
    virtual bool isOwnProp(const base::InteractiveObj& obj) const = 0;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void onHat(platform::Event& e);
    void onCloth(platform::Event& e);
    platform::Point objPt_;
};

class Model2 : public PropModel {
public:
    std::string className() const override { return "ui.guiwu.Model2"; }
    const Spec& spec() const override;
    bool isOwnProp(const base::InteractiveObj& obj) const override;
};

class Model3 : public PropModel {
public:
    std::string className() const override { return "ui.guiwu.Model3"; }
    const Spec& spec() const override;
    bool isOwnProp(const base::InteractiveObj& obj) const override;
};

}  // namespace app::ui::guiwu
