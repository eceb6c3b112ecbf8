/*
 * Runs the park scene: its layers, the sideways slide, the character drawer that raises the view,
 * the switch between the outdoor park and a venue, and the effects asked for by scene events.
 * Layers are made in onConstructed(), while init() waits for the stage because it measures the
 * window. Motion is driven by Ticker listeners that unregister themselves when done. A switch runs
 * enterStore(), onDarkShow() and onDarkHide() in turn under the black cover, and curStore_ decides
 * throughout whether a venue or the park is being moved, lit and saved.
 */
#include "app/GameApp.h"

#include <algorithm>
#include <cmath>

#include "app/controller/CaiDanController.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Resets.h"
#include "app/core/Ticker.h"
#include "app/events/ExEvent.h"
#include "app/LogApp.h"
#include "app/RiloAdsManager.h"
#include "app/events/SceneEventData.h"
#include "app/ui/CrossPromo.h"
#include "app/ui/DragRoad.h"
#include "app/ui/PersonPanel.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/TreasureMap.h"
#include "app/ui/youleshi/MousePlay.h"
#include "app/ui/YouLeChang.h"
#include "app/ui/base/BalloonBomb.h"
#include "app/ui/base/BaseLamp.h"
#include "app/ui/base/DarkLayer.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/base/SortChildren.h"
#include "app/ui/base/Store.h"
#include "app/ui/maxituan/LionPlay.h"
#include "app/ui/shiwai/MHT.h"
#include "app/ui/stores/StoreMakers.h"
#include "app/vo/Constant.h"
#include "app/vo/GameData.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/library/MovieClip.h"
#include "platform/tween/TweenManager.h"

