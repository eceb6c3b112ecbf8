/*
 * Carries the program from its root clip to the running game scene. The runner loads the clip
 * libraries, on a worker thread through prepare() or else inside start(), and adds the root to the
 * stage, which sets off initialise(). From there callbacks lead on: splash done, layers built,
 * loading completed, interstitial over, start scene finished, fade finished. `phase_` records the
 * step reached, so that a late or repeated event is ignored, and `curActivity_` is the scene that
 * receives ticks, pause and resume. stop() detaches the root from the stage and the ticker.
 */
#include "app/MainApplication.h"

#include "app/DevOptions.h"
#include "app/GameApp.h"
#include "app/Log.h"
#include "app/LogApp.h"
#include "app/RiloAdsManager.h"
#include "app/controller/ExternalResManager.h"
#include "app/controller/HintController.h"
#include "app/controller/MaskController.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/MoviesController.h"
#include "app/controller/ScreenSolution.h"
#include "app/controller/SoundHintController.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/ui/CrossPromo.h"
#include "app/ui/LaunchScreen.h"
#include "app/ui/Loading.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/RiloAds.h"
#include "app/ui/StartScene.h"
#include "app/ui/VovaViro.h"
#include "app/ui/WatchVideo.h"
#include "app/ui/WechatInfo.h"
#include "app/vo/GameData.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/system/AppExit.h"

