#pragma once
// The whack-a-mole finale: cheering moles round a trophy over the whole window (the clip is
// 3692 x 2077 from its top-left corner, shown at 0.52). One for the run; `show` centres it
// on the window in its parent and plays it; a press (consumed) stops it and takes it away.
#include <memory>
#include <string>

#include "platform/library/MovieClip.h"

namespace app::ui::youleshi {

class MousePlay : public platform::MovieClip {
public:
    static constexpr double SCALE = 0.52;
    static constexpr double DESIGN_W = 1920;
    static constexpr double DESIGN_H = 1080;

    std::string className() const override { return "ui.youleshi.MousePlay"; }
    static std::shared_ptr<MousePlay> getInstance();
    static void resetForTests();

    // Over the window, from frame 1; the caller has added it to its layer.
    void show();

protected:
    void onConstructed() override;

private:
    void onDown(platform::Event& e);
};

}  // namespace app::ui::youleshi
