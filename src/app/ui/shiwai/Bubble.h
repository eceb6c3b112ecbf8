#pragma once
// The clown's balloons: a balloon floats (gravity -1) and belongs to a slot of the clown's
// bunch, named by `targetName`; a hand holds it by its part `holder`. One class per slot.
#include <string>

#include "app/ui/base/InteractiveObj.h"

namespace app::ui::shiwai {

class Bubble : public base::InteractiveObj {
public:
    Bubble();
    std::string className() const override { return "ui.shiwai.Bubble"; }
    std::string targetName;
};

template <int N>
class BubbleOf : public Bubble {
public:
    BubbleOf() { targetName = "b" + std::to_string(N); }
    std::string className() const override { return "ui.shiwai.Bubble" + std::to_string(N); }
};

}  // namespace app::ui::shiwai
