#pragma once
// The ticket booth: the drawer's character 1 stands in it as the clerk, where the art's
// placeholder `person1` stood and at its depth; the tickets `ticket1`-`ticket4` lie on its
// counter. Characters dropped into the booth (35 < x < 229, y < -128, their position point)
// stand at y -213; other objects (their footprint within left > -203, right < 273,
// bottom < -187) are set on the counter, falling to rest on y -247 when above it. Everything
// but a cart passes the type test. Drops onto the clerk or the characters in the booth are
// offered to them first.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"

namespace platform {
class Sprite;
}

namespace app::ui::shiwai {

class ShouPiaoTing : public base::DropContainer {
public:
    static constexpr double PERSON_X0 = 35, PERSON_X1 = 229, PERSON_Y_MAX = -128;
    static constexpr double PERSON_Y = -213;
    static constexpr double OBJ_LEFT = -203, OBJ_RIGHT = 273, OBJ_BOTTOM = -187;
    static constexpr double COUNTER_Y = -247;

    std::string className() const override { return "ui.shiwai.ShouPiaoTing"; }

    const std::shared_ptr<platform::Sprite>& personContainer() const { return personContainer_; }
    const std::shared_ptr<platform::Sprite>& objContainer() const { return objContainer_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

private:
    std::shared_ptr<platform::Sprite> personContainer_;
    std::shared_ptr<platform::Sprite> objContainer_;
};

}  // namespace app::ui::shiwai
