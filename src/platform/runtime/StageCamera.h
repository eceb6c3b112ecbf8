#pragma once
// Pictures of the stage in headless runs: the compositor (platform::Renderer) drawing on a
// software renderer the size of the stage, so a shot is exactly what a window would show.
// When no software renderer can be made, the slower reference painter (StagePicture.h)
// takes over, after one warning.
#include <memory>
#include <string>

#include "platform/core/Result.h"
#include "platform/display/Stage.h"

namespace platform {
class Renderer;
class SoftwareTarget;
}  // namespace platform

namespace platform::runtime {

class StageCamera {
public:
    StageCamera();
    ~StageCamera();
    StageCamera(const StageCamera&) = delete;
    StageCamera& operator=(const StageCamera&) = delete;

    // Writes the stage as a PNG file.
    Status screenshot(const Stage& stage, const std::string& path);

private:
    bool ready(const Stage& stage);

    std::unique_ptr<SoftwareTarget> target_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace platform::runtime