namespace app {

using controller::MouseTouch;
using controller::ScreenSolution;
using core::Ticker;
using events::ExEvent;
using platform::MouseEvent;
using platform::Point;

namespace {

constexpr const char* TAG = "[GameApp] ";
// The scene counts as raised (and the drawer's idle close is armed) above this y.
constexpr double kRaisedY = -50;

std::shared_ptr<GameApp>& slot() {
    static std::shared_ptr<GameApp> s;
    return s;
}

// min/max rather than std::clamp: a window wider than the scene gives lo > hi, and the
// scene then stays at hi (0).
double keepWithin(double x, double lo, double hi) {
    // With lo 200 and hi 0, an x of 0 is first lifted to 200 and then lowered to 0, so the order
    // of the two checks decides the result.
    if (x < lo) x = lo;
    if (x > hi) x = hi;
    return x;
}

}  // namespace

// --- the single instance ---------------------------------------------------------------------

std::shared_ptr<GameApp> GameApp::getInstance() {
    if (!slot()) {
        slot() = platform::library::create<GameApp>("GameApp");
        slot()->setName("gameApp");
    }
    return slot();
}

// The scene is taken off its parent before the slot lets go of it, as it would otherwise stay on
// display. The drawer maker is dropped too, so a test that needs one sets it again before the next
// scene is set up.
void GameApp::resetForTests() {
    if (slot()) slot()->removeFromParent();
    slot().reset();
    panelMaker_ = nullptr;
    ui::PersonPanel::resetForTests();
}

// init() reads the maker once, so it has to be set before the scene reaches the stage.
void GameApp::setPersonPanelMaker(PanelMaker maker) { panelMaker_ = std::move(maker); }

// --- construction and set-up -----------------------------------------------------------------

GameApp::GameApp() = default;

GameApp::~GameApp() = default;

// Each layer is added on top of those before it, so the order of calls in onConstructed() is the
// drawing order.
std::shared_ptr<platform::Sprite> GameApp::addLayer(const char* name) {
    auto layer = platform::make<platform::Sprite>();
    layer->setName(name);
    addChild(layer);
    return layer;
}

void GameApp::onConstructed() {
    SceneActivity::onConstructed();
    personInDoors_.clear();
    isEnterStoreStarted_ = false;
    enteredStores_.clear();
    storeInfos_ = vo::StoreInfo::table();
    // Must come before init(), which hands the window width to every row. The makers are not run
    // here: createStore() calls a row's def on the first visit and keeps what it returns.
    ui::stores::fillMakers(storeInfos_);
    personInfos_.clear();
    view_ = addLayer("view");
    storeLayer_ = addLayer("storeLayer");
    dragLayer_ = addLayer("dragLayer");
    viewDarkLayer_ = addLayer("viewDarkLayer");
    storeDarkLayer_ = addLayer("storeDarkLayer");
    // The night overlays lie above the park, the venues and the drag layer. If they took the
    // mouse, touches would stop at them and not reach the characters below.
    for (const auto& overlay : {viewDarkLayer_, storeDarkLayer_}) {
        overlay->setMouseEnabled(false);
        overlay->setMouseChildren(false);
    }
    vo::GameData::dragLayer = dragLayer_;
    ui::DragRoad::Hooks hooks;
    // The floor is asked for at each call rather than stored, so drags follow the scene through a
    // change of venue.
    hooks.floor = [this] { return currentFloor(); };
    hooks.scroll = [this](double delta) { moveFloors(delta); };
    hooks.afterPersonDrop = [this] { afterPersonDrop(); };
    road_ = std::make_unique<ui::DragRoad>(*this, dragLayer_, std::move(hooks));
    effectLayer_ = addLayer("effectLayer");
    darkLayer_ = addLayer("darkLayer");
    darkLayer_->setVisible(false);
    if (stage()) init();
    else addEventListener(platform::events::ADDED_TO_STAGE, this, &GameApp::onAddedToStage);
}

void GameApp::onAddedToStage(platform::Event& e) {
    // Only the scene's own arrival counts; an event with another target leaves the listener in
    // place.
    if (e.target() != this) return;
    removeEventListener(platform::events::ADDED_TO_STAGE, this, &GameApp::onAddedToStage);
    init();
}

void GameApp::init() {
    // Set-up runs once, as the listeners and floors below must not be added a second time.
    if (initialised_) return;
    storeName_.clear();
    road_->releaseAll();
    auto& screen = ScreenSolution::getInstance();
    screen.addListener(&GameApp::layout, this);
    core::BroadcastVo none;
    // initialised_ is still false, so this call only sets the scale and position. The scale has to
    // be right before measureWindow() below, which works in scene units.
    layout(none);

    floorVos_.clear();
    setCurFloor(0);

    measureWindow();
    darkLayer_->setVisible(false);

    auto park = platform::library::create<ui::YouLeChang>("YouLeChang");
    if (!park) {
        platform::log::error(std::string(TAG) + "the park's art \"YouLeChang\" is missing; the park is empty");
        park = platform::library::create<ui::YouLeChang>();
    }
    if (park) {
        park->setName("youLeChang");
        park->setPosition(0, 0);
        // The outdoor floor must be the first entry: curFloor_ is 0 and outdoorFloor() reads the
        // front. If the park could not be made, the list stays empty and its readers check for
        // that.
        floorVos_.push_back(std::make_unique<ui::base::FloorVo>(park));
        view_->addChild(park);
    }
    viewDark_ = platform::library::create("YouLeChangDark");
    // A plain sprite stands in for missing night art, so later code can move it as usual; casts to
    // DarkLayer then give null and lamps have no effect.
    if (!viewDark_) viewDark_ = platform::make<platform::Sprite>();
    viewDark_->setName("youLeChangDark");
    viewDark_->setPosition(0, 0);
    viewDarkLayer_->addChild(viewDark_);

    // The drawer is made on first use; the outdoor floor's booth and stall may have made it.
    personPanel_ = panelMaker_ ? panelMaker_() : ui::PersonPanel::getInstance();
    // panel_ is a second, non-owning view of the object personPanel_ holds, so the two must be
    // changed together. When the cast fails panel_ is already null, and dropping personPanel_
    // keeps them in step.
    panel_ = dynamic_cast<IPersonPanel*>(personPanel_.get());
    if (personPanel_ && !panel_) {
        platform::log::warn(std::string(TAG) + "the drawer given is no IPersonPanel; the scene runs without one");
        personPanel_.reset();
    }
    if (personPanel_) {
        personPanel_->addEventListener(PERSON_PANEL_MOVE, this, &GameApp::onPersonPanelMove);
        personPanel_->setX(PANEL_X);
        // Taking the drag layer's index pushes that layer up by one, so the drawer lies just below
        // it and a dragged character is drawn over the drawer.
        addChildAt(personPanel_, getChildIndex(dragLayer_.get()));
    } else {
        log("the scene runs without a character drawer");
    }
    road_->setDrawer(panel_);

    MouseTouch::addEventListener(*this, MouseEvent::MOUSE_DOWN, this, &GameApp::onTouched);
    addEventListener(ENTER_STORE, this, &GameApp::onEnterStoreEvent);
    addEventListener(PERSON_IN_DOOR, this, &GameApp::onPersonInDoorEvent);
    addEventListener(BALLOON_BOMBED, this, &GameApp::onBombEvent);
    addEventListener(SHOW_SMOKE, this, &GameApp::onSmokeEvent);
    addEventListener(SHOW_EGG, this, &GameApp::onEggEvent);
    addEventListener(PLAY_ANIMATION, this, &GameApp::onAnimationEvent);
    addEventListener(LAMP, this, &GameApp::onLampEvent);
    if (auto bar = ui::CrossPromo::getInstance()) bar->setBackHandler([this] { back2Hall(); }, *this);
    // Set last, so that a layout() call from here on also measures the window and moves the
    // floors, which now exist.
    initialised_ = true;
}

// Keeps the copy in GameData equal to curFloor_; setting the member directly would let the two
// drift apart.
void GameApp::setCurFloor(int index) {
    curFloor_ = index;
    vo::GameData::floor = index;
}

void GameApp::layout(core::BroadcastVo&) {
    const double h = ScreenSolution::getInstance().curH;
    // Only the height sets the scale: a window half as high as DESIGN_HEIGHT gives 0.5. A height
    // that is zero, negative or not finite leaves the earlier scale alone.
    if (std::isfinite(h) && h > 0) setScale(h / DESIGN_HEIGHT);
    setPosition(0, 0);
    if (!initialised_) return;
    measureWindow();
    // A move by 0 still passes through the limits, so a scene that the new window width would
    // leave out of range is pulled back in.
    moveFloors(0);
}

void GameApp::measureWindow() {
    const auto& screen = ScreenSolution::getInstance();
    const Point topLeft = screen.getTopLeft(*this);
    double w = screen.getTopRight(*this).x - topLeft.x;
    Point corner = topLeft;
    // A width that is not finite or not positive would spoil the limits and the cover, so a fixed
    // width from the origin is used until a later layout() measures again.
    if (!std::isfinite(w) || w <= 0) {
        platform::log::warnOnce("GameApp.unmeasured", std::string(TAG) + "the window is not measured yet; the scene takes it 1920 wide");
        w = 1920;
        corner = {};
    }
    auto& g = darkLayer_->graphics();
    // The cover is redrawn at every measurement, so the old rectangle is cleared first. Its fill
    // is fully opaque; fades change the layer's alpha, not the fill.
    g.clear();
    g.beginFill(0x000000, 1);
    g.drawRect(corner.x, corner.y, w, DESIGN_HEIGHT);
    g.endFill();
    screenWidth_ = w;
    road_->setScreenWidth(w);
    for (auto& row : storeInfos_) row.setWindowWidth(w);
    // The left limit is where the park's right edge meets the window's. If PARK_WIDTH were 4000, a
    // 1920 wide window would allow x from -2080 to 0.
    minX_ = w - PARK_WIDTH;
    maxX_ = 0;
}

void GameApp::onStart(const std::any& data) {
    SceneActivity::onStart(data);
    controller::sound::SoundCtrller::getInstance().showMusic(MUSIC);
    if (auto park = outdoorFloor()) park->onStart();
}

// --- what the scene holds ----------------------------------------------------------------------

std::shared_ptr<ui::YouLeChang> GameApp::outdoorFloor() const {
    if (floorVos_.empty() || !floorVos_.front()) return nullptr;
    return std::dynamic_pointer_cast<ui::YouLeChang>(floorVos_.front()->view());
}

const ui::base::FloorVo* GameApp::outdoorFloorVo() const {
    return floorVos_.empty() ? nullptr : floorVos_.front().get();
}

// A venue takes precedence over the park. The pointer is not owning, so callers should ask again
// after a switch instead of keeping it.
ui::base::BaseFloor* GameApp::currentFloor() const {
    if (curStore_) return curStore_.get();
    if (curFloor_ < 0 || curFloor_ >= static_cast<int>(floorVos_.size())) return nullptr;
    return floorVos_[static_cast<size_t>(curFloor_)]->view().get();
}

double GameApp::sceneX() const {
    if (curStore_) return curStore_->x();
    const auto* floorVo = outdoorFloorVo();
    return floorVo ? floorVo->x() : 0;
}

// The result points into storeInfos_, so changes reach the table itself, and it would dangle if
// the table were refilled. A key without a row gives null.
vo::StoreInfo* GameApp::storeInfo(const std::string& key) {
    for (auto& row : storeInfos_) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

// --- sideways motion ---------------------------------------------------------------------------

void GameApp::moveFloors(double delta) {
    if (curStore_) {
        const vo::StoreInfo* row = storeInfo(storeName_);
        // Each venue has its own limits in its row. Without a row the move is applied unclamped.
        const double x = row ? keepWithin(curStore_->x() + delta, row->minX, row->maxX) : curStore_->x() + delta;
        curStore_->setX(x);
        // The night overlay gets the same x as the venue, so its holes stay over the lamps they
        // belong to.
        platform::DisplayObject* dark = row ? row->dark.get() : nullptr;
        if (dark) dark->setX(x);
        curStore_->update();
        updateNightOverlay(dark);
        return;
    }
    if (curFloor_ < 0 || curFloor_ >= static_cast<int>(floorVos_.size())) return;
    ui::base::FloorVo& floorVo = *floorVos_[static_cast<size_t>(curFloor_)];
    // With limits -2080 and 0, a floor at -2000 moved by -200 would reach -2200 and stops at
    // -2080.
    const double x = keepWithin(floorVo.x() + delta, minX_, maxX_);
    floorVo.setX(x);
    if (viewDark_) viewDark_->setX(x);
    updateNightOverlay(viewDark_.get());
}

void GameApp::updateNightOverlay(platform::DisplayObject* overlay) {
    // The cast gives null both for no overlay and for a plain sprite, so callers can pass either.
    if (auto* dark = dynamic_cast<ui::base::DarkLayer*>(overlay)) dark->update();
}

// onTouched() turns the stage listeners on and onStopMove() turns them off.
void GameApp::listenToSlide(bool on) {
    MouseTouch::watchStage(slideStage_, *this, on, this, &GameApp::onMove, &GameApp::onStopMove);
}

// --- the slide ----------------------------------------------------------------------------------

void GameApp::onTouched(platform::Event& e) {
    // No slide begins under the black cover, and a second finger cannot take over one that is
    // running.
    if (darkLayer_->visible() || isSliding_) return;
    curVal_ = 0;
    isSliding_ = true;
    speed_ = 0;
    if (MouseTouch::isNative) touchedId_ = MouseTouch::touchId(e);
    lastPt_ = globalToLocal(MouseTouch::stagePoint(e));
    auto& ticker = Ticker::getInstance();
    // The glide of an earlier slide may still be using doTick(). Removing it before adding keeps a
    // single registration, so the scene does not move twice in a tick.
    ticker.removeListener(&GameApp::doTick, this);
    ticker.addListener(&GameApp::doTick, this);
    listenToSlide(true);
}

// Under the cover the finger no longer moves the scene, but onStopMove() makes no such check, so
// lifting it still ends the slide.
void GameApp::onMove(platform::Event& e) {
    if (darkLayer_->visible()) return;
    if (MouseTouch::isNative && MouseTouch::touchId(e) != touchedId_) return;
    // Scrolling moves the floors and not the scene itself, so the local point does not shift under
    // the finger. Only x is used and carried forward.
    const Point pt = globalToLocal(MouseTouch::stagePoint(e));
    const double dx = pt.x - lastPt_.x;
    lastPt_.x = pt.x;
    curVal_ = dx;
    moveFloors(dx);
}

void GameApp::onStopMove(platform::Event& e) {
    if (MouseTouch::isNative && MouseTouch::touchId(e) != touchedId_) return;
    // doTick() stays registered here: with isSliding_ false, its next tick starts the glide from
    // the last speed_.
    listenToSlide(false);
    isSliding_ = false;
}

void GameApp::doTick(core::TickVo& tick) {
    const double dt = tick.dt;
    if (isSliding_) {
        // While the finger is down, the last move becomes a speed. It is damped at each tick, so
        // holding still before letting go leaves little glide. With a damping of 0.5, a move of 12
        // at dt 16 gives 6 / 16 = 0.375. A dt of 0 is skipped because it would divide by zero.
        if (dt > 0) {
            curVal_ *= SLIDE_DAMPING;
            speed_ = keepWithin(curVal_ / dt, -MAX_SLIDE_SPEED, MAX_SLIDE_SPEED);
        }
        return;
    }
    moveFloors(speed_ * dt);
    speed_ *= GLIDE_DAMPING;
    // Damping alone only brings the speed closer to 0, so this threshold is what ends the glide
    // and frees the ticker.
    if (std::abs(speed_) < MIN_GLIDE_SPEED) {
        speed_ = 0;
        Ticker::getInstance().removeListener(&GameApp::doTick, this);
        restOnWholePixel();
    }
}

// Ends a glide on a whole window pixel. At scale 0.5 an x of -101 is -50.5 pixels, which rounds to
// -51, or -102 in scene units, so the scene moves by -1. The move goes through moveFloors(), so
// the limits still win and the night overlay follows.
void GameApp::restOnWholePixel() {
    // The scene's x on the window is its x in scene units times the scene's scale.
    const double scale = scaleX();
    // Written as a negated comparison so that a NaN scale is turned away along with zero and
    // negative ones, before the division.
    if (!(scale > 0)) return;
    const double x = sceneX();
    const double whole = std::round(x * scale) / scale;
    if (whole != x) moveFloors(whole - x);
}

// --- the drag road -------------------------------------------------------------------------------

const std::vector<vo::TouchedPointItemPtr>& GameApp::drags() const { return road_->drags(); }

double GameApp::dragAutoSpeed() const { return road_->autoSpeed(); }

void GameApp::releaseAllDrag() { road_->releaseAll(); }

// Called by the drag road after a drop. The egg is earned when the drawer has become empty, and
// isGot() keeps it from being awarded twice.
void GameApp::afterPersonDrop() {
    auto& eggs = controller::CaiDanController::getInstance();
    if (eggs.isGot(controller::CaiDanController::CAI_DAN_BIG_PHOTO) || !panel_ || !panel_->isEmpty()) return;
    // Awarded before the art is looked for, so a library without the clip does not cost the player
    // the egg.
    eggs.check(controller::CaiDanController::CAI_DAN_BIG_PHOTO);
    if (!platform::library::domain().canCreate("DaHeZhao")) {
        log("group photo: the library has no clip \"DaHeZhao\"; the egg is awarded without it");
        return;
    }
    auto photo = platform::library::create<platform::MovieClip>("DaHeZhao");
    if (!photo) return;
    const auto& screen = ScreenSolution::getInstance();
    // The window's middle is converted to scene units because the photo becomes a child of the
    // scene, above all its layers.
    const Point middle = globalToLocal({screen.curW * 0.5, screen.curH * 0.5});
    photo->setPosition(middle.x, middle.y);
    addChild(photo);
    photo->play();
}

// --- the drawer raises the scene --------------------------------------------------------------

void GameApp::onPersonPanelMove(ExEvent& e) {
    // Only the sign matters: negative raises the scene, positive lowers it. Data that is neither
    // int nor double leaves d at 0 and is refused with a true 0.
    double d = 0;
    if (const auto* i = e.dataAs<int>()) d = *i;
    else if (const auto* f = e.dataAs<double>()) d = *f;
    if (d == 0) {
        platform::log::warn(std::string(TAG) + "a PersonPanelMove without -1 or 1 is ignored");
        return;
    }
    auto& ticker = Ticker::getInstance();
    ticker.removeListener(&GameApp::autoBack, this);
    const double target = d < 0 ? -PANEL_RAISE : 0;
    // The distance is measured from where the view is now, so a change of direction midway works.
    // With PANEL_RAISE 200 and the view at -80, lowering has 80 to go and raising has -120.
    personMovedInfo_ = {target - view_->y(), d < 0 ? -1 : 1};
    ticker.addListener(&GameApp::personMove, this);
}

void GameApp::personMove(core::TickVo& tick) {
    PersonMovedInfo& info = personMovedInfo_;
    const double step = tick.dt * PANEL_SPEED * info.dir;
    // step and distance share a sign, so each direction needs its own comparison. With -20 left
    // and a step of -30, the view moves by -20 and stops exactly on target. A step equal to the
    // distance takes the other branch and leaves 0, and the next tick finishes.
    if ((info.dir > 0 && step > info.distance) || (info.dir < 0 && step < info.distance)) {
        view_->setY(view_->y() + info.distance);
        info.distance = 0;
        auto& ticker = Ticker::getInstance();
        // The idle close is armed only when the move ended raised; after lowering there is nothing
        // to close.
        if (view_->y() < kRaisedY) ticker.addListener(&GameApp::autoBack, this);
        ticker.removeListener(&GameApp::personMove, this);
    } else {
        view_->setY(view_->y() + step);
        info.distance -= step;
    }
    // Only the view's y is reckoned and the venue layer copies it, so both are at the same height
    // whichever is showing.
    storeLayer_->setY(view_->y());
}

// Asks the drawer on every tick until it is idle, then unregisters before closing it, so one raise
// leads to one close request.
void GameApp::autoBack(core::TickVo&) {
    if (!panel_ || !panel_->isIdle()) return;
    Ticker::getInstance().removeListener(&GameApp::autoBack, this);
    panel_->closePanel();
}

// --- venues: the switch --------------------------------------------------------------------------

std::optional<Point> GameApp::entrancePoint(const std::string& key) {
    // Where characters who came through a door stand in each venue, in the coordinates of the
    // venue's objects container. A key not listed gives nullopt, and placeDoorPersons() then uses
    // 0, 0.
    static const std::map<std::string, Point> points = {
        {vo::StoreInfo::CAN_TING, {2535, 728}},   {vo::StoreInfo::GUI_WU, {1612, 747}},
        {vo::StoreInfo::JI_NIAN_PIN, {1764, 775}}, {vo::StoreInfo::MA_XI_TUAN, {3073, 887}},
        {vo::StoreInfo::YOU_LE_SHI, {3000, 875}},
    };
    auto it = points.find(key);
    if (it == points.end()) return std::nullopt;
    return it->second;
}

// Drawer states are kept by venue key, with "" for the outdoor park. Null means that no state has
// been saved for the key yet.
const ui::PersonPanelInfo* GameApp::personInfo(const std::string& key) const {
    auto it = personInfos_.find(key);
    return it == personInfos_.end() ? nullptr : &it->second;
}

// Null when there is no drawer or when it is another kind of IPersonPanel; a switch then skips
// saving and restoring characters.
ui::PersonPanel* GameApp::realPanel() const { return dynamic_cast<ui::PersonPanel*>(personPanel_.get()); }

// Returns a copy and leaves the entry in the map, so later changes to the saved state do not reach
// a copy already taken.
std::optional<ui::PersonPanelInfo> GameApp::takeInfo(const std::string& key) {
    auto it = personInfos_.find(key);
    if (it == personInfos_.end()) return std::nullopt;
    return it->second;
}

ui::base::DarkLayer* GameApp::outdoorDark() const { return dynamic_cast<ui::base::DarkLayer*>(viewDark_.get()); }

ui::base::DarkLayer* GameApp::currentDark() const {
    if (curStore_) {
        // The search is written out because storeInfo() is not const and this method is.
        auto it = std::find_if(storeInfos_.begin(), storeInfos_.end(),
                               [&](const vo::StoreInfo& row) { return row.key == storeName_; });
        return it == storeInfos_.end() ? nullptr : dynamic_cast<ui::base::DarkLayer*>(it->dark.get());
    }
    return outdoorDark();
}

// A switch puts both tweens and delayed calls on the cover, so both kinds have to be cancelled to
// stop one.
void GameApp::killCover() {
    auto& tw = platform::tweens();
    tw.killTweensOf(*darkLayer_);
    tw.killDelayedCallsTo(*darkLayer_);
}

// Starts a switch to the venue with this key, or to the park when the key is empty. Nothing in the
// scene changes until the cover is fully black and onDarkShow() runs.
void GameApp::enterStore(const std::string& key) {
    RiloAdsManager::getInstance().showInterstitial();
    // While this is set, further characters at doors join the switch instead of starting another;
    // onDarkShow() clears it.
    isEnterStoreStarted_ = true;
    // A request replaces whatever is left of an earlier switch: its fade, its swap, its
    // black pause and its end.
    killCover();
    // Each callback keeps the number of its own switch. If switch 5 begins during switch 4, a
    // callback still holding 4 finds a different number and does nothing.
    const unsigned id = ++switchId_;
    darkLayer_->setAlpha(0);
    // Visible from the start, even at alpha 0, since onTouched() and onMove() take the cover's
    // visibility as the sign to hold still.
    darkLayer_->setVisible(true);
    if (!key.empty()) {
        if (const vo::StoreInfo* row = storeInfo(key)) LogApp::getInstance().logEvent(row->name + LOG_ENTER);
    } else if (const vo::StoreInfo* row = storeInfo(storeName_)) {
        LogApp::getInstance().logEvent(row->name + LOG_EXIT);
    }
    platform::tweens().to(*darkLayer_, FADE_IN_MS, {{"alpha", 1}},
                          {.ease = platform::ease::linear(),
                           .onComplete =
                               [this, id, key] {
                                   if (id == switchId_) onDarkShow(key);
                               },
                           .owner = *darkLayer_});
}

void GameApp::onPersonInDoor(const std::shared_ptr<ui::base::InteractiveObj>& person, const std::string& store) {
    if (!person) return;
    // The same character may be reported more than once but must be listed once, or it would be
    // placed twice and push the next one further along.
    if (std::find(personInDoors_.begin(), personInDoors_.end(), person) == personInDoors_.end()) {
        personInDoors_.push_back(person);
    }
    // The first character to reach a door starts the switch; those who follow before the screen is
    // black go along with it.
    if (!isEnterStoreStarted_) enterStore(store);
}

void GameApp::back2Hall() {
    if (auto map = ui::TreasureMap::getInstance()) map->hide();
    // The empty key stands for the outdoor park.
    enterStore("");
}

void GameApp::onDarkShow(const std::string& key) {
    auto& ticker = Ticker::getInstance();
    // Both drawer motions are stopped before the heights are reset; otherwise personMove() would
    // go on shifting the view from 0 by its leftover distance.
    ticker.removeListener(&GameApp::autoBack, this);
    ticker.removeListener(&GameApp::personMove, this);
    view_->setY(0);
    storeLayer_->setY(0);
    // Drags end in the scene being left; a character dropped into an open doorway joins
    // personInDoors through its door.
    releaseAllDrag();
    // Characters at the door go to the drawer before leaveStore() or enterVenue() calls
    // saveInfo(). enterVenue() later stands them in the venue and keeps them out of its drawer.
    ui::PersonPanel* panel = realPanel();
    for (const auto& person : personInDoors_) {
        if (panel) panel->addPerson(person);
    }
    isEnterStoreStarted_ = false;

    // Going from one venue to another leaves the first, which restores the park, and then enters
    // the second. A request for the venue already showing does neither, and the cover simply
    // lifts.
    if (curStore_ && key != storeName_) leaveStore();
    if (!key.empty() && !curStore_) {
        if (!enterVenue(key)) {
            // Nothing to enter: the park stays, its characters as they were.
            log("venue", key, "could not be shown; the outdoor park stays");
        }
    }
    // Cleared only now, because enterVenue() and placeDoorPersons() read the list.
    personInDoors_.clear();

    const unsigned id = switchId_;
    // The black pause and the fade-out both belong to the cover, so killCover() can cancel either
    // when a new request comes in.
    platform::tweens().delayedCall(
        BLACK_MS,
        [this, id] {
            if (id != switchId_) return;
            platform::tweens().to(*darkLayer_, FADE_OUT_MS, {{"alpha", 0}},
                                  {.ease = platform::ease::linear(),
                                   .onComplete =
                                       [this, id] {
                                           if (id == switchId_) onDarkHide();
                                       },
                                   .owner = *darkLayer_});
        },
        *darkLayer_);
}

void GameApp::leaveStore() {
    ui::PersonPanel* panel = realPanel();
    // The drawer is saved under the venue's key while storeName_ still names the venue being left.
    if (panel) personInfos_[storeName_] = panel->saveInfo();
    if (auto bar = ui::CrossPromo::getInstance()) bar->showBack(true);
    if (curStore_) curStore_->removeFromParent();
    // The row keeps its own reference to the scene, so the venue is not rebuilt on the next visit.
    // storeName_ keeps its value; curStore_ is what tells whether a venue is showing.
    curStore_.reset();
    if (vo::StoreInfo* row = storeInfo(storeName_); row && row->dark) row->dark->removeFromParent();
    view_->setVisible(true);
    // Puts back the park that enterVenue() took off the view; the check leaves one that is already
    // there in its place.
    if (auto park = outdoorFloor(); park && park->parent() != view_.get()) view_->addChild(park);
    viewDarkLayer_->setVisible(true);
    if (panel) panel->initWithInfo(takeInfo(""));
}

bool GameApp::enterVenue(const std::string& key) {
    vo::StoreInfo* row = storeInfo(key);
    // Refused before the drawer or the park is touched, so there is nothing to undo.
    if (!row || (!row->view && !row->def)) {
        platform::log::warn(std::string(TAG) + "no scene for the venue \"" + key + "\"");
        return false;
    }
    ui::PersonPanel* panel = realPanel();
    if (auto bar = ui::CrossPromo::getInstance()) bar->showBack(false);
    // Saved before the venue is built, because a venue's scene may take characters of its own, and
    // the park's entry should hold the drawer as it was outdoors.
    if (panel) personInfos_[""] = panel->saveInfo();
    // createStore() changes neither curStore_ nor storeName_ when it fails, so putting back the
    // bar and the drawer is enough to stay in the park.
    if (!createStore(key)) {
        if (auto bar = ui::CrossPromo::getInstance()) bar->showBack(true);
        if (panel) panel->initWithInfo(takeInfo(""));
        return false;
    }
    // Must run before takeInfo() below: it removes the door characters from the venue's saved
    // state, and takeInfo() copies that state.
    placeDoorPersons(key);

    std::vector<std::shared_ptr<ui::base::InteractiveObj>> exclude = personInDoors_;
    std::optional<ui::PersonPanelInfo> saved = takeInfo(key);
    // Applies only while the shop has no saved state, which leaveStore() writes when it is left.
    if (!saved && key == vo::StoreInfo::JI_NIAN_PIN && panel) {
        // The shop's scene stands two characters at its counters; only those it did place are
        // kept out of the drawer, so a character is never left nowhere.
        for (int n : {SHOP_PERSON_A, SHOP_PERSON_B}) {
            auto person = panel->getPerson(n);
            if (person && curStore_->contains(person.get())) exclude.push_back(person);
        }
    }
    if (panel) panel->initWithInfo(saved, exclude);
    view_->setVisible(false);
    // The park is taken off the display list as well as hidden; floorVos_ still holds it for the
    // return.
    if (auto park = outdoorFloor(); park && park->parent() == view_.get()) view_->removeChild(park.get());
    viewDarkLayer_->setVisible(false);
    return true;
}

// Stands the door characters side by side inside the venue and strikes them from its saved drawer
// state, so that none is both in the scene and in the drawer.
void GameApp::placeDoorPersons(const std::string& key) {
    if (personInDoors_.empty() || !curStore_) return;
    const auto objects = curStore_->objects();
    if (!objects) return;
    Point at = entrancePoint(key).value_or(Point{});
    auto saved = personInfos_.find(key);
    for (const auto& person : personInDoors_) {
        const double w = person->width();
        if (saved != personInfos_.end()) {
            auto& info = saved->second;
            for (auto it = info.cur.begin(); it != info.cur.end(); ++it) {
                if (it->view != person) continue;
                // Closes the gap in the drawer's row. With characters 100 wide at 0, 100 and 200,
                // removing the middle one moves the last from 200 to 100.
                for (auto later = std::next(it); later != info.cur.end(); ++later) later->x -= w;
                info.cur.erase(it);
                break;
            }
            for (auto it = info.others.begin(); it != info.others.end(); ++it) {
                if (it->view != person) continue;
                if (it->holder) it->holder->removeFromParent();
                // Erasing invalidates the iterator, so the loop has to end right here.
                info.others.erase(it);
                break;
            }
        }
        person->setPosition(at.x, at.y);
        person->stopMove();
        objects->addChild(person);
        // Sorted after being added and positioned, since its place among the venue's objects
        // depends on both.
        ui::base::SortChildren::sort(*objects, *person);
        // The next character starts where this one's width ends: after one 80 wide at 2535, the
        // next stands at 2615.
        at.x += w;
    }
}

// Lifting the cover lets slides begin again. The rest counts venues for the shopping medal and
// stops once the medal has been won.
void GameApp::onDarkHide() {
    darkLayer_->setVisible(false);
    auto collection = ui::RewardsCollection::getInstance();
    const int medal = ui::RewardsCollection::MEDAL_SHOPPING;
    if (!collection || collection->hasGot(medal) || !curStore_) return;
    // Each venue is listed once, so comparing the list's size with the table's tells when all have
    // been visited. With five rows, the fifth different venue shows the medal.
    if (std::find(enteredStores_.begin(), enteredStores_.end(), storeName_) != enteredStores_.end()) return;
    enteredStores_.push_back(storeName_);
    if (enteredStores_.size() == storeInfos_.size()) collection->show(medal);
}

bool GameApp::createStore(const std::string& key) {
    vo::StoreInfo* row = storeInfo(key);
    if (!row) {
        platform::log::warn(std::string(TAG) + "no venue \"" + key + "\" in the store table");
        return false;
    }
    // A venue and its overlay are built on the first visit and reused afterwards. If building
    // fails, row->view stays null and the next request tries again.
    if (!row->view) {
        if (row->def) row->view = row->def();
        if (!row->view) {
            log("venue", key, "has no scene:", row->defName, "is not registered");
            return false;
        }
        if (row->darkDef) row->dark = row->darkDef();
    }
    storeName_ = key;
    curStore_ = row->view;
    // Every entry starts from the row's x, not from where the player last scrolled, because
    // moveFloors() changes the scene's x and not the row's.
    curStore_->setX(row->x);
    storeLayer_->addChild(curStore_);
    if (row->dark) {
        row->dark->setX(row->x);
        storeDarkLayer_->addChild(row->dark);
    }
    // Updated after being placed and added, so the venue and then its overlay work from the new
    // position.
    curStore_->update();
    updateNightOverlay(row->dark.get());
    return true;
}

// --- the scene events ---------------------------------------------------------------------------

void GameApp::onEnterStoreEvent(ExEvent& e) {
    // The venue may come as EnterStoreData or as a bare string. An empty string is accepted and
    // means the park.
    if (const auto* d = e.dataAs<events::EnterStoreData>()) enterStore(d->store);
    else if (const auto* s = e.dataAs<std::string>()) enterStore(*s);
    else platform::log::warn(std::string(TAG) + "an EnterStore without a store is ignored");
}

void GameApp::onPersonInDoorEvent(ExEvent& e) {
    const auto* d = e.dataAs<events::PersonInDoorData>();
    // Data of the wrong type and a person that is no InteractiveObj both end as null and are
    // refused together.
    auto person = d ? std::dynamic_pointer_cast<ui::base::InteractiveObj>(d->person) : nullptr;
    if (!person) {
        platform::log::warn(std::string(TAG) + "a PersonInDoor without a character is ignored");
        return;
    }
    onPersonInDoor(person, d->store);
}

void GameApp::onBombEvent(ExEvent& e) {
    const auto* d = e.dataAs<events::BalloonBombedData>();
    if (!d) {
        platform::log::warn(std::string(TAG) + "a BalloonBombed without its data is ignored");
        return;
    }
    handleBomb(d->colorId, d->pt);
}

void GameApp::onSmokeEvent(ExEvent& e) {
    if (const auto* d = e.dataAs<events::ShowSmokeData>()) showSmoke(d->pt);
    else if (const auto* p = e.dataAs<Point>()) showSmoke(*p);
}

void GameApp::onEggEvent(ExEvent& e) {
    if (const auto* d = e.dataAs<events::ShowEggData>()) showEgg(d->egg);
    else if (const auto* s = e.dataAs<std::string>()) showEgg(*s);
}

void GameApp::onAnimationEvent(ExEvent& e) {
    if (const auto* d = e.dataAs<events::PlayAnimationData>()) playAnimation(d->animation, d->pt);
    else if (const auto* s = e.dataAs<std::string>()) playAnimation(*s, {});
}

void GameApp::onLampEvent(ExEvent& e) {
    if (const auto* d = e.dataAs<ui::base::LampEventData>()) handleLamp(d->str, d->visible);
}

// --- the effects ----------------------------------------------------------------------------------

void GameApp::handleBomb(int colorId, const Point& pt) {
    // Picks sound 1 or 2: a random 0.3 gives 0.6, floored to 0, so 1; a random 0.7 gives 1.4,
    // floored to 1, so 2.
    const int n = 1 + static_cast<int>(std::floor(platform::rng().random() * 2));
    controller::sound::SoundCtrller::getInstance().showFx("FX_BALLOON_BOMB_" + std::to_string(n));
    auto bomb = platform::library::create<ui::base::BalloonBomb>("BalloonBomb");
    if (!bomb) {
        log("the library has no burst \"BalloonBomb\"");
        return;
    }
    // The point arrives in stage coordinates, while the burst is placed in those of the effect
    // layer.
    const Point at = effectLayer_->globalToLocal(pt);
    bomb->setPosition(at.x, at.y);
    bomb->colorId = colorId;
    bomb->addEventListener(ui::base::BalloonBomb::BOMB_COMPLETE, this, &GameApp::onBombComplete);
    effectLayer_->addChild(bomb);
}

void GameApp::onBombComplete(platform::Event& e) {
    // The event gives only a raw pointer, so the matching child is looked up for a reference that
    // can outlive this call. It is weak, so waiting for the next frame neither keeps the burst
    // alive nor touches one already gone.
    std::weak_ptr<platform::DisplayObject> bomb;
    for (const auto& child : effectLayer_->children()) {
        if (child.get() == e.currentTarget()) bomb = child;
    }
    auto burst = bomb.lock();
    if (!burst) return;
    burst->removeEventListener(ui::base::BalloonBomb::BOMB_COMPLETE, this, &GameApp::onBombComplete);
    // Removed once the burst's own frame script has finished sending the event.
    platform::tweens().nextFrame(
        [bomb] {
            if (auto b = bomb.lock()) b->removeFromParent();
        },
        *this);
}

void GameApp::showSmoke(const Point& pt) {
    auto smoke = platform::library::create<platform::MovieClip>("BombSmoke");
    if (!smoke) {
        log("the library has no smoke puff \"BombSmoke\"");
        return;
    }
    const Point at = effectLayer_->globalToLocal(pt);
    smoke->setPosition(at.x, at.y);
    smoke->setScale(SMOKE_SCALE);
    effectLayer_->addChild(smoke);
}

void GameApp::showEgg(const std::string& egg) {
    // The only egg shown here; other names are ignored.
    if (egg != "mht") return;
    auto candy = platform::library::create<ui::shiwai::SpecialMHT>("shiwai.SpecialMHT");
    const platform::Stage* st = stage();
    if (!candy || !st) {
        log("showEgg mht: the library has no \"shiwai.SpecialMHT\"");
        return;
    }
    // Above every layer, a quarter down the middle of the window; dropped 100 lower there.
    const Point at = globalToLocal({st->stageWidth() * 0.5, st->stageHeight() * 0.25});
    candy->setPosition(at.x, at.y);
    addChild(candy);
    candy->moveByAndRelease({0, 100}, nullptr);
}

// The three shows are shared instances, added to the effect layer before being started. Only the
// treasure map uses the point, and an unknown name does nothing.
void GameApp::playAnimation(const std::string& animation, const Point& pt) {
    if (animation == "LionPlay") {
        if (auto act = ui::maxituan::LionPlay::getInstance()) {
            effectLayer_->addChild(act);
            act->show();
        }
    } else if (animation == "mouse") {
        if (auto show = ui::youleshi::MousePlay::getInstance()) {
            effectLayer_->addChild(show);
            show->show();
        }
    } else if (animation == "TreasureMap") {
        if (auto map = ui::TreasureMap::getInstance()) {
            effectLayer_->addChild(map);
            map->show(pt);
        }
    }
}

// Switches the named hole in the overlay now in use, the venue's or the park's. Without a
// DarkLayer or a hole of that name nothing happens.
void GameApp::handleLamp(const std::string& str, bool visible) {
    ui::base::DarkLayer* dark = currentDark();
    if (!dark) return;
    if (auto h = dark->hole(str)) h->setVisible(visible);
}

// The same name that getInstance() asks the library for; the two have to match.
PLATFORM_REGISTER_CLASS("GameApp", GameApp);

APP_REGISTER_RESET(App, "GameApp", &GameApp::resetForTests)

}  // namespace app
