#pragma once
// The group-photo show the game scene plays when the group-photo egg is found: the thirteen
// characters hop into a row, a flash, the photo slides out and rests. Its last frame stays
// until the first touch-down after it, which removes it (and goes on to the scene). A
// transparent rectangle over the whole window takes every touch while it is shown.
#include <memory>

#include "platform/library/MovieClip.h"

namespace platform {
class Event;
class Sprite;
}  // namespace platform

namespace app::ui::caidan {

class DaHeZhao : public platform::MovieClip {
public:
    std::string className() const override { return "ui.caidan.DaHeZhao"; }
    // True once the last frame was reached (a touch-down then removes it).
    bool ended() const { return ended_; }

protected:
    void onConstructed() override;

private:
    void onAdd(platform::Event& e);
    void onE();
    void onDown(platform::Event& e);

    std::shared_ptr<platform::Sprite> hookShape_;
    bool ended_ = false;
};

}  // namespace app::ui::caidan
