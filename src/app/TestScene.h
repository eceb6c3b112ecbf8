#pragma once
// The window's demo scene until the park is in: a sky, grass, a sun, a tent, the title
// "Play Park 游乐园", the play engine's demo floor ("world.floor": a ground line, a pond that
// is a no-go area, a stand that holds one object) with a gift box, diamonds and an apple to
// carry about, and the square ("world.square") that the mouse or a finger drags between press
// and release. The sky and grass fill the window; "world" holds the rest in a 1920 x 1080
// frame fitted into the window (uniform scale, centred).
//
// The scene also stands in for the game scene's drag road: a pressed play object moves into
// "world.dragLayer", follows its finger and, when the finger lifts, is dropped on the floor
// (the handler under it takes it, else the ground); objects dropped again by code go to the
// floor the same way.
#include <memory>
#include <vector>

#include "app/events/DragEvent.h"
#include "app/ui/base/BaseFloor.h"
#include "app/vo/TouchedPointItem.h"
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
    // The demo floor (nullptr when the library has no demo art).
    const std::shared_ptr<ui::base::BaseFloor>& floor() const { return floor_; }
    // The play objects under a finger.
    const std::vector<vo::TouchedPointItemPtr>& drags() const { return drags_; }

private:
    void buildDemo();
    void layout();
    void onResize(platform::Event& e);
    void onActivation(platform::Event& e);
    void onKey(platform::Event& e);
    void onPress(platform::Event& e);
    void onMove(platform::Event& e);
    void onRelease(platform::Event& e);
    bool pointerPosition(platform::Event& e, int& id, double& x, double& y) const;

    // The drag road of the play objects.
    void onDragStart(events::DragEvent& e);
    void onDragDrop(events::DragEvent& e);
    void onDragMove(platform::Event& e);
    void onDragStop(platform::Event& e);
    void hearDrags(bool on);

    platform::Stage* stage_ = nullptr;
    std::shared_ptr<platform::Shape> sky_;
    std::shared_ptr<platform::Shape> grass_;
    std::shared_ptr<platform::Sprite> world_;
    std::shared_ptr<platform::Sprite> square_;
    std::shared_ptr<platform::TextField> title_;
    std::shared_ptr<ui::base::BaseFloor> floor_;
    std::shared_ptr<platform::Sprite> dragLayer_;
    std::vector<vo::TouchedPointItemPtr> drags_;
    bool hearingDrags_ = false;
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
