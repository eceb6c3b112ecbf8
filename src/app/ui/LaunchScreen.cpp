/*
 * Fits the launch picture to the window, listening for the stage's resize only while on it. Being
 * added subscribes and lays out, each resize lays out again, and removal unsubscribes.
 */
#include "app/ui/LaunchScreen.h"

#include "platform/display/Stage.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui {

void LaunchScreen::onConstructed() {
    bg_ = getChildByName("bg");
    title_ = getChildByName("title");
    addEventListener(platform::events::ADDED_TO_STAGE, this, &LaunchScreen::onAddedToStage);
    addEventListener(platform::events::REMOVED_FROM_STAGE, this, &LaunchScreen::onRemovedFromStage);
}

void LaunchScreen::onAddedToStage(platform::Event&) {
    if (platform::Stage* st = stage()) {
        st->addEventListener(platform::events::RESIZE, this, &LaunchScreen::onResize);
        listened_ = st->self();
    }
    layout();
}

void LaunchScreen::onRemovedFromStage(platform::Event&) {
    // Uses the remembered stage instead of stage(); the weak pointer makes this a no-op when that
    // stage is gone or none was heard.
    if (auto st = listened_.lock()) st->removeEventListener(platform::events::RESIZE, this, &LaunchScreen::onResize);
    listened_.reset();
}

void LaunchScreen::onResize(platform::Event&) { layout(); }

void LaunchScreen::layout() {
    if (const platform::Stage* st = stage()) layout(st->stageWidth(), st->stageHeight());
}

void LaunchScreen::layout(double w, double h) {
    setPosition(0, 0);
    if (bg_) {
        bg_->setPosition(0, 0);
        bg_->setWidth(w);
        bg_->setHeight(h);
    }
    if (title_) {
        // One scale for both axes, from the width alone: a window 1400 wide gives 1400 * 0.75 /
        // 1050 = 1.
        title_->setScale(w * 0.75 / TITLE_WIDTH);
        title_->setPosition(w / 2, h / 2);
    }
}

PLATFORM_REGISTER_CLASS("ui.LaunchScreen", LaunchScreen);

}  // namespace app::ui
