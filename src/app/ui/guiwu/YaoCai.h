#pragma once
// The potion ingredients on the witch's shelf (YaoCai1 to YaoCai6, one picture each) and the
// crystal ball the sixth different brew drops out. An ingredient's number is the last digit
// of its instance name ("yaocai3" brews colour 3). From its drop into the cauldron until it
// has fallen back onto its born place it takes no presses, so it cannot be pulled out of the
// cauldron and then sent home from the finger.
#include <string>

#include "app/ui/base/InteractiveObj.h"

namespace app::ui::guiwu {

class YaoCai : public base::InteractiveObj {
public:
    YaoCai();
    std::string className() const override { return "ui.guiwu.YaoCai"; }

    // The number after the instance name's last character, 0 when it is not a digit.
    int number() const;
    // Into the cauldron (true); sent home (false): presses stay refused until it is back.
    void setInCauldron(bool in);
    // Whether a press would be taken now.
    bool takesPresses() const;

protected:
    void onDown(platform::Event& e) override;

private:
    bool inCauldron_ = false;
    bool returning_ = false;
};

// The crystal ball: a draggable object with no behaviour of its own.
class CrystalBall : public base::InteractiveObj {
public:
    std::string className() const override { return "ui.guiwu.CrystalBall"; }
};

}  // namespace app::ui::guiwu
