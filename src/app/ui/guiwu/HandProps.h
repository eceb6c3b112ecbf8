#pragma once
// The props a character carries in a hand: the spear ChangMao, the broom SaoBa and the
// witch's star wand WitressObj. Each has `holder` (the grip) and `view` (the picture), which
// is turned to suit the hand it is put in.
#include <string>

#include "app/ui/base/InteractiveObj.h"

namespace app::ui::guiwu {

class HandProp : public base::InteractiveObj {
public:
    HandProp();
    void doAction(const vo::ActionVo& action) override;
    // The horizontal scale of `view` after `action`, or 0 when it stays as it is.
    virtual double viewScaleFor(const std::string& action) const = 0;
};

class ChangMao : public HandProp {
public:
    std::string className() const override { return "ui.guiwu.ChangMao"; }
    double viewScaleFor(const std::string& action) const override;
};

class SaoBa : public HandProp {
public:
    std::string className() const override { return "ui.guiwu.SaoBa"; }
    double viewScaleFor(const std::string& action) const override;
};

class WitressObj : public HandProp {
public:
    std::string className() const override { return "ui.guiwu.WitressObj"; }
    double viewScaleFor(const std::string& action) const override;
};

}  // namespace app::ui::guiwu
