/*
 * Darkens the window at night with one wide translucent rectangle beneath the erasing children,
 * switching the visibility of the whole group. Construction leads to initUI once there is a stage;
 * from then on day/night broadcasts switch visibility and resize broadcasts have the rectangle
 * measured again. The window's edges are converted into the overlay's own space, so update has to
 * run after the overlay has moved.
 */
#include "app/ui/base/DarkLayer.h"

#include <cmath>

#include "app/controller/ScreenSolution.h"
#include "app/vo/DayNightListener.h"
#include "platform/events/Event.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::base {

using controller::ScreenSolution;

void DarkLayer::onConstructed() {
    MovieClip::onConstructed();
    if (stage()) onAdded();
    else addEventListener(platform::events::ADDED_TO_STAGE, this, &DarkLayer::onAddedToStage);
}

void DarkLayer::onAddedToStage(platform::Event& e) {
    // An event aimed at another object is ignored, and the listener stays until the overlay itself
    // arrives.
    if (e.target() != this) return;
    removeEventListener(platform::events::ADDED_TO_STAGE, this, &DarkLayer::onAddedToStage);
    onAdded();
}

void DarkLayer::onAdded() {
    if (setUp_) return;
    setUp_ = true;
    initUI();
}

void DarkLayer::initUI() {
    setBlendMode(platform::BlendMode::Layer);
    // Runs before the veil is added, so that only the holes are hidden and set to erase.
    for (const auto& child : children()) {
        child->setVisible(false);
        child->setBlendMode(platform::BlendMode::Erase);
    }
    nightShape = platform::make<platform::Sprite>();
    nightShape->setName("nightShape");
    nightShape->setMouseEnabled(false);
    addChildAt(nightShape, 0);
    measureVeil();
    setVisible(!vo::DayNightListener::getInstance().isDay());
    vo::DayNightListener::getInstance().addListener(&DarkLayer::onDayNight, this);
    ScreenSolution::getInstance().addListener(&DarkLayer::onResize, this);
}

void DarkLayer::onChange(core::BroadcastVo&) { setVisible(!vo::DayNightListener::getInstance().isDay()); }

void DarkLayer::measureVeil() {
    if (!nightShape) return;
    const auto& screen = ScreenSolution::getInstance();
    const double left = screen.getTopLeft(*this).x;
    const double right = screen.getBottomRight(*this).x;
    auto& g = nightShape->graphics();
    g.clear();
    veilStale_ = false;
    veilSpan_ = 0;
    if (!std::isfinite(left) || !std::isfinite(right) || right <= left) return;
    veilSpan_ = right - left;
    g.beginFill(0x000000, VEIL_ALPHA);
    g.drawRect(0, 0, VEIL_WINDOWS * veilSpan_, VEIL_HEIGHT);
    g.endFill();
    // With a window from 0 to 1000 the veil is 17000 wide and starts at 0 - 8 * 1000 = -8000.
    nightShape->setX(left - (VEIL_WINDOWS - 1) / 2 * veilSpan_);
}

void DarkLayer::onResize(core::BroadcastVo&) {
    if (stage()) measureVeil();
    else veilStale_ = true;
}

void DarkLayer::update() {
    if (!nightShape) return;
    if (veilStale_) {
        measureVeil();
        return;
    }
    const auto& screen = ScreenSolution::getInstance();
    const double left = screen.getTopLeft(*this).x;
    const double right = screen.getBottomRight(*this).x;
    if (!std::isfinite(left) || !std::isfinite(right)) return;
    // Still under the veil: nothing in the overlay changes, its picture is only moved.
    const double veilLeft = nightShape->x();
    // With the veil at -8000 and a span of 1000, this holds until left falls below -8000 or right
    // passes 9000; the veil is then moved, not redrawn.
    if (left >= veilLeft && right <= veilLeft + VEIL_WINDOWS * veilSpan_) return;
    nightShape->setX(left - (VEIL_WINDOWS - 1) / 2 * veilSpan_);
}

std::vector<std::shared_ptr<platform::DisplayObject>> DarkLayer::holes() const {
    std::vector<std::shared_ptr<platform::DisplayObject>> out;
    for (const auto& child : children()) {
        if (child != nightShape) out.push_back(child);
    }
    return out;
}

// The veil is passed over even when its own name is asked for; of several holes with one name the
// first child wins.
std::shared_ptr<platform::DisplayObject> DarkLayer::hole(const std::string& name) const {
    for (const auto& child : children()) {
        if (child != nightShape && child->name() == name) return child;
    }
    return nullptr;
}

PLATFORM_REGISTER_CLASS("ui.base.DarkLayer", DarkLayer);

}  // namespace app::ui::base
