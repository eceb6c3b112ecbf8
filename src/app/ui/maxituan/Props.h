#pragma once
// The circus's presents: the clown toy (juggling pins, a plain draggable object) and the gift
// box that always holds one.
#include <string>

#include "app/ui/base/InteractiveObj.h"
#include "app/ui/common/GiftBox.h"

namespace app::ui::maxituan {

class ClawnToy : public base::InteractiveObj {
public:
    std::string className() const override { return "ui.maxituan.ClawnToy"; }
};

class GiftBox1 : public common::GiftBox {
public:
    std::string className() const override { return "ui.maxituan.GiftBox1"; }

protected:
    // The base's, then a new clown toy as the gift.
    void onConstructed() override;
};

}  // namespace app::ui::maxituan
