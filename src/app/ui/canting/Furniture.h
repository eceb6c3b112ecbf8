#pragma once
// The restaurant's fixed furniture that objects are laid on; none takes a character.
// - DaZhuo, the long serving counter: takes what is let go with its bottom between 34 and 80
//   over x -525 to 514, into its drawn `container` (asked first); its right part (right edge
//   beyond 87) has its top line at 65, its middle (an edge between -188 and 22) at 73, and
//   objects are only ever lowered onto a line.
// - Desk, a dining table's top: takes what lies within x -158 to 158 and y -126 to 120 into
//   its `container` (never asked) and leaves it exactly where it was let go.
// - FoodHolder, a wall rack: its line at y 0 from x -50 to 224; objects become its children.
// - ShuiGuoShiWu, the produce shelf: three bays (-454 to -202, -125 to 131, 212 to 466) on two
//   shelves (bottoms -22 and 134); nothing taller than 120 as displayed when let go.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"
#include "platform/display/Sprite.h"

namespace app::ui::canting {

class DaZhuo : public base::DropContainer {
public:
    static constexpr double RIGHT_LINE = 65;
    static constexpr double MIDDLE_LINE = 73;
    // Depth sorting sees the counter's foot at the back of its top, so what stands on its
    // drawing in the object layer (the tray pile) is drawn over it, and what stands behind
    // the counter under it.
    static constexpr double SORT_FOOT = 56;
    std::string className() const override { return "ui.canting.DaZhuo"; }

    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;
    platform::Rect getRect(const platform::DisplayObject& space) const override;
    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return container_; }

protected:
    void onConstructed() override;

private:
    std::shared_ptr<platform::DisplayObjectContainer> container_;
};

class Desk : public base::DropContainer {
public:
    std::string className() const override { return "ui.canting.Desk"; }

    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;
    const std::shared_ptr<platform::Sprite>& container() const { return container_; }

protected:
    void onConstructed() override;

private:
    std::shared_ptr<platform::Sprite> container_;
};

class FoodHolder : public base::DropContainer {
public:
    std::string className() const override { return "ui.canting.FoodHolder"; }

    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

protected:
    void onConstructed() override;
};

class ShuiGuoShiWu : public base::DropContainer {
public:
    static constexpr double MAX_HEIGHT = 120;
    static constexpr double UPPER_SHELF = -22;
    static constexpr double LOWER_SHELF = 134;
    std::string className() const override { return "ui.canting.ShuiGuoShiWu"; }

    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

protected:
    void onConstructed() override;
};

}  // namespace app::ui::canting
