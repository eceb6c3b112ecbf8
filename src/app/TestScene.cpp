/*
 * Draws a small playground and runs two independent kinds of drag on it. The orange square follows
 * one pointer, held in dragId_, through onPress, onMove and onRelease. Play objects report their
 * drags as events: onDragStart moves the object into dragLayer_ and lists it in drags_, then
 * onDragMove and onDragStop find it by pointer id and hand it to the floor. The constructor builds
 * the content, attach connects it to the stage and lays it out, and detach undoes that; layout and
 * hearDrags do nothing without a stage.
 */
#include "app/TestScene.h"

#include <algorithm>

#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/core/Ticker.h"
#include "app/ui/base/DropContainer.h"
#include "app/ui/base/FoodItem.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/ui/common/GiftBox.h"
#include "app/vo/ActionVo.h"
#include "app/vo/Constant.h"
#include "app/vo/GameData.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/input/InputMode.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app {

using namespace platform;
namespace library = platform::library;

namespace {

// The palette of the art guide.
constexpr uint32_t kSky = 0x8FD3F4, kGrass = 0x7CC576, kPath = 0xF3D9A4, kRed = 0xE84A5F,
                   kOrange = 0xFF9F43, kYellow = 0xFECA57, kTeal = 0x48DBFB, kPurple = 0xA55EEA,
                   kWhite = 0xFFFFFF, kInk = 0x2D3436;
// Outlines: a darker shade of each fill.
constexpr uint32_t kRedLine = 0xB8293D, kOrangeLine = 0xCC6F12, kYellowLine = 0xD9A21F,
                   kTealLine = 0x1A9CC2, kPurpleLine = 0x7533B8;

constexpr double kSquareSide = 160;
// The ground line in design units: the tent stands on it, and layout starts the grass at the same
// height.
constexpr double kGroundY = 860;
constexpr double kDesignW = 1920, kDesignH = 1080;

std::shared_ptr<Shape> shape(DisplayObjectContainer& parent, const std::string& name) {
    auto s = make<Shape>();
    s->setName(name);
    parent.addChild(s);
    return s;
}

// The demo floor: the window's design frame, its markers drawn in the art.
class DemoFloor : public ui::base::BaseFloor {
public:
    std::string className() const override { return "demo.Floor"; }

protected:
    void onConstructed() override {
        BaseFloor::onConstructed();
        // Cuts the floor's content off at the design frame. A dragged object is not cut, because
        // it hangs in the drag layer beside the floor.
        setScrollRect(Rect{0, 0, kDesignW, kDesignH});
    }
};

// A stand with one place on top (its child "holder"): it takes anything but a character
// whose foot is dropped over its top, and pushes the object that stood there off to the
// right.
class DemoStand : public ui::base::DropContainer {
public:
    DemoStand() { disacceptableList.push_back(vo::Constant::TYPE_PERSON); }
    std::string className() const override { return "demo.Stand"; }

