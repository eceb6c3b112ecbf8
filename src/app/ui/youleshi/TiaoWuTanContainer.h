#pragma once
// The dance mat: takes one character (its own position less than 340 units left or right of
// the mat's origin) while it is empty, hides it and puts a `Dancer` dressed like it in its
// place, which starts a game on the dance screen "tiaoWuTan" (a child of the scene). Once a
// press on the dancer has handed the character back and the mat is empty, the game ends.
// Whatever the editor placed in the mat goes when it is built: the mat itself is drawn in
// the floor.
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "app/ui/base/DropContainer.h"

namespace app::ui::youleshi {

class TiaoWuTan;

class TiaoWuTanContainer : public base::DropContainer {
public:
    static constexpr double REACH_X = 340;
    static constexpr platform::Point DANCER_AT{2.55, 21.55};

    std::string className() const override { return "ui.youleshi.TiaoWuTanContainer"; }
    // The last mat built.
    static std::shared_ptr<TiaoWuTanContainer> instance();

    void handleDrop(vo::TouchedPointItem& item) override;
    // Every dancer on the mat does its move.
    void doAction();
    std::shared_ptr<TiaoWuTan> tiaoWuTan() const { return tiaoWuTan_.lock(); }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void onTick(core::TickVo& tick);

    std::weak_ptr<TiaoWuTan> tiaoWuTan_;
    bool searched_ = false;
};

}  // namespace app::ui::youleshi
