#pragma once
// The restaurant's serving tray. Trays stack: each holds in its `container` either the next
// tray up (at (0, -18)) or the objects lying on it, never both. The tray the drop routing
// reaches (the bottom of a stack: objects on trays are never asked) decides for the whole
// stack: a tray goes onto the top tray when that carries nothing, anything else onto the
// top tray's surface, pulled inside x -86 to 86 with its bottom between -19 and 14, and
// sorted into depth there.
#include <memory>
#include <string>

#include "app/ui/base/InteractiveContainer.h"
#include "platform/display/Sprite.h"

namespace app::ui::canting {

class TuoPan : public base::InteractiveContainer {
public:
    static constexpr double STACK_Y = -18;
    static constexpr double SURFACE_LEFT = -86;
    static constexpr double SURFACE_RIGHT = 86;
    static constexpr double BOTTOM_MIN = -19;
    static constexpr double BOTTOM_MAX = 14;
    static constexpr double TRAY_REACH = 100;
    static constexpr double TRAY_OVERLAP = 30;

    std::string className() const override { return "ui.canting.TuoPan"; }

    // Puts `tray` into this tray's container at (0, -18) at once.
    void addTuoPan(const std::shared_ptr<TuoPan>& tray);
    // The tray another tray may be laid on: the top tray when it carries no objects, else none.
    TuoPan* findTuoPan();
    // The tray objects go onto: the top tray.
    TuoPan* findItemContainer();
    // Lays the object on this tray: clamped to the surface, depth-sorted.
    void addItem(vo::TouchedPointItem& item);

    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

    const std::shared_ptr<platform::Sprite>& container() const { return container_; }
    // The tray held in the container, or none.
    std::shared_ptr<TuoPan> trayAbove() const;

protected:
    void onConstructed() override;

private:
    std::shared_ptr<platform::Sprite> container_;
};

}  // namespace app::ui::canting
