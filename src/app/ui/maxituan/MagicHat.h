#pragma once
// The magic hat on the circus's round table: frame 1 idle, 2 getting ready, 3 to 5 the three
// tricks (a rabbit, doves, flowers). On frames 2 to 5 the hat's child at index ANI_INDEX is
// the frame's animation, stepped one image a tick. A press on the idle hat starts a
// performance and goes no further; presses during one reach what lies beneath. A trick is
// chosen at random when the preparation ends; once all three have been seen in the run, the
// end of a trick awards the magician medal (when it is not owned).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/TickVo.h"
#include "platform/library/MovieClip.h"

namespace platform {
class Event;
}

namespace app::ui::maxituan {

class MagicHat : public platform::MovieClip {
public:
    static constexpr int FRAME_IDLE = 1;
    static constexpr int FRAME_PREPARE = 2;
    static constexpr int FIRST_TRICK = 3;
    static constexpr int TRICKS = 3;
    static constexpr int ANI_INDEX = 3;

    std::string className() const override { return "ui.maxituan.MagicHat"; }

    // Picks the trick frame (3, 4 or 5); random with equal chances unless replaced.
    std::function<int()> chooseTrick;

    const std::vector<int>& showed() const { return showed_; }
    int idx() const { return idx_; }
    const std::shared_ptr<platform::MovieClip>& curAni() const { return curAni_; }
    bool performing() const { return ticking_; }

protected:
    void onConstructed() override;

private:
    void onDown(platform::Event& e);
    void onTick(core::TickVo& tick);
    void takeAni();
    void startTrick();
    void endTrick();
    void showEffects(bool on);

    std::vector<int> showed_;
    int idx_ = 0;
    std::shared_ptr<platform::MovieClip> curAni_;
    std::shared_ptr<platform::MovieClip> lights_;
    std::shared_ptr<platform::MovieClip> stars_;
    bool ticking_ = false;
};

}  // namespace app::ui::maxituan
