#pragma once
// The town map of the maker's other apps, one display object for the run, hidden until
// opened. init stores the store channel (empty: "android" on Android, else "ios") and, the
// first time, this app's row and starts loading the map's clip library (the assets' file
// "map.json", outside the start-up libraries): two copies of a town 5734 wide (`mapView`,
// `mapView1`) with the hit zones `b1`-`b16` and signs `s1`-`s16` (frame 1 available on the
// channel, 2 coming soon), `hookLayer` and `btnBack`.
//
// Open, the child swipes the town sideways; it glides on after the finger lets go (the speed
// slows by a tenth each tick and the glide ends below 0.05 units per ms; a swipe to the right
// glides from 10 units per ms at most) and never ends: the copy that leaves the window on one
// side comes back on the other, and the copy on the right is drawn on top. A tap (a release
// less than 50 x scale from the press) on a building or its sign opens the app's store page,
// plays "coming soon" when the app is not out on the channel, and on this app's own building
// closes the map ("GoGame"); the back button closes it too ("MapQuit").
//
// Drawn cheaply while it glides: the copies are shown on whole pixels (their exact places
// are kept here), each copy's drawing is flattened apart from its pulsing signs, and
// `hookLayer` is drawn only where the copies leave the window bare.
#include <array>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/Geometry.h"

namespace platform {
class Event;
class MovieClip;
class DisplayObjectContainer;
}
namespace app::core {
struct TickVo;
}

namespace app::ui {

class VovaViro : public platform::Sprite {
public:
    static constexpr int ID_AMUSEMENT_PARK = 4;
    static constexpr double MAP_WIDTH = 5734;
    static constexpr double MAP_HEIGHT = 1080;
    static constexpr int BUILDINGS = 16;
    static constexpr const char* FILE_NAME = "map.json";
    static constexpr const char* GO_GAME = "GoGame";
    static constexpr const char* MAP_QUIT = "MapQuit";
    static constexpr double SPEED_CAP = 10;
    static constexpr double STOP_SPEED = 0.05;
    static constexpr double DECAY = 0.9;
    static constexpr double TAP_DISTANCE = 50;

    static std::shared_ptr<VovaViro> getInstance();
    static void resetForTests();

    VovaViro();
    ~VovaViro() override;
    std::string className() const override { return "ui.VovaViro"; }

    void init(int appId, const std::string& channel = "");
    void show();

    int appId() const { return mapIdx_; }
    const std::string& channel() const { return curPlatForm_; }
    bool loaded() const { return mapView_ != nullptr; }
    bool isDraging() const { return isDraging_; }
    double speed() const { return speed_; }
    double mapWidth() const { return mapWidth_; }
    double minX() const { return minX_; }
    double maxX() const { return maxX_; }
    double lastScale() const { return lastScale_; }
    const std::shared_ptr<platform::MovieClip>& mapView() const { return mapView_; }
    const std::shared_ptr<platform::MovieClip>& mapView1() const { return mapView1_; }
    // The target under a stage point in a copy (0: none), as a tap tests it.
    int targetAt(const platform::MovieClip& copy, const platform::Point& stagePoint) const;
    // One tick of the drag or glide (the Ticker's callback).
    void onTick(core::TickVo& tick);
    // The file's root, once loaded (tests hand in their own library text).
    void loadFromText(const std::string& text, const std::string& name);

private:
    void onLoaded();
    void layoutFirst();
    void start();
    void stopMap();
    void close();
    void onPress(platform::Event& e);
    void onStageMove(platform::Event& e);
    void onStageUp(platform::Event& e);
    void onBack(platform::Event& e);
    void moveBy(double d);
    // Flattens each copy's drawing (all but its zones and signs).
    void flattenDrawings();
    // A copy's x as the drag and glide work it out; showCopies puts both on whole pixels.
    double xOf(const platform::MovieClip* copy) const;
    void setXOf(const platform::MovieClip* copy, double x);
    void showCopies();
    // Whether the layer under the town is drawn: only where the copies leave the window bare.
    void updateHookLayer();
    void tap(int target);
    bool available(int id) const;

    std::string curPlatForm_;
    int mapIdx_ = 0;
    bool initialised_ = false;
    bool isFirst_ = true;
    std::shared_ptr<platform::DisplayObjectContainer> root_;
    std::shared_ptr<platform::MovieClip> mapView_, mapView1_;
    std::shared_ptr<platform::DisplayObject> hookLayer_, btnBack_;
    double lastScale_ = 1;
    double mapWidth_ = MAP_WIDTH;
    double minX_ = 0, maxX_ = 0;
    double windowLeft_ = 0, windowWidth_ = 0, windowTop_ = 0, windowHeight_ = 0;
    std::array<double, 2> x_{};  // mapView_'s and mapView1_'s x, unrounded

    int touchId_ = 0;
    platform::Point pressPoint_;
    platform::MovieClip* pressed_ = nullptr;
    platform::MovieClip* other_ = nullptr;
    double curVal_ = 0, lastVal_ = 0, speed_ = 0;
    bool isDraging_ = false;
    bool ticking_ = false;
    std::weak_ptr<platform::DisplayObject> heardStage_;
};

}  // namespace app::ui
