#pragma once
// A bench: characters sit on its seat line (their origin at y 4.4, pulled in so that 61 units
// left and 50 right of them lie on the seat `hitView`), other objects lie in a row along the
// seat (their centre at y -43). A newcomer pushes its neighbours apart, 5 units clear, and
// each pushed one pushes the next on its side; those pushed past the ends fall off and are
// dropped again elsewhere. Its layer of sitters is its nested handler layer, so a seated
// character can take what is dropped on it. Depth sorting sees it 20 units shorter.
#include <memory>
#include <optional>
#include <string>

#include "app/ui/base/DropContainer.h"
#include "platform/display/Sprite.h"

namespace app::ui::base {

class BaseLongChair : public DropContainer {
public:
    static constexpr double SEAT_Y = 4.4;
    static constexpr double ROW_CENTRE_Y = -43;
    static constexpr double MARGIN = 5;
    static constexpr double PERSON_LEFT = 61;
    static constexpr double PERSON_RIGHT = 50;
    static constexpr double FALL_LEFT = -232;
    static constexpr double FALL_RIGHT = 247;

    std::string className() const override { return "ui.base.BaseLongChair"; }

    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;
    platform::Rect getRect(const platform::DisplayObject& space) const override;

    const std::shared_ptr<platform::Sprite>& container() const { return container_; }
    // The seat area in the bench's space (measured once).
    platform::Rect seatRect();

protected:
    void onConstructed() override;

private:
    std::shared_ptr<platform::DisplayObject> hitViewMc;
    std::optional<platform::Rect> hitRect;
    std::shared_ptr<platform::Sprite> container_;
};

}  // namespace app::ui::base
