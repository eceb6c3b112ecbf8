/*
 * Shows one of two frames according to whether the group-photo egg is found. Construction picks
 * the frame from the saved state and sets a hook that turns the picture later.
 */
#include "app/ui/caidan/HeZhao.h"

#include "app/controller/CaiDanController.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::caidan {

namespace {
// Weak, so it doesn't keep a removed picture alive.
std::weak_ptr<HeZhao>& last() {
    static std::weak_ptr<HeZhao> s;
    return s;
}
}  // namespace

std::shared_ptr<HeZhao> HeZhao::instance() { return last().lock(); }

void HeZhao::onConstructed() {
    MovieClip::onConstructed();
    stop();
    last() = std::static_pointer_cast<HeZhao>(self());
    using controller::CaiDanController;
    auto& eggs = CaiDanController::getInstance();
    // Captures no picture: the latest one is looked up when the egg is found.
    eggs.setFoundHook(CaiDanController::CAI_DAN_BIG_PHOTO, [] {
        if (auto picture = HeZhao::instance()) picture->onGot();
    });
    gotoAndStop(eggs.isGot(CaiDanController::CAI_DAN_BIG_PHOTO) ? FRAME_PHOTO : FRAME_EMPTY);
}

void HeZhao::onGot() { gotoAndStop(FRAME_PHOTO); }

PLATFORM_REGISTER_CLASS("ui.caidan.HeZhao", HeZhao);

}  // namespace app::ui::caidan
