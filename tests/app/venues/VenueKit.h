#pragma once
// What the venue tests share: a headless window of any size with screen fitting for it, the
// start-up libraries (the five venues' scenes, lamps and overlays among them), a silent
// mixer that records what plays, and every reset the venue classes need. Scenes and
// overlays are made by their symbol names and put on the stage at the origin, unscaled, so a
// scene unit is a window pixel.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/events/ExEvent.h"
#include "app/ui/base/BaseLamp.h"
#include "app/ui/base/InteractiveObj.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"
#include "support/HeadlessStage.h"

namespace venues {

using platform::Point;
using platform::Rect;

void prepare();

// A draggable toy: a w x h block with its origin at its foot's centre.
std::shared_ptr<app::ui::base::InteractiveObj> toy(double w, double h);

class VenueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { prepare(); }
    void TearDown() override;

    // A w x h window (touch: fingers send touches); the root sprite "root" on its stage.
    void start(int w = 1920, int h = 1080, bool touch = false);
    // Resizes the window and the screen fitting.
    void resize(int w, int h);
    // The symbol made and added to the root at (x, 0).
    template <class T = platform::DisplayObject>
    std::shared_ptr<T> show(const std::string& symbol, double x = 0);
    // The sound ids played since the last clear.
    std::vector<std::string> played() const { return recorder->playedIds(); }
    // Flips day and night (the switch's own sound is left out of played()).
    void toggleDayNight();
    // The stage point of an object's origin.
    static Point stagePointOf(const platform::DisplayObject& obj);

    std::unique_ptr<testsupport::HeadlessStage> hs;
    std::shared_ptr<platform::Sprite> root;
    std::shared_ptr<platform::audio::SoundRecorder> recorder;
    // Every "Lamp" event that reached the root, in order.
    std::vector<app::ui::base::LampEventData> lamps;
    // The number of sounds played when each "Lamp" event went up.
    std::vector<size_t> soundsAtLamp;
    // A stage point where a press reaches `target` (scanned over its bounds); none when no
    // point of it can be pressed.
    std::optional<Point> pressPointOf(const std::shared_ptr<platform::DisplayObject>& target);

private:
    void onLamp(platform::Event& e);
    std::shared_ptr<platform::DisplayObject> make(const std::string& symbol);
};

template <class T>
std::shared_ptr<T> VenueTest::show(const std::string& symbol, double x) {
    auto obj = make(symbol);
    if (!obj) return nullptr;
    obj->setX(x);
    root->addChild(obj);
    return std::dynamic_pointer_cast<T>(obj);
}

}  // namespace venues
