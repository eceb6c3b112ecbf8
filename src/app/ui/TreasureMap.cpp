/*
 * Keeps one popup clip and a weak reference to the button it grows from. The caller adds the clip
 * to a layer and then calls show(), which tweens it from the button's size to full size. A press
 * or hide() leads to close(), which detaches the clip and shows the button again. Having a parent
 * is what counts as open.
 */
#include "app/ui/TreasureMap.h"

#include "app/Log.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/core/Resets.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/tween/TweenManager.h"

namespace app::ui {

namespace {
constexpr const char* TAG = "ui.TreasureMap";

std::shared_ptr<TreasureMap>& instance() {
    static std::shared_ptr<TreasureMap> s;
    return s;
}
// Weak, so the map does not keep the button alive; close() skips a button that is gone.
std::weak_ptr<platform::DisplayObject>& button() {
    static std::weak_ptr<platform::DisplayObject> b;
    return b;
}
}  // namespace

std::shared_ptr<TreasureMap> TreasureMap::getInstance() {
    if (!instance()) {
        // Prefers the library's own clip and falls back on the name registered below.
        const bool art = platform::library::domain().canCreate("TreasureMap");
        instance() = platform::library::create<TreasureMap>(art ? "TreasureMap" : "ui.TreasureMap");
    }
    return instance();
}

void TreasureMap::resetForTests() {
    if (instance()) {
        platform::tweens().killTweensOf(*instance());
        instance()->removeFromParent();
    }
    instance().reset();
    button().reset();
}

void TreasureMap::setButton(const std::shared_ptr<platform::DisplayObject>& b) { button() = b; }

void TreasureMap::onConstructed() {
    MovieClip::onConstructed();
    controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &TreasureMap::onDown);
}

void TreasureMap::show(const platform::Point& windowPoint) {
    auto* holder = parent();
    if (!holder) {
        app::log(TAG, "show without a parent: nothing shown");
        return;
    }
    const auto& screen = controller::ScreenSolution::getInstance();
    const platform::Point from = holder->globalToLocal(windowPoint);
    // Both ends are converted into the parent's coordinates, because x and y are relative to the
    // parent.
    const platform::Point to = holder->globalToLocal({screen.curW / 2, screen.curH / 2});
    // A second show() while the map still grows must not leave two tweens driving the same
    // position.
    platform::tweens().killTweensOf(*this);
    // 363 / 1329 is about 0.273, which makes the map as wide as the button at the start.
    setScale(BUTTON_WIDTH / WIDTH);
    setPosition(from.x, from.y);
    platform::tweens().to(*this, GROW_MS, {{"x", to.x}, {"y", to.y}, {"scaleX", 1}, {"scaleY", 1}},
                          {.ease = platform::ease::quadOut()});
}

void TreasureMap::hide() {
    if (parent()) close();
}

void TreasureMap::onDown(platform::Event& e) {
    e.stopImmediatePropagation();  // the scene does not slide and nothing beneath is touched
    close();
}

void TreasureMap::close() {
    const auto keep = self();  // leaving the parent may drop its last other owner
    platform::tweens().killTweensOf(*this);
    removeFromParent();
    if (auto b = button().lock()) b->setVisible(true);
}

PLATFORM_REGISTER_CLASS("ui.TreasureMap", TreasureMap);

APP_REGISTER_RESET(Ui, "ui.TreasureMap", &TreasureMap::resetForTests)

}  // namespace app::ui