    void handleDrop(vo::TouchedPointItem& item) override {
        const auto obj = item.interactive();
        const auto holder = getChild<platform::DisplayObjectContainer>("holder");
        if (!obj || !holder) return;
        std::shared_ptr<ui::base::InteractiveObj> previous;
        for (const auto& c : holder->children()) {
            // The dropped object may already be a child of the holder, so it is skipped; otherwise
            // it would push itself away. A child that is not an InteractiveObj leaves previous
            // null.
            if (c != obj) previous = std::dynamic_pointer_cast<ui::base::InteractiveObj>(c);
        }
        ui::base::moveKeepingPlace(*holder, obj);
        const Rect r = obj->getValidRect(*holder);
        // Brings the middle of the object's bottom edge to the holder's origin. A rect with x 10,
        // y -50, width 80 and height 60 has its centre at 50 and its bottom at 10, so the move is
        // (-50, -10).
        const Point move{-(r.x + r.width / 2), -r.bottom()};
        obj->moveBy(move.x, move.y);
        ui::base::SortChildren::sort(*holder, *obj, move);
        // Done last, when the new object already has its place, and with this stand passed along
        // as the handler the object is released from.
        if (previous) previous->moveByAndRelease({170, 0}, handlerSelf());
    }

protected:
    bool canAcceptItem(vo::TouchedPointItem& item) override {
        const auto obj = item.interactive();
        if (!obj) return false;
        const Rect r = obj->getValidRect(*this);
        const double cx = r.x + r.width / 2;
        // Measured in the stand's own space, where up is negative; the limits themselves are
        // outside. A rect with x -40 and width 100 has its centre at 10 and fits, while a bottom
        // at exactly -60 is refused.
        return cx > -90 && cx < 90 && r.bottom() > -280 && r.bottom() < -60;
    }
};

class DemoApple : public ui::base::FoodItem {
public:
    DemoApple() { type = vo::Constant::TYPE_APPLE; }
    std::string className() const override { return "demo.Apple"; }
};

PLATFORM_REGISTER_CLASS("demo.Floor", DemoFloor);
PLATFORM_REGISTER_CLASS("demo.Stand", DemoStand);
PLATFORM_REGISTER_CLASS("demo.Apple", DemoApple);

template <class T = ui::base::InteractiveObj>
std::shared_ptr<T> demoObject(const char* symbol, platform::DisplayObjectContainer& into, double x, double y) {
    // Returns null and adds nothing when the library yields no such object, which is why the
    // callers test the result before using it.
    auto obj = platform::library::create<T>(symbol);
    if (!obj) return nullptr;
    obj->setPosition(x, y);
    into.addChild(obj);
    return obj;
}

void tell(const vo::TouchedPointItem& item, const char* action) {
    if (const auto obj = item.interactive()) obj->doAction(vo::ActionVo(action));
}

}  // namespace

TestScene::TestScene() {
    setName("testScene");
    // Sky and grass are children of the scene and not of the world, so layout can stretch them
    // over the whole window while the world keeps its proportions. They stay empty until the first
    // layout.
    sky_ = shape(*this, "sky");
    grass_ = shape(*this, "grass");
    world_ = make<Sprite>();
    world_->setName("world");
    addChild(world_);
    DisplayObjectContainer& world = *world_;

    auto sun = shape(world, "sun");
    sun->graphics().lineStyle(6, kYellowLine);
    sun->graphics().beginFill(kYellow);
    sun->graphics().drawCircle(0, 0, 90);
    sun->graphics().endFill();
    sun->setPosition(1680, 190);

    auto balloon = shape(world, "balloon");
    balloon->graphics().lineStyle(3, kInk);
    balloon->graphics().moveTo(0, 70);
    balloon->graphics().lineTo(0, 260);
    balloon->graphics().lineStyle(5, kRedLine);
    balloon->graphics().beginFill(kRed);
    balloon->graphics().drawEllipse(-60, -80, 120, 150);
    balloon->graphics().endFill();
    balloon->setPosition(300, 420);

    auto tent = shape(world, "tent");
    tent->graphics().lineStyle(6, kPurpleLine);
    tent->graphics().beginFill(kPurple);
    tent->graphics().moveTo(-170, 0);
    tent->graphics().lineTo(0, -260);
    tent->graphics().lineTo(170, 0);
    tent->graphics().closePath();
    tent->graphics().endFill();
    tent->graphics().lineStyle(6, kTealLine);
    tent->graphics().beginFill(kTeal);
    tent->graphics().drawRoundRect(-60, -120, 120, 120, 30);
    tent->graphics().endFill();
    // The tent is drawn upwards from y 0, so placing its origin at the ground line makes it stand
    // on the ground.
    tent->setPosition(1450, kGroundY);

    auto path = shape(world, "path");
    path->graphics().beginFill(kPath);
    path->graphics().drawRoundRect(600, kGroundY + 40, 720, 90, 45);
    path->graphics().endFill();

    title_ = make<TextField>();
    title_->setName("title");
    TextFormat f;
    f.size = 80;
    f.bold = true;
    f.color = kWhite;
    f.outlineWidth = 6;
    f.outlineColor = kInk;
    f.align = TextFormat::Align::Center;
    title_->setFormat(f);
    title_->setWidth(1000);
    title_->setHeight(120);
    title_->setText("Play Park 游乐园");
    // The field is 1000 wide, so x 460 puts its middle at 960, the centre of the 1920 design
    // width.
    title_->setPosition(460, 90);
    world.addChild(title_);

    // Comes before the square is added, so the square lies above the floor and the drag layer.
    buildDemo();

    square_ = make<Sprite>();
    square_->setName("square");
    square_->graphics().lineStyle(6, kOrangeLine);
    square_->graphics().beginFill(kOrange);
    square_->graphics().drawRoundRect(-kSquareSide / 2, -kSquareSide / 2, kSquareSide, kSquareSide,
                                      36);
    square_->graphics().endFill();
    square_->setButtonMode(true);
    square_->setPosition(960, 600);
    world.addChild(square_);
}

