/*
 * Keeps one shared clip that plays over the window and removes itself at the end. Frame scripts
 * drive it: one turns on the blocking of presses, the one on the last frame calls finish. The
 * caller must add the clip to a parent before show, or it plays without being centred.
 */
#include "app/ui/maxituan/LionPlay.h"

#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/core/Resets.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::maxituan {

namespace {
std::shared_ptr<LionPlay>& instance() {
    static std::shared_ptr<LionPlay> s;
    return s;
}
}  // namespace

std::shared_ptr<LionPlay> LionPlay::getInstance() {
    if (!instance()) {
        // The drawn symbol is preferred; without it the bare registered class is created, so the
        // timeline may be shorter than expected.
        const bool art = platform::library::domain().canCreate("LionPlay");
        instance() = platform::library::create<LionPlay>(art ? "LionPlay" : "ui.maxituan.LionPlay");
    }
    return instance();
}

void LionPlay::resetForTests() {
    if (instance()) instance()->removeFromParent();
    instance().reset();
}

void LionPlay::onConstructed() {
    MovieClip::onConstructed();
    controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &LionPlay::onDown);
    swallow(false);
    const int last = totalFrames();
    // A timeline with fewer than 11 frames gets no such script and so never blocks presses.
    if (last >= SWALLOW_FROM) addFrameScript(SWALLOW_FROM, [this] { swallow(true); });
    addFrameScript(last, [this] { finish(); });
    gotoAndStop(last);
}

void LionPlay::show() {
    swallow(false);
    if (auto* holder = parent()) {
        const platform::Rect view = controller::ScreenSolution::getInstance().getViewport(*holder);
        // Half of the spare room goes on each side: a view from x 0 with width 2400 gives x 240. A
        // view narrower than the design gives a negative offset, so both sides are cut equally.
        setPosition(view.x + (view.width - DESIGN_W) / 2, view.y + (view.height - DESIGN_H) / 2);
    }
    gotoAndPlay(1);
}

void LionPlay::swallow(bool on) {
    swallowing_ = on;
    setMouseEnabled(on);
    setMouseChildren(on);
}

void LionPlay::onDown(platform::Event& e) {
    if (swallowing_) e.stopImmediatePropagation();
}

void LionPlay::finish() {
    stop();
    swallow(false);
    // At construction the clip rests here without a parent; then there is nothing to leave.
    if (!parent()) return;
    const auto keep = self();  // leaving the parent may drop its last other owner
    removeFromParent();
}

PLATFORM_REGISTER_CLASS("ui.maxituan.LionPlay", LionPlay);

APP_REGISTER_RESET(Ui, "ui.maxituan.LionPlay", &LionPlay::resetForTests)

}  // namespace app::ui::maxituan
