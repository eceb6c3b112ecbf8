#include "app/GameApp.h"

#include <algorithm>
#include <cmath>

#include "app/controller/CaiDanController.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/events/DragEvent.h"
#include "app/events/ExEvent.h"
#include "app/ui/PersonPanel.h"
#include "app/ui/YouLeChang.h"
#include "app/ui/base/FoodItem.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Store.h"
#include "app/vo/ActionVo.h"
#include "app/vo/Constant.h"
#include "app/vo/GameData.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/library/MovieClip.h"

namespace app {

using controller::MouseTouch;
using controller::ScreenSolution;
using core::Ticker;
using events::DragEvent;
using events::ExEvent;
using platform::MouseEvent;
using platform::Point;
using ui::base::InteractiveObj;
using vo::ActionVo;

namespace {

constexpr const char* TAG = "[GameApp] ";
// The scene counts as raised (and the drawer's idle close is armed) above this y.
constexpr double kRaisedY = -50;
// Passes of releaseAllDrag over drags that started while others were being dropped.
constexpr int kReleasePasses = 4;

std::shared_ptr<GameApp>& slot() {
    static std::shared_ptr<GameApp> s;
    return s;
}

void tell(const vo::TouchedPointItem& item, const char* action) {
    if (auto obj = item.interactive()) obj->doAction(ActionVo(action));
}

// min/max rather than std::clamp: a window wider than the scene gives lo > hi, and the
// scene then stays at hi (0).
double keepWithin(double x, double lo, double hi) {
    if (x < lo) x = lo;
    if (x > hi) x = hi;
    return x;
}

bool isRunning(const std::vector<vo::TouchedPointItemPtr>& list, const vo::TouchedPointItemPtr& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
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

void GameApp::resetForTests() {
    if (slot()) slot()->removeFromParent();
    slot().reset();
    panelMaker_ = nullptr;
    ui::PersonPanel::resetForTests();
}

void GameApp::setPersonPanelMaker(PanelMaker maker) { panelMaker_ = std::move(maker); }

// --- construction and set-up -----------------------------------------------------------------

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
    view_ = addLayer("view");
    storeLayer_ = addLayer("storeLayer");
    dragLayer_ = addLayer("dragLayer");
    viewDarkLayer_ = addLayer("viewDarkLayer");
    storeDarkLayer_ = addLayer("storeDarkLayer");
    for (const auto& overlay : {viewDarkLayer_, storeDarkLayer_}) {
        overlay->setMouseEnabled(false);
        overlay->setMouseChildren(false);
    }
    vo::GameData::dragLayer = dragLayer_;
    effectLayer_ = addLayer("effectLayer");
    darkLayer_ = addLayer("darkLayer");
    darkLayer_->setVisible(false);
    if (stage()) init();
    else addEventListener(platform::events::ADDED_TO_STAGE, this, &GameApp::onAddedToStage);
}

void GameApp::onAddedToStage(platform::Event& e) {
    if (e.target() != this) return;
    removeEventListener(platform::events::ADDED_TO_STAGE, this, &GameApp::onAddedToStage);
    init();
}

void GameApp::init() {
    if (initialised_) return;
    storeName_.clear();
    dragedArr_.clear();
    auto& screen = ScreenSolution::getInstance();
    screen.addListener(&GameApp::layout, this);
    core::BroadcastVo none;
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
        floorVos_.push_back(std::make_unique<vo::FloorVo>(park));
        view_->addChild(park);
    }
    viewDark_ = platform::library::create("YouLeChangDark");
    if (!viewDark_) viewDark_ = platform::make<platform::Sprite>();
    viewDark_->setName("youLeChangDark");
    viewDark_->setPosition(0, 0);
    viewDarkLayer_->addChild(viewDark_);

    // The drawer is made on first use; the outdoor floor's booth and stall may have made it.
    personPanel_ = panelMaker_ ? panelMaker_() : ui::PersonPanel::getInstance();
    panel_ = dynamic_cast<IPersonPanel*>(personPanel_.get());
    if (personPanel_ && !panel_) {
        platform::log::warn(std::string(TAG) + "the drawer given is no IPersonPanel; the scene runs without one");
        personPanel_.reset();
    }
    if (personPanel_) {
        personPanel_->addEventListener(PERSON_PANEL_MOVE, this, &GameApp::onPersonPanelMove);
        personPanel_->setX(PANEL_X);
        addChildAt(personPanel_, getChildIndex(dragLayer_.get()));
    } else {
        log("no character drawer yet");
    }

