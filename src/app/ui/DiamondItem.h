#pragma once
// The collectible diamond: a draggable object with a slot number. The seven diamonds,
// Diamond1 to Diamond7, open the haunted house's door when each is dropped into its slot
// "d" + idx there.
#include <string>

#include "app/ui/base/InteractiveObj.h"

namespace app::ui {

class DiamondItem : public base::InteractiveObj {
public:
    DiamondItem();
    std::string className() const override { return "ui.DiamondItem"; }

    // 0 in the base; 1 to 7 for Diamond1 to Diamond7.
    int idx = 0;
};

template <int N>
class Diamond : public DiamondItem {
public:
    static_assert(N >= 1 && N <= 7);
    Diamond() { idx = N; }
    std::string className() const override { return "ui.Diamond" + std::to_string(N); }
};

using Diamond1 = Diamond<1>;
using Diamond2 = Diamond<2>;
using Diamond3 = Diamond<3>;
using Diamond4 = Diamond<4>;
using Diamond5 = Diamond<5>;
using Diamond6 = Diamond<6>;
using Diamond7 = Diamond<7>;

}  // namespace app::ui
