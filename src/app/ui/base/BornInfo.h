#pragma once
// Where a draggable object was born: the place to restore (x, y, rotation, scale 1) and the
// container that held it, recorded once, at its first touch or wrap.
#include <memory>

namespace platform {
class DisplayObjectContainer;
}

namespace app::ui::base {

struct BornInfo {
    struct Props {
        double x = 0;
        double y = 0;
        double rotation = 0;
        double scaleX = 1;
        double scaleY = 1;
    };
    Props props;
    // Watched, not owned: the born parent owns its children.
    std::weak_ptr<platform::DisplayObjectContainer> parent;
    // Milliseconds of Ticker time accumulated while a return waits.
    double times = 0;
};

}  // namespace app::ui::base