    MouseTouch::addEventListener(*this, MouseEvent::MOUSE_DOWN, this, &GameApp::onTouched);
    addEventListener(DragEvent::DRAG_START, this, &GameApp::onDragStart);
    addEventListener(DragEvent::DRAG_DROP, this, &GameApp::onDragDrop);
    for (const char* name : {ENTER_STORE, BALLOON_BOMBED, PERSON_IN_DOOR, LAMP, PLAY_ANIMATION, SHOW_EGG, SHOW_SMOKE}) {
        addEventListener(name, this, &GameApp::onSceneEvent);
    }
    initialised_ = true;
}

void GameApp::setCurFloor(int index) {
    curFloor_ = index;
    vo::GameData::floor = index;
}

void GameApp::layout(core::BroadcastVo&) {
    const double h = ScreenSolution::getInstance().curH;
    if (std::isfinite(h) && h > 0) setScale(h / DESIGN_HEIGHT);
    setPosition(0, 0);
    if (!initialised_) return;
    measureWindow();
    moveFloors(0);
}

void GameApp::measureWindow() {
    const auto& screen = ScreenSolution::getInstance();
    const Point topLeft = screen.getTopLeft(*this);
    double w = screen.getTopRight(*this).x - topLeft.x;
    Point corner = topLeft;
    if (!std::isfinite(w) || w <= 0) {
        platform::log::warnOnce("GameApp.unmeasured", std::string(TAG) + "the window is not measured yet; the scene takes it 1920 wide");
        w = 1920;
        corner = {};
    }
    auto& g = darkLayer_->graphics();
    g.clear();
    g.beginFill(0x000000, 1);
    g.drawRect(corner.x, corner.y, w, DESIGN_HEIGHT);
    g.endFill();
    screenWidth_ = w;
    for (auto& row : storeInfos_) row.setWindowWidth(w);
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

const vo::FloorVo* GameApp::outdoorFloorVo() const {
    return floorVos_.empty() ? nullptr : floorVos_.front().get();
}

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
        const double x = row ? keepWithin(curStore_->x() + delta, row->minX, row->maxX) : curStore_->x() + delta;
        curStore_->setX(x);
        platform::DisplayObject* dark = row ? row->dark.get() : nullptr;
        if (dark) dark->setX(x);
        curStore_->update();
        updateNightOverlay(dark);
        return;
    }
    if (curFloor_ < 0 || curFloor_ >= static_cast<int>(floorVos_.size())) return;
    vo::FloorVo& floorVo = *floorVos_[static_cast<size_t>(curFloor_)];
    const double x = keepWithin(floorVo.x() + delta, minX_, maxX_);
    floorVo.setX(x);
    if (viewDark_) viewDark_->setX(x);
    updateNightOverlay(viewDark_.get());
}

void GameApp::updateNightOverlay(platform::DisplayObject* overlay) {
    // The night overlays' own class (the veil kept over the window) is not in yet: a plain
    // overlay moves with its scene and has nothing to update.
    (void)overlay;
}

void GameApp::listenToStage(bool drags, bool on) {
    if (drags) MouseTouch::watchStage(dragStage_, *this, on, this, &GameApp::onDragMove, &GameApp::onDragStop);
    else MouseTouch::watchStage(slideStage_, *this, on, this, &GameApp::onMove, &GameApp::onStopMove);
}

// --- the slide ----------------------------------------------------------------------------------

void GameApp::onTouched(platform::Event& e) {
    if (darkLayer_->visible() || isSliding_) return;
    curVal_ = 0;
    isSliding_ = true;
    speed_ = 0;
    if (MouseTouch::isNative) touchedId_ = MouseTouch::touchId(e);
    lastPt_ = globalToLocal(MouseTouch::stagePoint(e));
    auto& ticker = Ticker::getInstance();
    ticker.removeListener(&GameApp::doTick, this);
    ticker.addListener(&GameApp::doTick, this);
    listenToStage(false, true);
}

void GameApp::onMove(platform::Event& e) {
    if (darkLayer_->visible()) return;
    if (MouseTouch::isNative && MouseTouch::touchId(e) != touchedId_) return;
    const Point pt = globalToLocal(MouseTouch::stagePoint(e));
    const double dx = pt.x - lastPt_.x;
    lastPt_.x = pt.x;
    curVal_ = dx;
    moveFloors(dx);
}

void GameApp::onStopMove(platform::Event& e) {
    if (MouseTouch::isNative && MouseTouch::touchId(e) != touchedId_) return;
    listenToStage(false, false);
    isSliding_ = false;
}

