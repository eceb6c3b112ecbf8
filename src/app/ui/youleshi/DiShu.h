#pragma once
// One mole of the whack-a-mole board. It waits in its hole (frame 6) until its countdown
// runs out, rises (frame 1), stands up for a second, then ducks back un-hit (frame 2) or,
// when hit while rising or standing, takes the blow (frame 3) and reels (frame 4); then it
// hides (frame 5) and waits again for half a second to a second and a half. Frames 1-5 hold
// an animation as their second child, which the mole stops and steps one image per tick.
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "platform/library/MovieClip.h"

namespace app::ui::youleshi {

class DiShu : public platform::MovieClip {
public:
    static constexpr int IDLE = 10;
    static constexpr int SHOW = 1;
    static constexpr int STAND = 2;
    static constexpr int NOT_HIT = 3;
    static constexpr int HIT = 4;
    static constexpr int HIT_RESPONSE = 5;
    static constexpr int HIDE = 6;
    static constexpr int TIME_STAND = 1000;
    static constexpr int HOLE_FRAME = 6;
    // The head, from the mole's origin.
    static constexpr double HEAD_X = 80;
    static constexpr double HEAD_Y = 45;

    std::string className() const override { return "ui.youleshi.DiShu"; }

    int status() const { return status_; }
    // Enters `s` (its frame and animation); the current state again changes nothing.
    void setStatus(int s);
    void setTime(int ms) { times_ = ms; }
    int time() const { return times_; }
    bool canHit() const { return status_ == SHOW || status_ == STAND; }
    void doHit() { setStatus(HIT); }
    void tick(const core::TickVo& tick);
    const std::shared_ptr<platform::MovieClip>& animation() const { return ani_; }

protected:
    void onConstructed() override;

private:
    void enterFrame(int frame);
    // Steps the animation; true once it stands on its last image.
    bool step();

    std::shared_ptr<platform::MovieClip> ani_;
    int status_ = IDLE;
    int times_ = 0;
};

}  // namespace app::ui::youleshi
