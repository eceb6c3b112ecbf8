#pragma once
// A balloon's burst: four frames of colour pieces flying out, in the balloon's colour
// (colorId, which the pieces show as their frame). It takes itself away after its last frame.
#include <memory>

#include "platform/library/MovieClip.h"

namespace app::ui::common {

class BombEffect : public platform::MovieClip {
public:
    // A burst of balloon colour `colour` (from the library's "BombEffect").
    static std::shared_ptr<BombEffect> create(int colour = 1);

    std::string className() const override { return "ui.common.BombEffect"; }
    int colorId = 1;

protected:
    void onConstructed() override;
};

}  // namespace app::ui::common