void GameApp::doTick(core::TickVo& tick) {
    const double dt = tick.dt;
    if (isSliding_) {
        if (dt > 0) {
            curVal_ *= SLIDE_DAMPING;
            speed_ = keepWithin(curVal_ / dt, -MAX_SLIDE_SPEED, MAX_SLIDE_SPEED);
        }
        return;
    }
    moveFloors(speed_ * dt);
    speed_ *= GLIDE_DAMPING;
    if (std::abs(speed_) < MIN_GLIDE_SPEED) {
        speed_ = 0;
        Ticker::getInstance().removeListener(&GameApp::doTick, this);
    }
}

// --- the drag road -------------------------------------------------------------------------------

void GameApp::onDragStart(DragEvent& e) {
    const auto item = e.touchedPointItem;
    if (!item || !item->view) {
        platform::log::warn(std::string(TAG) + "a drag_start without an object is ignored");
        return;
    }
    platform::DisplayObject& obj = *item->view;
    Point p{obj.x(), obj.y()};
    if (const auto* parent = obj.parent()) p = dragLayer_->globalToLocal(parent->localToGlobal(p));
    obj.setPosition(p.x, p.y + ScreenSolution::getInstance().dragOffsetY);
    dragLayer_->addChild(item->view);
    dragedArr_.push_back(item);
    item->touchedPoint = p;
    Point grab;
    if (item->curPoint) {
        const Point finger = dragLayer_->globalToLocal(*item->curPoint);
        grab = {finger.x - obj.x(), finger.y - obj.y()};
    }
    item->curPoint = grab;
    if (dragedArr_.size() == 1) {
        listenToStage(true, true);
        tell(*item, ActionVo::DRAG_START);
        dragAutoSpeed_ = 0;
        Ticker::getInstance().addListener(&GameApp::checkDrag, this);
    }
}

void GameApp::checkDrag(core::TickVo& tick) { moveFloors(dragAutoSpeed_ * tick.dt); }

void GameApp::onDragMove(platform::Event& e) {
    const int id = MouseTouch::touchId(e);
    const Point pt = dragLayer_->globalToLocal(MouseTouch::stagePoint(e));
    const double w = EDGE_SHARE * screenWidth_;
    if (pt.x < w) dragAutoSpeed_ = (1 - pt.x / w) * EDGE_SPEED;
    else if (pt.x > screenWidth_ - w) dragAutoSpeed_ = (1 + (pt.x - screenWidth_) / w) * -EDGE_SPEED;
    else dragAutoSpeed_ = 0;

    const auto it = std::find_if(dragedArr_.begin(), dragedArr_.end(),
                                 [id](const vo::TouchedPointItemPtr& d) { return d->touchedId == id; });
    if (it == dragedArr_.end()) return;
    const vo::TouchedPointItemPtr item = *it;
    const Point grab = item->curPoint.value_or(Point{});
    item->view->setPosition(pt.x - grab.x, pt.y - grab.y);
    if (auto* floor = currentFloor()) floor->handleEnter(*item);
    tell(*item, ActionVo::DRAG_MOVE);
    if (auto food = std::dynamic_pointer_cast<ui::base::FoodItem>(item->view); food && food->isEated()) {
        std::erase(dragedArr_, item);
        food->doEatAndReborn();
        stopDragsIfNone();
    }
}

void GameApp::onDragStop(platform::Event& e) { liftFinger(MouseTouch::touchId(e)); }

void GameApp::liftFinger(int id) {
    // A drop may start or end other drags (a handler ejecting its occupant, a drawer handing a
    // character out): walk a copy, and drop only records that are still running.
    const std::vector<vo::TouchedPointItemPtr> running = dragedArr_;
    for (const auto& item : running) {
        if (item->touchedId != id || !isRunning(dragedArr_, item)) continue;
        dropRecord(item);
    }
    stopDragsIfNone();
}

void GameApp::dropRecord(const vo::TouchedPointItemPtr& item) {
    // Out of the running list while it is routed, so that nothing during its drop takes it
    // a second time; its place in the order does not matter any more.
    std::erase(dragedArr_, item);
    const auto obj = item->interactive();
    tell(*item, ActionVo::DRAG_STOP);
    const bool person = obj && obj->type == vo::Constant::TYPE_PERSON;
    if (!(person && panel_ && panel_->handlePerson(obj))) {
        if (auto* floor = currentFloor()) floor->handleDrop(*item);
        if (person) afterPersonDrop();
    }
    tell(*item, ActionVo::HANDLED);
}

