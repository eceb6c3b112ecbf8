#pragma once
// A small scene that stands in for the play set until its shell is in: a sky, grass, a sun,
// a few shapes, the title "Play Park 游乐园" and a square ("world.square") that the mouse or
// a finger drags between press and release. It shows that the window, input and drawing
// work. The sky and grass fill the window; "world" holds the rest in a 1920 x 1080 frame
// fitted into the window (uniform scale, centred).
#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Application.h"

namespace app {

class TestScene : public platform::Sprite {
public:
    TestScene();
    std::string className() const override { return "app.TestScene"; }

    // Builds the scene on the stage and starts listening to it.
    void attach(platform::Stage& stage);
    void detach();

    // The touch id (or the mouse id) dragging the square, -1 when none is.
    int draggingId() const { return dragId_; }

private:
    void layout();
    void onResize(platform::Event& e);
    void onActivation(platform::Event& e);
    void onKey(platform::Event& e);
    void onPress(platform::Event& e);
    void onMove(platform::Event& e);
    void onRelease(platform::Event& e);
    bool pointerPosition(platform::Event& e, int& id, double& x, double& y) const;

    platform::Stage* stage_ = nullptr;
    std::shared_ptr<platform::Shape> sky_;
    std::shared_ptr<platform::Shape> grass_;
    std::shared_ptr<platform::Sprite> world_;
    std::shared_ptr<platform::Sprite> square_;
    std::shared_ptr<platform::TextField> title_;
    // The event names in use, chosen by the input mode when the scene is attached.
    const char* pressName_ = nullptr;
    const char* moveName_ = nullptr;
    const char* releaseName_ = nullptr;
    int dragId_ = -1;
    double grabX_ = 0, grabY_ = 0;
};

// Runs the test scene as the program's application.
class TestSceneApp : public platform::runtime::Application {
public:
    void start(platform::Stage& stage) override;
    void stop() override;

private:
    std::shared_ptr<TestScene> scene_;
};

}  // namespace app
