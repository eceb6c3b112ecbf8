#pragma once
// The clown stand and its two costume hangers. A press on a full hanger (`view`, the hero
// costume, showing) hands a new costume 1 to that finger and empties the hanger; the stand
// takes costume 1 back onto an empty hanger whose place lies less than 150 from the costume's
// centre (`c1` first), shows that hanger full again and discards the costume.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"

namespace app::ui::jinianpindian {

class CartoonCloth : public platform::MovieClip {
public:
    static constexpr int COSTUME = 1;
    std::string className() const override { return "ui.jinianpindian.CartoonCloth"; }

    bool isFull() const;
    void setFull(bool full);

protected:
    void onConstructed() override;

private:
    void onDown(platform::Event& e);
    std::shared_ptr<platform::DisplayObject> view_;
};

class XiaoChou : public base::DropContainer {
public:
    static constexpr double REACH = 150;

    XiaoChou();
    std::string className() const override { return "ui.jinianpindian.XiaoChou"; }
    const std::shared_ptr<CartoonCloth>& c1() const { return c1_; }
    const std::shared_ptr<CartoonCloth>& c2() const { return c2_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

private:
    // The empty hanger within reach of a costume whose centre is `m`, c1 first; none.
    std::shared_ptr<CartoonCloth> freeHangerNear(const platform::Point& m) const;

    std::shared_ptr<CartoonCloth> c1_;
    std::shared_ptr<CartoonCloth> c2_;
};

}  // namespace app::ui::jinianpindian