void GameApp::afterPersonDrop() {
    auto& eggs = controller::CaiDanController::getInstance();
    if (eggs.isGot(controller::CaiDanController::CAI_DAN_BIG_PHOTO) || !panel_ || !panel_->isEmpty()) return;
    eggs.check(controller::CaiDanController::CAI_DAN_BIG_PHOTO);
    if (!platform::library::domain().canCreate("DaHeZhao")) {
        log("group photo: its clip \"DaHeZhao\" is not in yet");
        return;
    }
    auto photo = platform::library::create<platform::MovieClip>("DaHeZhao");
    if (!photo) return;
    const auto& screen = ScreenSolution::getInstance();
    const Point middle = globalToLocal({screen.curW * 0.5, screen.curH * 0.5});
    photo->setPosition(middle.x, middle.y);
    addChild(photo);
    photo->play();
}

void GameApp::stopDragsIfNone() {
    if (!dragedArr_.empty()) return;
    listenToStage(true, false);
    Ticker::getInstance().removeListener(&GameApp::checkDrag, this);
}

void GameApp::onDragDrop(DragEvent& e) {
    const auto item = e.touchedPointItem;
    const auto obj = item ? item->interactive() : nullptr;
    if (!obj) {
        platform::log::warn(std::string(TAG) + "a drag_drop of something that is not a draggable object is ignored");
        return;
    }
    obj->doAction(ActionVo(ActionVo::DRAG_STOP));
    if (auto* floor = currentFloor()) floor->handleDrop(*item, e.lastHandler.get());
}

void GameApp::releaseAllDrag() {
    for (int pass = 0; pass < kReleasePasses && !dragedArr_.empty(); ++pass) {
        const std::vector<vo::TouchedPointItemPtr> running = dragedArr_;
        for (const auto& item : running) {
            if (isRunning(dragedArr_, item)) liftFinger(item->touchedId);
        }
    }
    if (!dragedArr_.empty()) {
        platform::log::warn(std::string(TAG) + "drags kept starting while all drags were ended; " +
                            std::to_string(dragedArr_.size()) + " left running");
    }
    stopDragsIfNone();
}

// --- the drawer raises the scene --------------------------------------------------------------

void GameApp::onPersonPanelMove(ExEvent& e) {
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
    personMovedInfo_ = {target - view_->y(), d < 0 ? -1 : 1};
    ticker.addListener(&GameApp::personMove, this);
}

void GameApp::personMove(core::TickVo& tick) {
    PersonMovedInfo& info = personMovedInfo_;
    const double step = tick.dt * PANEL_SPEED * info.dir;
    if ((info.dir > 0 && step > info.distance) || (info.dir < 0 && step < info.distance)) {
        view_->setY(view_->y() + info.distance);
        info.distance = 0;
        auto& ticker = Ticker::getInstance();
        if (view_->y() < kRaisedY) ticker.addListener(&GameApp::autoBack, this);
        ticker.removeListener(&GameApp::personMove, this);
    } else {
        view_->setY(view_->y() + step);
        info.distance -= step;
    }
    storeLayer_->setY(view_->y());
}

void GameApp::autoBack(core::TickVo&) {
    if (!panel_ || !panel_->isIdle()) return;
    Ticker::getInstance().removeListener(&GameApp::autoBack, this);
    panel_->closePanel();
}

// --- venues and effects ---------------------------------------------------------------------------

bool GameApp::createStore(const std::string& key) {
    vo::StoreInfo* row = storeInfo(key);
    if (!row) {
        platform::log::warn(std::string(TAG) + "no venue \"" + key + "\" in the store table");
        return false;
    }
    if (!row->view) {
        if (row->def) row->view = row->def();
        if (!row->view) {
            log("venue", key, "has no scene yet:", row->defName, "is not in");
            return false;
        }
        if (row->darkDef) row->dark = row->darkDef();
    }
    storeName_ = key;
    curStore_ = row->view;
    curStore_->setX(row->x);
    storeLayer_->addChild(curStore_);
    if (row->dark) {
        row->dark->setX(row->x);
        storeDarkLayer_->addChild(row->dark);
    }
    curStore_->update();
    updateNightOverlay(row->dark.get());
    return true;
}

void GameApp::back2Hall() { log("back2Hall: leaving a venue comes with the venue switch"); }

void GameApp::onSceneEvent(ExEvent& e) { log(e.type(), "heard; its reaction comes with the venue switch and the effects"); }

PLATFORM_REGISTER_CLASS("GameApp", GameApp);

}  // namespace app
