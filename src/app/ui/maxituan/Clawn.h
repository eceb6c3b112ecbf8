#pragma once
// The circus clown. He wears costume 5 (`clothView`) and hat 5 (`hat`); a press on either hands
// it to the finger (a new costume or ClawnHat) and leaves that part hidden on him until a
// costume 5 or a hat 5 is given back near it, which vanishes as he wears it again. Other
// costumes and hats are refused.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"

namespace platform {
class Event;
}

namespace app::ui::maxituan {

class Clawn : public base::DropContainer {
public:
    static constexpr int COSTUME = 5;
    static constexpr int HAT = 5;
    static constexpr double COSTUME_REACH = 200;
    static constexpr double HAT_REACH = 300;

    std::string className() const override { return "ui.maxituan.Clawn"; }

    void handleDrop(vo::TouchedPointItem& item) override;
    std::shared_ptr<platform::DisplayObject> clothView() const { return getChild<platform::DisplayObject>("clothView"); }
    std::shared_ptr<platform::DisplayObject> hatView() const { return getChild<platform::DisplayObject>("hat"); }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void onClothDown(platform::Event& e);
    void onHatDown(platform::Event& e);
    void handOut(platform::Event& e, platform::DisplayObject& part, const std::shared_ptr<platform::DisplayObject>& obj);
};

}  // namespace app::ui::maxituan
