#pragma once
// A dining chair: it seats one character (its feet at (0, 111)) or holds one object (centred,
// its bottom on 65) in its `container`, which is asked first for a drop, so a seated
// character takes the hat let go over its head. A newcomer pushes the occupant out: it jumps
// to a bottom of 150 and is dropped again with this chair excluded. When a character sits
// down and all six chairs "chair1"-"chair6" (siblings; a missing one counts as empty) seat
// one, easter egg 12 is found once: three dinosaur cakes drop onto the tables, each with a
// puff of smoke.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"
#include "app/ui/base/InteractiveObj.h"
#include "platform/display/Sprite.h"

namespace app::ui::canting {

class Chair : public base::DropContainer {
public:
    static constexpr int CHAIRS = 6;
    static constexpr platform::Point SEAT{0, 111};
    static constexpr double OBJECT_BOTTOM = 65;
    static constexpr double PUSH_OUT_BOTTOM = 150;
    // Where the cakes appear, in the chairs' parent's space.
    static constexpr platform::Point CAKE_POINTS[3] = {{827, 771}, {1795, 771}, {2759, 771}};
    static constexpr const char* CAKE_SYMBOL = "canting.DinosaurCake";
    static constexpr const char* SHOW_SMOKE = "ShowSmoke";

    std::string className() const override { return "ui.canting.Chair"; }

    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;
    // Exactly one thing on the seat, and it is a character.
    bool hasPerson() const;
    const std::shared_ptr<platform::Sprite>& container() const { return container_; }

protected:
    void onConstructed() override;

private:
    void checkEgg();

    std::shared_ptr<platform::Sprite> container_;
};

// The cake the six seated characters find: a cake with a little dinosaur on it.
class DinosaurCake : public base::InteractiveObj {
public:
    std::string className() const override { return "ui.canting.DinosaurCake"; }
};

}  // namespace app::ui::canting
