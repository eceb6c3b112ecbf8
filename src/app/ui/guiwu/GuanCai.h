#pragma once
// The coffin: frame 1 closed, 2 the vampire rising, 3 bats flying out (on 2 and 3 its second
// child is the animation, stepped a frame a tick). A tap on the closed coffin reports egg 8
// and opens it: bats on the first three, the vampire on the fourth, then round again. Taps
// while it is open only click.
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "app/ui/base/Click2Play.h"

namespace app::ui::guiwu {

class GuanCai : public base::Click2Play {
public:
    static constexpr int FRAME_CLOSED = 1;
    static constexpr int FRAME_VAMPIRE = 2;
    static constexpr int FRAME_BATS = 3;
    static constexpr int TURN = 4;

    std::string className() const override { return "ui.guiwu.GuanCai"; }
    int count() const { return count_; }
    const std::shared_ptr<platform::MovieClip>& curAni() const { return ani_; }

protected:
    void handleClick() override;

private:
    void onTick(core::TickVo& tick);
    void close();
    int count_ = 0;
    std::shared_ptr<platform::MovieClip> ani_;
    bool ticking_ = false;
};

}  // namespace app::ui::guiwu
