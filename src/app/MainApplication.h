#pragma once
// The app's root clip and its start-up. Its first frame shows the launch picture; once on
// the stage it sets up the shared services and hands the ads manager the splash callback.
// In a window the launch picture is painted beforehand into one picture of the window's
// size (drawLaunchPicture, on the start-up's worker), which the first frame shows instead
// of its parts, and the layers wait for the frame after it.
// One frame after the splash it builds the layers of the whole app, from the bottom:
//   container (the Loading clip, then the start scene, then the game scene), hintLayer
//   (no pointer input), the cross-promotion bar, the remote-configuration loader's layer,
//   the town map, the house-ad overlay, the WeChat panel, the rewarded-video prompt, and,
//   once the start scene shows, the medal collection.
// "LoadCompleted" leads, after a full-screen ad, to the start scene; its "StartComplete"
// to a fade through black into the game scene, which starts on "MaskComplete". The current
// activity gets every "Ticker" tick, and is paused and resumed with the app's foreground
// (sound muted, ticks paused and the root volume at 0 while in the background).
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/core/TickVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/library/Error.h"
#include "platform/library/MovieClip.h"
#include "platform/runtime/Application.h"

namespace app::controller {
class MaskDark;
}
namespace app::ui {
class StartScene;
}

namespace app {

class GameApp;
class SceneActivity;

class MainApplication : public platform::MovieClip {
public:
    enum class Phase { Launch, Loading, LoadingAd, Start, Fade, Game };

    static constexpr double DESIGN_WIDTH = 1920;
    static constexpr double DESIGN_HEIGHT = 1080;
    static constexpr int TICK_RATE = 24;
    // The root's instance name on the stage.
    static constexpr const char* INSTANCE_NAME = "main";

    std::string className() const override { return "MainApplication"; }

    Phase phase() const { return phase_; }
    // The activity that gets the ticks: none, the start scene, then the game scene.
    SceneActivity* curActivity() const { return curActivity_.get(); }
    const std::shared_ptr<platform::Sprite>& container() const { return container_; }
    const std::shared_ptr<platform::Sprite>& hintLayer() const { return hintLayer_; }

    // Takes the app off the stage: stops listening, lets go of the layers (which are
    // single instances that outlive the root).
    void shutdown();

    // Before the root is on the stage: paints the launch picture as it will be laid out in a
    // window of w x h, in the language of the run. When the stage has that size, the picture
    // is shown instead of the launch picture's parts until the layers are built (or the
    // window's size changes).
    void drawLaunchPicture(int w, int h);
    const platform::BitmapDataPtr& launchPicture() const { return launchPicture_; }
    // Whether the painted launch picture is on the root now.
    bool showsLaunchPicture() const { return launchBitmap_ != nullptr; }

protected:
    void onConstructed() override;

private:
    void onAddedToStage(platform::Event& e);
    void initialise();
    // The launch figure at the bottom left of a w x h window, sized to its height.
    void placeFigure(double w, double h);
    void showLaunchPicture(platform::Stage& st);
    void dropLaunchPicture();
    void onLaunchResize(platform::Event& e);
    void onSplashDone();
    void onFrameAfterSplash(platform::Event& e);
    void buildLayers();
    void onLoadCompleted(platform::Event& e);
    void showStart();
    void onStartComplete(platform::Event& e);
    void onMaskComplete(platform::Event& e);
    void onTick(core::TickVo& tick);
    void onActivate(platform::Event& e);
    void onDeactivate(platform::Event& e);
    void onResize(platform::Event& e);
    void fit();
    // With the development option naming the cartoon player's art library: loads the player
    // over the whole app once the remote configuration has arrived.
    void onConfigReady(platform::Event& e);

    Phase phase_ = Phase::Launch;
    bool initialised_ = false;
    platform::BitmapDataPtr launchPicture_;
    std::shared_ptr<platform::Bitmap> launchBitmap_;
    bool launchFrameKept_ = false;
    bool splashDone_ = false;
    std::weak_ptr<platform::DisplayObject> stage_;
    std::shared_ptr<platform::Sprite> container_;
    std::shared_ptr<platform::Sprite> hintLayer_;
    std::shared_ptr<SceneActivity> curActivity_;
    std::shared_ptr<ui::StartScene> startScene_;
    std::shared_ptr<controller::MaskDark> fade_;
};

// The program's application: loads the clip library and puts the root clip on the stage.
class MainApplicationRunner : public platform::runtime::Application {
public:
    ~MainApplicationRunner() override;
    // Loads and checks the clip library on a worker thread while the window comes up, then
    // makes the root there and paints its launch picture for a w x h window (none for 0 x 0).
    void prepare(int width, int height) override;
    void awaitPrepared() override;
    void start(platform::Stage& stage) override;
    void stop() override;

    const std::shared_ptr<MainApplication>& root() const { return root_; }

private:
    struct Prepared {
        std::vector<platform::library::Error> errors;
        std::shared_ptr<MainApplication> root;
    };
    std::shared_ptr<MainApplication> root_;
    std::future<Prepared> loading_;
};

}  // namespace app
