#pragma once
// The burst of a popped balloon. Its colour pieces (ColourClip2 of the library) show the
// frame of `colorId` (a property of that name), read when the burst is first shown, so the
// maker sets it before adding the burst. On its last frame the burst stops and sends the
// plain (not bubbling) event "BombComplete".
#include <string>

#include "platform/library/MovieClip.h"

namespace app::ui::base {

class BalloonBomb : public platform::MovieClip {
public:
    static constexpr const char* BOMB_COMPLETE = "BombComplete";

    std::string className() const override { return "ui.base.BalloonBomb"; }
    int colorId = 1;

protected:
    void onConstructed() override;
};

}  // namespace app::ui::base
