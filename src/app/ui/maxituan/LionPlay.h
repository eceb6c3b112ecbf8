#pragma once
// The full-window lion act (drawn in the 1920 x 1080 design frame), one for the run. It rests
// on its last frame, out of the display tree. `show` (the caller has added it to a layer)
// centres the design frame in the window as its parent sees it and plays from frame 1; from
// frame SWALLOW_FROM presses on it go no further, and on its last frame it stops, lets presses
// through again and takes itself out of its parent. A `show` while it plays starts it over,
// letting presses through again until SWALLOW_FROM.
#include <memory>
#include <string>

#include "platform/library/MovieClip.h"

namespace platform {
class Event;
}

namespace app::ui::maxituan {

class LionPlay : public platform::MovieClip {
public:
    static constexpr int SWALLOW_FROM = 11;
    static constexpr double DESIGN_W = 1920;
    static constexpr double DESIGN_H = 1080;

    static std::shared_ptr<LionPlay> getInstance();
    static void resetForTests();

    std::string className() const override { return "ui.maxituan.LionPlay"; }

    void show();
    bool swallowing() const { return swallowing_; }

protected:
    void onConstructed() override;

private:
    void swallow(bool on);
    void onDown(platform::Event& e);
    void finish();

    bool swallowing_ = false;
};

}  // namespace app::ui::maxituan
