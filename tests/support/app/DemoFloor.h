#pragma once
// The play engine's demo, run as a program's application in headless scripted runs: the demo
// floor of tests/support/app/demo-floor.json (a ground line, a pond that is a no-go area, a
// stand that holds one object) with a gift box, diamonds and an apple to carry about, in a
// DragFloor fitted into the window's 1920 x 1080 design frame (uniform scale, centred).
#include <memory>
#include <string>

#include "platform/runtime/Application.h"
#include "support/app/DragFloor.h"

namespace testsupport {

class DemoFloorApp : public platform::runtime::Application {
public:
    // The demo's library, loaded once per program; the error text, or "" when it is there.
    static std::string loadLibrary();

    void start(platform::Stage& stage) override;
    void stop() override;

    const std::shared_ptr<DragFloor>& world() const { return world_; }

private:
    void layout();
    void onResize(platform::Event& e);

    platform::Stage* stage_ = nullptr;
    std::shared_ptr<DragFloor> world_;
};

}  // namespace testsupport
