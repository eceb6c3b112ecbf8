#pragma once
// The cauldron's drop zone in the object layer: it shows nothing (its drawn children go when
// it is built) and takes only ingredients whose footprint lies over the pot (left > -223,
// right < 180, bottom < 167 in its own coordinates; the top is free), handing each to the
// witch group, its scene's child "witress".
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"

namespace app::ui::guiwu {

class Witress;

class MagicPan : public base::DropContainer {
public:
    static constexpr double LEFT = -223;
    static constexpr double RIGHT = 180;
    static constexpr double BOTTOM = 167;

    std::string className() const override { return "ui.guiwu.MagicPan"; }
    // Whether a footprint in the zone's coordinates lies over the pot.
    static bool overPot(const platform::Rect& r);

    void handleDrop(vo::TouchedPointItem& item) override;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    std::weak_ptr<Witress> witress_;
};

}  // namespace app::ui::guiwu
