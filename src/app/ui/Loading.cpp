/*
 * Keeps the loading clip fitted to the window by hearing the screen's resize reports between its
 * arrival on the stage and its removal, and gives the animation clip the script that ends it.
 */
#include "app/ui/Loading.h"

#include <algorithm>
#include <cmath>

#include "app/controller/ScreenSolution.h"
#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui {

using controller::ScreenSolution;

void Loading::onConstructed() {
    addEventListener(platform::events::ADDED_TO_STAGE, this, &Loading::onAddedToStage);
    addEventListener(platform::events::REMOVED_FROM_STAGE, this, &Loading::onRemovedFromStage);
}

void Loading::onAddedToStage(platform::Event&) {
    ScreenSolution::getInstance().addListener(&Loading::onResize, this);
    // The listener reports later changes, so the present size has to be applied here once.
    layout();
}

void Loading::onRemovedFromStage(platform::Event&) {
    ScreenSolution::getInstance().removeListener(&Loading::onResize, this);
}

void Loading::onResize(core::BroadcastVo&) { layout(); }

void Loading::layout() {
    const auto& screen = ScreenSolution::getInstance();
    // With a NaN scale the clip keeps its size and place until a later resize.
    if (std::isnan(screen.scale)) return;
    setScale(screen.scale);
    setPosition(screen.xOffset, screen.yOffset);
}

void LoadingAnimation::onConstructed() {
    int end = END_FRAME;
    if (totalFrames() < END_FRAME) {
        platform::log::warn("[ui.LoadingAnimation] " + std::to_string(totalFrames()) +
                            " frames instead of 135: it ends on its last frame");
        // Frames count from 1: a 90-frame clip ends on 90, and an empty one still gets its script
        // on 1.
        end = std::max(1, totalFrames());
    }
    addFrameScript(end, [this] {
        stop();
        dispatchEvent(platform::Event(LOAD_COMPLETED, true));
    });
}

PLATFORM_REGISTER_CLASS("ui.Loading", Loading);
PLATFORM_REGISTER_CLASS("ui.LoadingAnimation", LoadingAnimation);

}  // namespace app::ui
