// The arrow on a dance pad (symbols youleshi.Arrow1 to Arrow4): a class of its own, so that
// a pad's ripple is a fresh copy of its arrow (library::cloneOf).
#include <string>

#include "platform/library/ClassRegistry.h"
#include "platform/library/MovieClip.h"

namespace app::ui::youleshi {

class DanceArrow : public platform::MovieClip {
public:
    std::string className() const override { return "ui.youleshi.DanceArrow"; }
};

PLATFORM_REGISTER_CLASS("ui.youleshi.DanceArrow", DanceArrow);

}  // namespace app::ui::youleshi
