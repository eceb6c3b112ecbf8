#pragma once
// A round stool of the souvenir shop ("deng1" to "deng3"): it seats one character (its
// origin within 50 sideways of the seat and between 58 above and 34 below it) or holds one
// object (its centre within 50 of (0, -55)); a newcomer pushes the one before off, 50 up and
// never back onto this stool. The one on it can still be dressed, fed and handed things.
// When the three stools of the shop all seat a character, easter egg 10 is found (once) and
// a drink topped with a double ice cream appears at (681, 680) in a puff of smoke.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"

namespace platform {
class Sprite;
}

namespace app::ui::jinianpindian {

class YuanDeng : public base::DropContainer {
public:
    static constexpr platform::Point DRINK_AT{681, 680};
    static constexpr double SEAT_Y = -55;

    std::string className() const override { return "ui.jinianpindian.YuanDeng"; }

    // The first child of `container` is a character.
    bool hasPerson() const;
    // The three-stool check on the stools' parent.
    static void checkPerson(platform::DisplayObjectContainer& parent);
    const std::shared_ptr<platform::Sprite>& container() const { return container_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

private:
    std::shared_ptr<platform::Sprite> container_;
};

}  // namespace app::ui::jinianpindian
