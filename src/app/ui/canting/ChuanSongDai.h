#pragma once
// The conveyor belt. Every child of the belt is a rider: an object let go over the surface
// (its rect within x -63 to 1012, bottom below -10 and top above 97) becomes a child, a
// bottom lower than 101 is raised onto 101 at once, and every Ticker broadcast moves each
// rider 3 units right, also while the restaurant is not shown. A rider whose x and whose
// shown left edge have both passed 1000 is let go 10 further right with the belt excluded;
// the game scene hears that only while the restaurant is shown, so elsewhere it drifts on.
// The third object the belt takes in a run awards medal 10 unless it is owned.
//
// The belt draws nothing of its own, since all its children ride: its picture is the
// sibling `chuanSongDaiView` just below it in the object layer. The running sound
// "FX_TRANS_BELT" is bound to that picture, so it plays while the belt is in the window also
// with nothing on it, and depth sorting takes the belt's foot from the picture, so riders do
// not move the belt among its neighbours.
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "app/ui/base/DropContainer.h"

namespace app::ui::canting {

class ChuanSongDai : public base::DropContainer {
public:
    static constexpr const char* FX_TRANS_BELT = "FX_TRANS_BELT";
    static constexpr const char* VIEW_NAME = "chuanSongDaiView";
    static constexpr double STEP = 3;
    static constexpr double END = 1000;
    static constexpr double RELEASE_STEP = 10;
    static constexpr double SURFACE_BACK = -10;
    static constexpr double SURFACE_FRONT = 101;
    static constexpr double LEFT = -63;
    static constexpr double RIGHT = 1012;
    static constexpr double TOP_BELOW = 97;
    static constexpr int MEDAL_AT = 3;

    std::string className() const override { return "ui.canting.ChuanSongDai"; }

    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;
    platform::Rect getRect(const platform::DisplayObject& space) const override;

    // How many objects the belt has taken in this run.
    int count() const { return count_; }
    // The picture the sound is bound to (the belt itself when it has none).
    std::shared_ptr<platform::DisplayObject> picture();

protected:
    void onConstructed() override;

private:
    void onTick(core::TickVo& tick);

    std::weak_ptr<platform::DisplayObject> view_;
    int count_ = 0;
};

}  // namespace app::ui::canting