void TestScene::buildDemo() {
    // Without the floor the method returns before the drag layer and the drag listeners exist, so
    // the scene still works with the square alone.
    floor_ = library::create<ui::base::BaseFloor>("engine.DemoFloor");
    if (!floor_) {
        log::warn("TestScene: the library has no demo floor; the play objects are left out");
        return;
    }
    floor_->setName("floor");
    world_->addChild(floor_);
    dragLayer_ = make<Sprite>();
    dragLayer_->setName("dragLayer");
    // Added after the floor, so an object being dragged is drawn over the ones still standing
    // there.
    world_->addChild(dragLayer_);
    vo::GameData::dragLayer = dragLayer_;

    auto& objects = *floor_->objects();
    if (auto stand = demoObject<ui::base::DropContainer>("engine.DemoStand", objects, 300, 940)) {
        stand->setName("stand");
        if (auto holder = stand->getChild<DisplayObjectContainer>("holder")) {
            if (auto d = demoObject("Diamond5", *holder, 0, -42)) d->setName("diamond5");
        }
    }
    if (auto box = demoObject<ui::common::GiftBox>("GiftBox", objects, 620, 880)) {
        box->setName("giftBox");
        box->gotoAndStop(2);
        // The gift is created without a parent here, so it is not on display until something adds
        // it.
        box->gift = library::create<ui::base::InteractiveObj>("Diamond3");
    }
    if (auto apple = demoObject("engine.DemoApple", objects, 860, 870)) apple->setName("apple");
    if (auto d = demoObject("Diamond1", objects, 1200, 872)) d->setName("diamond1");

    addEventListener(events::DragEvent::DRAG_START, this, &TestScene::onDragStart);
    addEventListener(events::DragEvent::DRAG_DROP, this, &TestScene::onDragDrop);
}

void TestScene::attach(Stage& stage) {
    stage_ = &stage;
    stage.setColor(kSky);
    stage.addChild(self());
    const bool touch = input::inputMode() == input::InputMode::TouchPoint;
    pressName_ = touch ? TouchEvent::TOUCH_BEGIN : MouseEvent::MOUSE_DOWN;
    moveName_ = touch ? TouchEvent::TOUCH_MOVE : MouseEvent::MOUSE_MOVE;
    releaseName_ = touch ? TouchEvent::TOUCH_END : MouseEvent::MOUSE_UP;
    // The press is heard on the square but the move and release on the stage, so the drag goes on
    // when the pointer runs ahead of the square or lets go beside it.
    square_->addEventListener(pressName_, this, &TestScene::onPress);
    stage.addEventListener(moveName_, this, &TestScene::onMove);
    stage.addEventListener(releaseName_, this, &TestScene::onRelease);
    stage.addEventListener(platform::events::RESIZE, this, &TestScene::onResize);
    stage.addEventListener(platform::events::ACTIVATE, this, &TestScene::onActivation);
    stage.addEventListener(platform::events::DEACTIVATE, this, &TestScene::onActivation);
    stage.addEventListener(platform::events::KEY_DOWN, this, &TestScene::onKey);
    // Needs stage_, set above, and gives the sky and grass their first drawing.
    layout();
    log::debug(std::string("TestScene: started in ") + (touch ? "touch-point" : "mouse") + " mode");
}

void TestScene::detach() {
    if (!stage_) return;
    // Must run while stage_ is still set, since hearDrags returns at once without a stage and the
    // drag listeners would stay on.
    hearDrags(false);
    stage_->removeListenersOf(this);
    square_->removeListenersOf(this);
    removeFromParent();
    stage_ = nullptr;
}

