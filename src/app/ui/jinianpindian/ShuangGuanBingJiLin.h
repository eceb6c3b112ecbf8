#pragma once
// The drink topped with a double ice cream that the three stools give. It is carried like
// any object; a press and a release of the same finger on it no more than 500 ms apart is a
// tap, however far the finger went: the first tap eats the ice cream, the second and third
// drink the glass down (`drink` frames 2 and 3), and a second after the third it is full
// again. A fourth tap before that changes nothing.
#include <memory>
#include <optional>
#include <string>

#include "app/ui/base/InteractiveObj.h"

namespace app::ui::jinianpindian {

class ShuangGuanBingJiLin : public base::InteractiveObj {
public:
    static constexpr int TAP_MS = 500;
    static constexpr double REFILL_MS = 1000;

    struct TouchInfo {
        int id = 0;
        int stamp = 0;
        platform::Point pt;
    };

    std::string className() const override { return "ui.jinianpindian.ShuangGuanBingJiLin"; }

    int phase = 1;
    std::optional<TouchInfo> touchInfo;

    // Back to full: phase 1, the ice cream shown, the glass on frame 1.
    void doRecreate();

protected:
    void onConstructed() override;
    void onDown(platform::Event& e) override;

private:
    void onUp(platform::Event& e);
    void tap();

    std::shared_ptr<platform::DisplayObject> icecream_;
    std::shared_ptr<platform::MovieClip> drink_;
};

}  // namespace app::ui::jinianpindian
