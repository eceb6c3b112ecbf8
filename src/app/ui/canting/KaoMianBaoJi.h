#pragma once
// The toaster and the bread bag. The toaster takes one bread into its slot (a layer beneath
// its drawing that passes no presses to the bread), pulls the lever `switcher` down and
// browns the bread over 3000 ms of ticks while the lever rises; then "FX_TOAST_READY" plays
// and the bread pops up. A press on the popped bread picks it up ("drag_start" from the
// toaster). A press on the bread bag puts a new bread on the finger, every time.
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "app/ui/base/DropContainer.h"
#include "platform/library/MovieClip.h"

namespace app::ui::base {
class InteractiveObj;
}

namespace app::ui::canting {

class KaoMianBaoJi : public base::DropContainer {
public:
    static constexpr int TOAST_MS = 3000;
    static constexpr double LEVER_DOWN = 52;
    static constexpr double LEVER_TRAVEL = 55;
    static constexpr double LEVER_TOP = LEVER_DOWN - LEVER_TRAVEL;
    static constexpr double POP_Y = -57;
    std::string className() const override { return "ui.canting.KaoMianBaoJi"; }

    void handleDrop(vo::TouchedPointItem& item) override;
    int times() const { return times_; }
    const std::shared_ptr<platform::Sprite>& container() const { return container_; }
    double leverY() const;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void toast(core::TickVo& tick);
    void onBreadDown(platform::Event& e);

    std::shared_ptr<platform::Sprite> container_;
    std::shared_ptr<platform::DisplayObject> switcher_;
    int times_ = 0;
};

class MianBao : public platform::MovieClip {
public:
    std::string className() const override { return "ui.canting.MianBao"; }

protected:
    void onConstructed() override;

private:
    void onDown(platform::Event& e);
};

// Puts `view` on the finger of the press `e`: "SELECTED", then "drag_start" from `from`
// (the press point in `view`'s parent's space, the stage point).
void startDragFrom(platform::DisplayObject& from, const std::shared_ptr<base::InteractiveObj>& view,
                   const platform::Event& e);

}  // namespace app::ui::canting