void TestScene::layout() {
    if (!stage_) return;
    const double w = stage_->stageWidth(), h = stage_->stageHeight();
    // The smaller ratio fits the whole design into the window and the rest is split evenly. A 960
    // x 600 window gives min(0.5, 0.556) = 0.5, so the world is 540 high and starts at y 30; the
    // ground is at 30 + 860 * 0.5 = 460, and the grass fills the last 140.
    const double scale = std::min(w / kDesignW, h / kDesignH);
    world_->setScale(scale);
    world_->setPosition((w - kDesignW * scale) / 2, (h - kDesignH * scale) / 2);
    const double groundY = world_->y() + kGroundY * scale;
    sky_->graphics().clear();
    sky_->graphics().beginFill(kSky);
    sky_->graphics().drawRect(0, 0, w, h);
    sky_->graphics().endFill();
    grass_->graphics().clear();
    grass_->graphics().beginFill(kGrass);
    grass_->graphics().drawRect(0, groundY, w, std::max(0.0, h - groundY));
    grass_->graphics().endFill();
}

void TestScene::onResize(Event&) { layout(); }

void TestScene::onActivation(Event& e) { log::debug("TestScene: " + e.type()); }

void TestScene::onKey(Event& e) {
    const int code = static_cast<KeyboardEvent&>(e).keyCode;
    if (code == KeyboardEvent::BACK) log::debug("TestScene: back key");
    else if (code == KeyboardEvent::HOME) log::debug("TestScene: home key");
}

// The pointer's id and its position in the world's space.
bool TestScene::pointerPosition(Event& e, int& id, double& x, double& y) const {
    // Set before the event's type is known, so on a false return the id may have changed while x
    // and y have not. World space is used because the square's position is in it, whatever the
    // window's scale.
    id = input::pointerIdOf(e);
    Point p;
    if (auto* m = dynamic_cast<MouseEvent*>(&e)) p = {m->stageX, m->stageY};
    else if (auto* t = dynamic_cast<TouchEvent*>(&e)) p = {t->stageX, t->stageY};
    else return false;
    p = world_->globalToLocal(p);
    x = p.x;
    y = p.y;
    return true;
}

void TestScene::onPress(Event& e) {
    int id = 0;
    double x = 0, y = 0;
    // -1 means no pointer holds the square; a second finger is ignored until the first lets go.
    if (dragId_ != -1 || !pointerPosition(e, id, x, y)) return;
    dragId_ = id;
    // Keeps the point that was grabbed under the pointer. With the square at (960, 600) and a
    // press at (980, 590) the grab is (20, -10), so a move to (1000, 590) puts the square at (980,
    // 600).
    grabX_ = x - square_->x();
    grabY_ = y - square_->y();
    square_->setScale(1.1);
    world_->setChildIndex(square_.get(), world_->numChildren() - 1);
}

void TestScene::onMove(Event& e) {
    int id = 0;
    double x = 0, y = 0;
    if (dragId_ == -1 || !pointerPosition(e, id, x, y) || id != dragId_) return;
    square_->setPosition(x - grabX_, y - grabY_);
}

void TestScene::onRelease(Event& e) {
    int id = 0;
    double x = 0, y = 0;
    if (dragId_ == -1 || !pointerPosition(e, id, x, y) || id != dragId_) return;
    square_->setPosition(x - grabX_, y - grabY_);
    square_->setScale(1);
    dragId_ = -1;
}

// --- the drag road of the play objects ---------------------------------------------------

void TestScene::hearDrags(bool on) {
    // hearingDrags_ keeps the two stage listeners from being added twice when several objects are
    // dragged at once.
    if (!stage_ || on == hearingDrags_) return;
    hearingDrags_ = on;
    using controller::MouseTouch;
    if (on) {
        MouseTouch::addEventListener(*stage_, MouseEvent::MOUSE_MOVE, this, &TestScene::onDragMove);
        MouseTouch::addEventListener(*stage_, MouseEvent::MOUSE_UP, this, &TestScene::onDragStop);
    } else {
        MouseTouch::removeEventListener(*stage_, MouseEvent::MOUSE_MOVE, this, &TestScene::onDragMove);
        MouseTouch::removeEventListener(*stage_, MouseEvent::MOUSE_UP, this, &TestScene::onDragStop);
    }
}

