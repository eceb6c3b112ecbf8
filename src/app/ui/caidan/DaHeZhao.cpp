/*
 * Runs a clip once to its last frame and then waits for a press to remove it. Construction hooks
 * onE() to the last frame and adds an empty shape, which onAdd() sizes to the window on the first
 * arrival on the stage. onE() stops the clip and starts listening, so presses during the show
 * don't end it.
 */
#include "app/ui/caidan/DaHeZhao.h"

#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::caidan {

void DaHeZhao::onConstructed() {
    MovieClip::onConstructed();
    addFrameScript(totalFrames(), [this] { onE(); });
    hookShape_ = platform::make<platform::Sprite>();
    hookShape_->setName("hookShape");
    addChild(hookShape_);
    addEventListener(platform::events::ADDED_TO_STAGE, this, &DaHeZhao::onAdd);
}

void DaHeZhao::onAdd(platform::Event&) {
    // One-shot: a later return to the stage keeps the rectangle already drawn.
    removeEventListener(platform::events::ADDED_TO_STAGE, this, &DaHeZhao::onAdd);
    const auto& screen = controller::ScreenSolution::getInstance();
    const platform::Point topLeft = screen.getTopLeft(*this);
    const platform::Point bottomRight = screen.getBottomRight(*this);
    auto& g = hookShape_->graphics();
    g.clear();
    // Alpha 0 keeps the fill unseen while the area still takes touches.
    g.beginFill(0x000000, 0);
    g.drawRect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    g.endFill();
}

void DaHeZhao::onE() {
    stop();
    // Reaching the last frame again must not add the press listener twice.
    if (ended_) return;
    ended_ = true;
    controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &DaHeZhao::onDown);
}

void DaHeZhao::onDown(platform::Event&) {
    // The touch goes on to the scene behind.
    controller::MouseTouch::removeEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &DaHeZhao::onDown);
    // Holds a reference until the method returns, as the parent may own the last one.
    const auto keep = self();
    removeFromParent();
}

PLATFORM_REGISTER_CLASS("ui.caidan.DaHeZhao", DaHeZhao);

}  // namespace app::ui::caidan
