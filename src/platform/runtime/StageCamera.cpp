/*
 * Keeps one software target and one compositor between shots and replaces the target when the
 * stage's size changes. If no target can be made, the shot goes to the cairo painter instead.
 */
#include "platform/runtime/StageCamera.h"

#include "platform/core/Log.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/StagePicture.h"

namespace platform::runtime {

StageCamera::StageCamera() = default;
StageCamera::~StageCamera() {
    renderer_.reset();  // before the target it draws on
    target_.reset();
}

bool StageCamera::ready(const Stage& stage) {
    const int w = stage.stageWidth(), h = stage.stageHeight();
    if (target_ && target_->ok() && target_->width() == w && target_->height() == h) return true;
    // Built in a local first, so a failure leaves the old target and its renderer as they were.
    auto target = std::make_unique<SoftwareTarget>(w, h);
    if (!target->ok()) return false;
    // The compositor is pointed at the new target before the assignment below destroys the old
    // one, so it is not left drawing on a freed renderer.
    if (renderer_) {
        renderer_->setTarget(target->renderer());
    } else {
        RendererOptions options;
        options.present = false;
        renderer_ = std::make_unique<Renderer>(target->renderer(), options);
    }
    target_ = std::move(target);
    return true;
}

Status StageCamera::screenshot(const Stage& stage, const std::string& path) {
    if (!ready(stage)) {
        log::warnOnce("camera-fallback",
                      "no software renderer for screenshots; painting them with cairo instead");
        return writeStagePng(stage, path);
    }
    return renderer_->screenshot(stage, path);
}

}  // namespace platform::runtime