void TestScene::onDragStart(events::DragEvent& e) {
    const auto item = e.touchedPointItem;
    if (!item || !item->view || !dragLayer_) return;
    DisplayObject& view = *item->view;
    Point p{view.x(), view.y()};
    // The position has to be converted while the view still hangs in its old parent; after
    // addChild below that parent is no longer known.
    if (view.parent()) p = ui::base::convertPoint(*view.parent(), *dragLayer_, p);
    // Lifted above the finger on dense screens.
    view.setPosition(p.x, p.y + controller::ScreenSolution::getInstance().dragOffsetY);
    dragLayer_->addChild(item->view);
    const Point finger = dragLayer_->globalToLocal(item->curPoint.value_or(Point{}));
    item->touchedPoint = p;
    // Until here curPoint was the finger on the stage; from now on it is the finger's distance
    // from the view, with the lift included. With p at (500, 700), a lift of -80 and the finger at
    // (510, 690), the view is at (500, 620) and the distance is (10, 70).
    item->curPoint = Point{finger.x - view.x(), finger.y - view.y()};
    drags_.push_back(item);
    if (drags_.size() == 1) {
        hearDrags(true);
        tell(*item, vo::ActionVo::DRAG_START);
    }
}

void TestScene::onDragMove(Event& e) {
    const int id = controller::MouseTouch::touchId(e);
    const auto it = std::find_if(drags_.begin(), drags_.end(), [id](const auto& d) { return d->touchedId == id; });
    if (it == drags_.end()) return;
    // A copy of the shared pointer, because the entry may be erased from drags_ below while the
    // item is still in use.
    const auto item = *it;
    const Point pt = dragLayer_->globalToLocal(controller::MouseTouch::stagePoint(e));
    const Point grab = item->curPoint.value_or(Point{});
    item->view->setPosition(pt.x - grab.x, pt.y - grab.y);
    floor_->handleEnter(*item);
    tell(*item, vo::ActionVo::DRAG_MOVE);
    if (const auto food = std::dynamic_pointer_cast<ui::base::FoodItem>(item->view); food && food->isEated()) {
        // Food eaten in mid-drag leaves the list before it is reborn, so later moves and the
        // release of the same pointer find no entry and do not touch it.
        std::erase(drags_, item);
        food->doEatAndReborn();
        if (drags_.empty()) hearDrags(false);
    }
}

void TestScene::onDragStop(Event& e) {
    const int id = controller::MouseTouch::touchId(e);
    // Walks a copy, since finished entries are erased from drags_ inside the loop. Drags held by
    // other pointers stay, and the stage listeners go off with the last one.
    const auto running = drags_;
    for (const auto& item : running) {
        if (item->touchedId != id) continue;
        tell(*item, vo::ActionVo::DRAG_STOP);
        // The object hears that the drag has stopped before the floor places it, and HANDLED once
        // the floor is done; its entry stays in drags_ until then.
        floor_->handleDrop(*item);
        tell(*item, vo::ActionVo::HANDLED);
        std::erase(drags_, item);
    }
    if (drags_.empty()) hearDrags(false);
}

// A drop that arrives as an event and not through a pointer's release. It passes the last handler
// on to the floor and leaves drags_ alone.
void TestScene::onDragDrop(events::DragEvent& e) {
    const auto item = e.touchedPointItem;
    if (!item || !item->view || !floor_) return;
    tell(*item, vo::ActionVo::DRAG_STOP);
    floor_->handleDrop(*item, e.lastHandler.get());
}

void TestSceneApp::start(Stage& stage) {
    // Touch-point mode where touch is supported (and not on Windows), as the app's input
    // mapping chooses it; play objects attach their presses through it.
    controller::MouseTouch::init();
    scene_ = make<TestScene>();
    // The ticker is given the scene before attach, so it is already set up when input can first
    // reach the play objects.
    core::Ticker::getInstance().init(scene_);
    scene_->attach(stage);
}

void TestSceneApp::stop() {
    // Detached before the pointer is let go, while the scene can still take its listeners off the
    // stage. The test covers a stop without a start.
    if (scene_) scene_->detach();
    scene_.reset();
}

}  // namespace app
