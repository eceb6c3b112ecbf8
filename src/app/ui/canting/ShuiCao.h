#pragma once
// The sink. A press opens or closes the tap: the stream `water` shows or hides at once, the
// running-water loop binds to the sink, and the tap's handle `waterAni` steps one frame a
// tick (1-20 opening, 21-50 closing; frame f of the one matches 51 - f of the other, so a
// press mid-way turns back from the mirrored frame). Vessels announce themselves while
// dragged on the sinks' shared channel "OBJ" (`notify`); a running sink fills the one whose
// footprint lies under its tap.
#include <memory>
#include <string>

#include "app/core/BroadcastVo.h"
#include "app/core/Listener.h"
#include "app/core/TickVo.h"
#include "platform/library/MovieClip.h"

namespace app::ui::base {
class InteractiveObj;
}

namespace app::ui::canting {

class ShuiCao : public platform::MovieClip {
public:
    static constexpr const char* CHANNEL = "OBJ";
    static constexpr const char* FX_WATER = "FX_SHUI_LONG_TOU";
    std::string className() const override { return "ui.canting.ShuiCao"; }

    // Every sink checks `vessel` (which must be an IWaterFillable to be filled).
    static void notify(base::InteractiveObj& vessel);
    static core::Listener& channel();
    static void resetForTests();

    bool isOpen() const;
    int tapFrame() const;
    bool isAnimating() const { return animating_; }

protected:
    void onConstructed() override;

private:
    void onDown(platform::Event& e);
    void check(core::BroadcastVo& vo);
    void step(core::TickVo& tick);

    std::shared_ptr<platform::DisplayObject> water_;
    std::shared_ptr<platform::MovieClip> ani_;
    bool animating_ = false;
};

}  // namespace app::ui::canting
