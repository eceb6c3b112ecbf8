#include "app/TestScene.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/input/InputMode.h"

namespace app {

using namespace platform;

namespace {

// The palette of the art guide.
constexpr uint32_t kSky = 0x8FD3F4, kGrass = 0x7CC576, kPath = 0xF3D9A4, kRed = 0xE84A5F,
                   kOrange = 0xFF9F43, kYellow = 0xFECA57, kTeal = 0x48DBFB, kPurple = 0xA55EEA,
                   kWhite = 0xFFFFFF, kInk = 0x2D3436;
// Outlines: a darker shade of each fill.
constexpr uint32_t kRedLine = 0xB8293D, kOrangeLine = 0xCC6F12, kYellowLine = 0xD9A21F,
                   kTealLine = 0x1A9CC2, kPurpleLine = 0x7533B8;

constexpr double kSquareSide = 160;
constexpr double kGroundY = 860;
constexpr double kDesignW = 1920, kDesignH = 1080;

std::shared_ptr<Shape> shape(DisplayObjectContainer& parent, const std::string& name) {
    auto s = make<Shape>();
    s->setName(name);
    parent.addChild(s);
    return s;
}

}  // namespace

TestScene::TestScene() {
    setName("testScene");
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
    title_->setPosition(460, 90);
    world.addChild(title_);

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

void TestScene::attach(Stage& stage) {
    stage_ = &stage;
    stage.setColor(kSky);
    stage.addChild(self());
    const bool touch = input::inputMode() == input::InputMode::TouchPoint;
    pressName_ = touch ? TouchEvent::TOUCH_BEGIN : MouseEvent::MOUSE_DOWN;
    moveName_ = touch ? TouchEvent::TOUCH_MOVE : MouseEvent::MOUSE_MOVE;
    releaseName_ = touch ? TouchEvent::TOUCH_END : MouseEvent::MOUSE_UP;
    square_->addEventListener(pressName_, this, &TestScene::onPress);
    stage.addEventListener(moveName_, this, &TestScene::onMove);
    stage.addEventListener(releaseName_, this, &TestScene::onRelease);
    stage.addEventListener(events::RESIZE, this, &TestScene::onResize);
    stage.addEventListener(events::ACTIVATE, this, &TestScene::onActivation);
    stage.addEventListener(events::DEACTIVATE, this, &TestScene::onActivation);
    stage.addEventListener(events::KEY_DOWN, this, &TestScene::onKey);
    layout();
    log::debug(std::string("TestScene: started in ") + (touch ? "touch-point" : "mouse") + " mode");
}

void TestScene::detach() {
    if (!stage_) return;
    stage_->removeListenersOf(this);
    square_->removeListenersOf(this);
    removeFromParent();
    stage_ = nullptr;
}

void TestScene::layout() {
    if (!stage_) return;
    const double w = stage_->stageWidth(), h = stage_->stageHeight();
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
    if (dragId_ != -1 || !pointerPosition(e, id, x, y)) return;
    dragId_ = id;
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

void TestSceneApp::start(Stage& stage) {
    // The scene asks for touch-point mode; the platform grants it where touch is supported.
    input::setInputMode(input::InputMode::TouchPoint);
    scene_ = make<TestScene>();
    scene_->attach(stage);
}

void TestSceneApp::stop() {
    if (scene_) scene_->detach();
    scene_.reset();
}

}  // namespace app
