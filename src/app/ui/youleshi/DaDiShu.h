#pragma once
// The whack-a-mole board: four moles `a1`-`a4` in `objs`, the mallet `hammer` and the hit
// count `_txt`. A press on the mallet (consumed) puts it on that finger, above the room's
// objects, mirrored while the finger is more than 33 units right of the board; another
// finger's press takes it over; the holding finger's release brings it back to rest at
// (-291, 136) in 0.3 s. Each time the mallet's clip reaches frame 4 it strikes at its point
// (155, -14): every mole that can be hit with its head under 100 units away is hit and
// counted. The twentieth hit reports easter egg 4, takes the mallet from the finger and
// asks for the finale ("PlayAnimation", "mouse"). The moles' time runs only while the board
// is on the stage; the first of them rises 5 to 6 s after the board is first shown.
#include <array>
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "platform/display/Geometry.h"
#include "platform/library/MovieClip.h"

namespace platform {
class TextField;
}

namespace app::ui::youleshi {

class DiShu;

class DaDiShu : public platform::MovieClip {
public:
    static constexpr int STRIKE_FRAME = 4;
    static constexpr platform::Point IMPACT{155, -14};
    static constexpr platform::Point REST{-291, 136};
    static constexpr double REACH = 100;
    static constexpr double MIRROR_X = 33;
    static constexpr int EGG_HITS = 20;
    static constexpr double RETURN_MS = 300;

    std::string className() const override { return "ui.youleshi.DaDiShu"; }

    int count() const { return count_; }
    bool inited() const { return inited_; }
    bool isHeld() const { return held_; }
    int touchId() const { return touchId_; }
    const std::shared_ptr<DiShu>& mole(int n) const { return moles_.at(n - 1); }
    const std::shared_ptr<platform::MovieClip>& hammer() const { return hammer_; }

protected:
    void onConstructed() override;

private:
    void onAdded(platform::Event& e);
    void onRemoved(platform::Event& e);
    void onHammerDown(platform::Event& e);
    void onStageMove(platform::Event& e);
    void onStageUp(platform::Event& e);
    void onTick(core::TickVo& tick);
    void firstTiming();
    void follow(const platform::Point& stagePt);
    void release();
    void strike();

    std::array<std::shared_ptr<DiShu>, 4> moles_;
    std::shared_ptr<platform::MovieClip> hammer_;
    std::shared_ptr<platform::DisplayObjectContainer> objs_;
    std::shared_ptr<platform::TextField> txt_;
    std::weak_ptr<platform::DisplayObject> heard_;
    int count_ = 0;
    int touchId_ = 0;
    bool held_ = false;
    bool inited_ = false;
};

}  // namespace app::ui::youleshi