namespace app {

namespace {
constexpr const char* TAG = "MainApplication";
constexpr const char* STORE_CHANNEL = "huawei";
// Behind everything, where no layer draws (the empty game scene).
constexpr uint32_t kStageColour = 0x8FD3F4;
}  // namespace

// --- start-up -------------------------------------------------------------------------------

void MainApplication::onConstructed() {
    stop();  // the launch picture stays until the layers are built
    addEventListener(platform::events::ADDED_TO_STAGE, this, &MainApplication::onAddedToStage);
}

// A root that is removed and added again gets this event again; the flag keeps start-up to a
// single run.
void MainApplication::onAddedToStage(platform::Event&) {
    if (initialised_) return;
    initialised_ = true;
    initialise();
}

// The last call hands onSplashDone() to the ads manager, and start-up goes no further until that
// callback comes. The stage is kept in `stage_` because later steps and shutdown() reach it from
// there.
void MainApplication::initialise() {
    platform::Stage* st = stage();
    // The stage neither scales nor centres its content: all fitting is done here.
    stage_ = st->self();
    st->setColor(kStageColour);
    placeFigure(st->stageWidth(), st->stageHeight());
    if (launchPicture_) showLaunchPicture(*st);
    vo::GameData::init();
    vo::GameData::stage = std::static_pointer_cast<platform::Stage>(st->self());
    LogApp::getInstance().init();
    core::Ticker::getInstance().init(self(), TICK_RATE);
    controller::ScreenSolution::getInstance().init(DESIGN_WIDTH, DESIGN_HEIGHT);
    app::log(TAG, "language", vo::GameData::lang);
    RiloAdsManager::getInstance().init([this] { onSplashDone(); }, this);
}

// Both factors are shares of the window: at 1000 by 500 the figure stands at (120, 450). Its scale
// follows the height alone and is 0.8 when h equals DESIGN_HEIGHT. Without a "person3" child
// nothing happens.
void MainApplication::placeFigure(double w, double h) {
    if (auto figure = getChildByName("person3")) {
        figure->setScale(0.8 * h / DESIGN_HEIGHT);
        figure->setPosition(0.12 * w, 0.9 * h);
    }
}

// Paints the parts into one bitmap while the root is still off the stage. The old picture is
// dropped before the checks, so a refused call leaves none and initialise() then shows the parts
// themselves.
void MainApplication::drawLaunchPicture(int w, int h) {
    launchPicture_.reset();
    if (w <= 0 || h <= 0 || stage()) return;
    // The title shows the run's language, as its first showing would make it.
    vo::GameData::init();
    // Pending frame scripts run first, so that what they change is already in place when the parts
    // are laid out and drawn.
    platform::flushFrameScripts();
    placeFigure(w, h);
    if (auto screen = getChild<ui::LaunchScreen>("launchScreen")) screen->layout(w, h);
    // An opaque bitmap filled with the stage colour at full alpha, 0xFF8FD3F4, so areas no part
    // covers match the stage behind it.
    auto picture = std::make_shared<platform::BitmapData>(w, h, false, 0xFF000000u | kStageColour);
    picture->draw(*this);
    launchPicture_ = std::move(picture);
}

// Needs a picture in `launchPicture_`. The stage size is cut to whole pixels for the comparison,
// so a height of 1080.6 still matches a picture 1080 high.
void MainApplication::showLaunchPicture(platform::Stage& st) {
    if (launchPicture_->width() != static_cast<int>(st.stageWidth()) ||
        launchPicture_->height() != static_cast<int>(st.stageHeight())) {
        launchPicture_.reset();  // painted for another size: the parts are drawn instead
        return;
    }
    // Shown as it is, 1:1, from a texture of its own: one upload and one quad.
    launchBitmap_ = platform::make<platform::Bitmap>(launchPicture_, false);
    launchBitmap_->setStreamed(true);
    launchBitmap_->setName("launchPicture");
    launchBitmap_->setMouseEnabled(false);
    // The parts are already in the picture. They are hidden before the bitmap is added, otherwise
    // the loop would hide the bitmap too.
    for (const auto& c : children()) c->setVisible(false);
    addChild(launchBitmap_);
    // The picture fits one window size only, so the first resize gives the parts back.
    st.addEventListener(platform::events::RESIZE, this, &MainApplication::onLaunchResize);
}

// Runs on a resize and again from buildLayers(); the second call finds no bitmap and leaves the
// children alone.
void MainApplication::dropLaunchPicture() {
    if (auto st = stage_.lock()) st->removeEventListener(platform::events::RESIZE, this, &MainApplication::onLaunchResize);
    if (launchBitmap_) {
        removeChild(launchBitmap_);
        for (const auto& c : children()) c->setVisible(true);
    }
    launchBitmap_.reset();
    launchPicture_.reset();
}

void MainApplication::onLaunchResize(platform::Event&) { dropLaunchPicture(); }

// Later calls of the callback are ignored, so the frame listener is added once.
void MainApplication::onSplashDone() {
    if (splashDone_) return;
    splashDone_ = true;
    // The layers are built on the next frame of the root.
    addEventListener(platform::events::ENTER_FRAME, this, &MainApplication::onFrameAfterSplash);
}

// With the picture up, the first frame only sets the flag and the listener stays; the second frame
// builds. Without a picture, or after a resize dropped it, the next frame builds.
void MainApplication::onFrameAfterSplash(platform::Event&) {
    // The painted launch picture is shown on a frame of its own before the layers come.
    if (launchBitmap_ && !launchFrameKept_) {
        launchFrameKept_ = true;
        return;
    }
    removeEventListener(platform::events::ENTER_FRAME, this, &MainApplication::onFrameAfterSplash);
    buildLayers();
}

// Children added later draw above earlier ones, so the scenes in `container_` lie below the hints,
// the promotion bar and the panels. If the stage is gone, nothing is built.
void MainApplication::buildLayers() {
    auto st = std::static_pointer_cast<platform::Stage>(stage_.lock());
    if (!st) return;
    dropLaunchPicture();
    removeChildren();  // the launch picture and the figure go
    st->addEventListener(platform::events::ACTIVATE, this, &MainApplication::onActivate);
    st->addEventListener(platform::events::DEACTIVATE, this, &MainApplication::onDeactivate);

    container_ = platform::make<platform::Sprite>();
    container_->setName("container");
    addChild(container_);
    hintLayer_ = platform::make<platform::Sprite>();
    hintLayer_->setName("hintLayer");
    hintLayer_->setMouseEnabled(false);
    hintLayer_->setMouseChildren(false);
    addChild(hintLayer_);
    controller::HintController::getInstance().init(hintLayer_);
    controller::SoundHintController::getInstance().init(*st);

    // Set on the root before the Loading clip exists, so that even an early completion is heard.
    addEventListener(ui::LoadingAnimation::LOAD_COMPLETED, this, &MainApplication::onLoadCompleted);
    addChild(ui::CrossPromo::getInstance());
    auto& outreach = controller::ExternalResManager::getInstance();
    // The listener precedes init(), so a configuration that is ready at once is not missed. With
    // an empty library name the cartoon player is never loaded.
    if (!cartoonLibrary().empty()) {
        outreach.addEventListener(controller::ExternalResManager::CONFIG_READY, this, &MainApplication::onConfigReady);
    }
    outreach.init(*this);

    // The first fit comes before the Loading clip is created; later window changes arrive through
    // RESIZE.
    fit();
    st->addEventListener(platform::events::RESIZE, this, &MainApplication::onResize);

    // Set before the clip is created, because onLoadCompleted() drops a completion that arrives in
    // any other phase.
    phase_ = Phase::Loading;
    auto loading = platform::library::create<ui::Loading>("Loading");
    if (loading) {
        loading->setName("loading");
        container_->addChild(loading);
    } else {
        platform::log::error("[MainApplication] the Loading clip is missing; the start scene follows at once");
    }

    auto map = ui::VovaViro::getInstance();
    addChild(map);
    map->init(ui::VovaViro::ID_AMUSEMENT_PARK, STORE_CHANNEL);
    addChild(ui::RiloAds::getInstance());
    addChild(ui::WechatInfo::getInstance());
    addChild(ui::WatchVideo::getInstance());
    app::log(TAG, "layers built");

    // Without the clip nobody would send the completion, so it is delivered by hand. Doing it last
    // means the other layers are in place before showStart() can run.
    if (!loading) {
        platform::Event done(ui::LoadingAnimation::LOAD_COMPLETED, true);
        onLoadCompleted(done);
    }
}

void MainApplication::fit() {
    auto st = std::static_pointer_cast<platform::Stage>(stage_.lock());
    if (st) controller::ScreenSolution::getInstance().update(st->stageWidth(), st->stageHeight());
}

void MainApplication::onResize(platform::Event&) { fit(); }

// The listener removes itself, so the player is loaded once even if the configuration is announced
// again.
void MainApplication::onConfigReady(platform::Event&) {
    auto& outreach = controller::ExternalResManager::getInstance();
    outreach.removeEventListener(controller::ExternalResManager::CONFIG_READY, this, &MainApplication::onConfigReady);
    app::log(TAG, "the cartoon player is loaded with", cartoonLibrary());
    controller::MoviesController::getInstance().load(cartoonLibrary(), std::static_pointer_cast<platform::DisplayObjectContainer>(self()),
                                                     outreach.getMoviesConfig(), outreach.getMovieSetting());
}

// --- loading, start scene, game scene --------------------------------------------------------

void MainApplication::onLoadCompleted(platform::Event&) {
    // The phase moves on before the interstitial is requested, so a second completion cannot
    // request another or build the start scene twice.
    if (phase_ != Phase::Loading) return;
    phase_ = Phase::LoadingAd;
    RiloAdsManager::getInstance().showInterstitial([this] { showStart(); }, this);
}

void MainApplication::showStart() {
    controller::MouseTouch::init();
    ui::CrossPromo::getInstance()->setVisible(true);
    container_->removeChildren();
    startScene_ = platform::library::create<ui::StartScene>("StartScene");
    // Without a start scene the Start and Fade phases are skipped, so the steps onMaskComplete()
    // would take, setAsGame() and the game's onStart(), are done here.
    if (!startScene_) {
        platform::log::error("[MainApplication] the start scene is missing; the game scene follows at once");
        addChild(ui::RewardsCollection::getInstance());
        ui::CrossPromo::getInstance()->setAsGame(true);
        auto game = GameApp::getInstance();
        container_->addChild(game);
        curActivity_ = game;
        core::Ticker::getInstance().addListener(&MainApplication::onTick, this);
        phase_ = Phase::Game;
        game->onStart({});
        return;
    }
    startScene_->setName("startScene");
    addEventListener(ui::StartScene::START_COMPLETE, this, &MainApplication::onStartComplete);
    addChild(ui::RewardsCollection::getInstance());
    container_->addChild(startScene_);
    phase_ = Phase::Start;
    // The scene starts before the tick listener is added, so its first onTick() comes after
    // onStart().
    startScene_->onStart({});
    curActivity_ = startScene_;
    core::Ticker::getInstance().addListener(&MainApplication::onTick, this);
}

// From here ticks, pause and resume go to the game scene, although its onStart() waits for the end
// of the fade. GameApp must therefore bear onTick() before onStart().
void MainApplication::onStartComplete(platform::Event&) {
    if (phase_ != Phase::Start) return;
    phase_ = Phase::Fade;
    removeEventListener(ui::StartScene::START_COMPLETE, this, &MainApplication::onStartComplete);
    curActivity_->onStop();
    auto game = GameApp::getInstance();
    curActivity_ = game;
    container_->addChildAt(game, 0);  // below the start scene
    fade_ = std::make_shared<controller::MaskDark>(startScene_, game);
    fade_->addEventListener(controller::MaskController::MASK_COMPLETE, this,
                            &MainApplication::onMaskComplete);
    fade_->start();
}

// The game scene starts last, when the start scene has left the container. `fade_` is destroyed
// but not reset, so the object sending this event outlives the handler.
void MainApplication::onMaskComplete(platform::Event&) {
    ui::CrossPromo::getInstance()->setAsGame(true);
    fade_->removeEventListener(controller::MaskController::MASK_COMPLETE, this,
                               &MainApplication::onMaskComplete);
    fade_->destroy();
    if (startScene_) container_->removeChild(startScene_);
    startScene_.reset();
    phase_ = Phase::Game;
    curActivity_->onStart({});
}

// --- every frame and the foreground ----------------------------------------------------------

void MainApplication::onTick(core::TickVo& tick) {
    if (curActivity_) curActivity_->onTick(tick);
}

// The scene is paused before sound and ticker stop. Before showStart() there is no scene, yet
// sound and ticker are still silenced.
void MainApplication::onDeactivate(platform::Event&) {
    app::log(TAG, "background");
    if (curActivity_) curActivity_->onPause();
    controller::sound::SoundCtrller::getInstance().autoMute(true);
    core::Ticker::getInstance().setPaused(true);
    platform::audio::Mixer::instance().setMasterVolume(0);
}

// Undoes onDeactivate(): sound and ticker run again before the scene resumes, and the master
// volume returns last.
void MainApplication::onActivate(platform::Event&) {
    app::log(TAG, "foreground");
    controller::sound::SoundCtrller::getInstance().autoMute(false);
    core::Ticker::getInstance().setPaused(false);
    controller::SoundHintController::getInstance().reactive();
    if (curActivity_) curActivity_->onResume();
    platform::audio::Mixer::instance().setMasterVolume(1);
}

// Stage and ticker hold listeners bound to this object, so they are removed before the display
// tree is taken apart. The stage may already be gone, hence the lock.
void MainApplication::shutdown() {
    if (auto st = stage_.lock()) st->removeListenersOf(this);
    core::Ticker::getInstance().removeListener(&MainApplication::onTick, this);
    if (container_) container_->removeChildren();
    removeChildren();
    removeFromParent();
    curActivity_.reset();
    startScene_.reset();
}

// The runner's canCreate() and create() calls find the class under this name.
PLATFORM_REGISTER_CLASS("MainApplication", MainApplication);

// --- the program's application ---------------------------------------------------------------

MainApplicationRunner::~MainApplicationRunner() {
    // Still valid only if start() never took the result; the worker must then finish before the
    // runner goes.
    if (loading_.valid()) loading_.wait();
}

// Does nothing while a result is pending or once libraries are loaded, so they are not loaded
// twice. The worker copies the sizes and does not touch the runner.
void MainApplicationRunner::prepare(int width, int height) {
    if (loading_.valid() || !platform::library::domain().libraries().empty()) return;
    // Nothing else makes display objects until awaitPrepared() returns.
    loading_ = std::async(std::launch::async, [width, height] {
        Prepared p;
        p.errors = platform::library::loadStartupLibraries();
        // An empty root is a valid result: start() reports the errors, or creates the root itself
        // if there are none.
        if (!p.errors.empty() || !platform::library::domain().canCreate("MainApplication")) return p;
        p.root = platform::library::create<MainApplication>("MainApplication");
        if (p.root) p.root->drawLaunchPicture(width, height);
        return p;
    });
}

// Waits without taking the result, which start() still collects.
void MainApplicationRunner::awaitPrepared() {
    if (loading_.valid()) loading_.wait();
}

// Takes the worker's result if there is one, loads the libraries here if none are loaded, and
// otherwise goes straight to the root.
void MainApplicationRunner::start(platform::Stage& stage) {
    Prepared prepared;
    if (loading_.valid()) {
        prepared = loading_.get();
    } else if (platform::library::domain().libraries().empty()) {
        prepared.errors = platform::library::loadStartupLibraries();
    }
    if (!prepared.errors.empty()) {
        for (const auto& e : prepared.errors) platform::log::error(e.text());
        platform::log::error("[MainApplication] the clip library does not load; the app ends");
        platform::system::requestExit(1);
        return;
    }
    root_ = prepared.root ? prepared.root : platform::library::create<MainApplication>("MainApplication");
    if (!root_) {
        platform::log::error("[MainApplication] the root clip is missing; the app ends");
        platform::system::requestExit(1);
        return;
    }
    // The name is set first, because adding the root to the stage sets off initialise().
    root_->setName(MainApplication::INSTANCE_NAME);
    stage.addChild(root_);
}

// A second call finds no root and does nothing.
void MainApplicationRunner::stop() {
    if (root_) root_->shutdown();
    root_.reset();
}

}  // namespace app
