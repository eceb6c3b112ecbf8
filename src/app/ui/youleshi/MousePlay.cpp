/*
 * Keeps one clip for the whole run in a function-local static and switches it between playing on a
 * layer and standing stopped off it. The caller gets the instance, adds it to a parent and then
 * calls `show`, which needs that parent to work out the centre. A press rewinds and detaches the
 * clip, but the static still owns it, so the next showing reuses it.
 */
#include "app/ui/youleshi/MousePlay.h"

#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/core/Resets.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::youleshi {

using controller::MouseTouch;

namespace {
std::shared_ptr<MousePlay>& single() {
    static std::shared_ptr<MousePlay> s;
    return s;
}
}  // namespace

std::shared_ptr<MousePlay> MousePlay::getInstance() {
    auto& s = single();
    // A failed creation leaves the static empty, so a later call tries again.
    if (!s) {
        s = platform::library::create<MousePlay>("youleshi.MousePlay");
        if (!s) {
            platform::log::warn("ui.youleshi.MousePlay: the finale cannot be made");
            return nullptr;
        }
        s->setScaleX(SCALE);
        s->setScaleY(SCALE);
    }
    return s;
}

void MousePlay::resetForTests() {
    if (auto& s = single()) {
        s->removeFromParent();
        s.reset();
    }
}

void MousePlay::onConstructed() {
    MovieClip::onConstructed();
    stop();
    MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &MousePlay::onDown);
}

void MousePlay::show() {
    const auto* p = parent();
    if (p) {
        const platform::Rect view = controller::ScreenSolution::getInstance().getViewport(*p);
        // Half the spare room goes on each side: a view 2400 wide gives (2400 - 1920) / 2 = 240. A
        // smaller view gives a negative offset, so the clip overhangs both edges equally.
        setPosition(view.x + (view.width - DESIGN_W) / 2, view.y + (view.height - DESIGN_H) / 2);
    }
    gotoAndPlay(1);
}

void MousePlay::onDown(platform::Event& e) {
    e.stopImmediatePropagation();
    gotoAndStop(1);
    removeFromParent();
}

PLATFORM_REGISTER_CLASS("ui.youleshi.MousePlay", MousePlay);

APP_REGISTER_RESET(Ui, "ui.youleshi.MousePlay", &MousePlay::resetForTests)

}  // namespace app::ui::youleshi
