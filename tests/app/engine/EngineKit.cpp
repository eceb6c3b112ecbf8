/*
 * Builds what the engine tests share: test classes registered under string keys, a JSON clip
 * library whose symbols refer to such classes, and a fixture that starts the singletons before a
 * test and clears them after it. prepare() has to run before objects are created, because toy(),
 * showFloor() and showCodeFloor() all go through the library by name; the fixture calls it when a
 * suite starts. The zone handlers and the mouth measure a dropped or dragged object's footprint in
 * their own or the stage's space and act on it. A code floor takes its input from one static
 * recipe, which is filled before the floor is created and emptied in TearDown.
 */
#include "app/engine/EngineKit.h"

#include <cmath>

#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/ui/common/GiftBox.h"
#include "app/vo/Constant.h"
#include "app/vo/GameData.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Random.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/tween/TweenManager.h"

namespace enginekit {

namespace library = platform::library;
using app::vo::Constant;

// Local y grows downwards, so the block lies above its origin: 100 x 60 covers x from -50 to 50
// and y from -60 to 0.
void drawBlock(platform::Graphics& g, double w, double h, uint32_t colour) {
    g.beginFill(colour);
    g.drawRect(-w / 2, -h, w, h);
    g.endFill();
}

// The type is noted before the base reacts, so an action raised from inside the base's handling is
// listed after the one that caused it.
void Toy::doAction(const app::vo::ActionVo& a) {
    actions.push_back(a.type);
    InteractiveObj::doAction(a);
}

void Toy::reset() {
    ++resets;
    InteractiveObj::reset();
}

Food::Food() { type = Constant::TYPE_APPLE; }

namespace {

// The foot of the dropped object in `space`.
bool footIn(const TouchedPointItem& item, const platform::DisplayObject& space, const Rect& zone) {
    const auto obj = app::ui::base::interactiveOf(item);
    // An item that carries no interactive object is refused, and both handleDrop methods return
    // early on the same condition.
    if (!obj) return false;
    const Rect r = obj->getValidRect(space);
    const Point foot{r.x + r.width / 2, r.bottom()};
    // All four edges count as inside. The bottom one matters most: handleDrop sets a foot exactly
    // on zone.bottom(), and an object resting there must still pass this test.
    return foot.x >= zone.left() && foot.x <= zone.right() && foot.y >= zone.top() && foot.y <= zone.bottom();
}

}  // namespace

// The slot is never given a position, so it stays at the handler's origin and its coordinates
// match the handler's. handleDrop relies on this when it compares a rectangle measured in the slot
// with the zone.
void ZoneHandler::onConstructed() {
    DropContainer::onConstructed();
    slot_ = platform::make<platform::Sprite>();
    slot_->setName("slot");
    addChild(slot_);
}

bool ZoneHandler::canAcceptItem(TouchedPointItem& item) { return footIn(item, *this, zone); }

void ZoneHandler::handleDrop(TouchedPointItem& item) {
    const auto obj = app::ui::base::interactiveOf(item);
    if (!obj) return;
    taken.push_back(obj);
    std::shared_ptr<app::ui::base::InteractiveObj> previous;
    for (const auto& c : slot_->children()) {
        // The object may already be in the slot when it is dropped here again; skipping it keeps
        // the handler from ejecting the very object it is taking.
        if (c != obj) previous = std::dynamic_pointer_cast<app::ui::base::InteractiveObj>(c);
    }
    app::ui::base::moveKeepingPlace(*slot_, obj);
    const Rect r = obj->getValidRect(*slot_);
    // Measured after the move into the slot, so both values are in the same space. With the zone's
    // bottom at 100 and the object's at 70, dy is 30 and the object goes down; a negative dy lifts
    // it.
    const double dy = zone.bottom() - r.bottom();
    obj->moveBy(0, dy);
    // The glide may still be under way at this point, so the sort is handed the same dy along with
    // the object.
    app::ui::base::SortChildren::sort(*slot_, *obj, Point{0, dy});
    // Naming itself as the excluded handler keeps the ejected object from being taken straight
    // back when the zone is wide enough to hold its foot 150 units further on.
    if (previous) previous->moveByAndRelease({150, 0}, handlerSelf());
}

bool ZoneVessel::canAcceptItem(TouchedPointItem& item) { return footIn(item, *this, zone); }

// Unlike ZoneHandler there is no slot, glide or ejection: the object stays where it was let go,
// and several can be held at once.
void ZoneVessel::handleDrop(TouchedPointItem& item) {
    const auto obj = app::ui::base::interactiveOf(item);
    if (!obj) return;
    taken.push_back(obj);
    app::ui::base::moveKeepingPlace(*this, obj);
}

Mouth::Mouth() { type = Constant::TYPE_PERSON; }

// The listener list is given a bare pointer to this mouth, so the registration here must be
// matched by the removal in destroy().
void Mouth::onConstructed() {
    InteractiveContainer::onConstructed();
    app::vo::GameData::foodListener().addListener(&Mouth::onFood, this);
}

void Mouth::destroy() {
    InteractiveContainer::destroy();
    app::vo::GameData::foodListener().removeListener(&Mouth::onFood, this);
}

void Mouth::onFood(app::core::BroadcastVo& vo) {
    auto food = std::dynamic_pointer_cast<app::ui::base::FoodItem>(vo.obj);
    // Other broadcast objects are ignored, and a mouth that is off the stage has no stage space to
    // measure in.
    if (!food || !stage()) return;
    const Rect r = food->getValidRect(*stage());
    const Point centre{r.x + r.width / 2, r.y + r.height / 2};
    const Point mouth = localToGlobal({0, -100});
    // Both points are in stage coordinates. For an unscaled mouth standing at (500, 900) the mouth
    // point is (500, 800): a food centred on (530, 780) is about 36 away and is eaten, one on
    // (540, 800) is exactly 40 away and is not. canEat() is asked only for food within reach.
    if (Point::distance(centre, mouth) < 40 && food->canEat()) {
        food->doEat();
        ++eaten;
    }
}

// The library creates a floor from a symbol name alone, so the data travels through this one
// static object, shared by every CodeFloor.
CodeFloor::Recipe& CodeFloor::recipe() {
    static Recipe r;
    return r;
}

void CodeFloor::initData() {
    BaseFloor::initData();
    ++dataHookRuns;
    containerSeenInHook = container != nullptr;
    // These three assignments replace whatever the base put there. They come after
    // BaseFloor::initData(), so the recipe has the last word.
    disableAreas = recipe().areas;
    disableTrapezoids = recipe().lines;
    canSort = recipe().sort;
}

// The rules are added in the order given; with an empty list the area is only a rectangle.
app::vo::DisableArea area(Rect r, std::vector<app::vo::AdjustMethod> rules) {
    app::vo::DisableArea a;
    a.rect = r;
    for (const auto& m : rules) a.addAdjustPolicy(m);
    return a;
}

// The test library has no symbol called test.Toy; the name is the class key registered in
// prepare(), so the toy starts without content and gets its block here.
std::shared_ptr<Toy> toy(double w, double h, int type) {
    auto t = library::create<Toy>("test.Toy");
    drawBlock(t->graphics(), w, h);
    t->type = type;
    return t;
}

namespace {

// Floors and markers. A marker is a 100 x 100 square at its origin, scaled where placed.
constexpr const char* kTestLibrary = R"JSON({
  "symbols": {
    "test.Layer": {},
    "test.Dot": {"content": [{"circle": [0, 0, 3], "fill": "#2D3436"}]},
    "test.M2Bottom": {"class": "ui.disableShapes.Disable2Bottom", "content": [{"rect": [0, 0, 100, 100], "fill": "#E84A5F"}]},
    "test.M2Up": {"class": "ui.disableShapes.Disable2Up", "content": [{"rect": [0, 0, 100, 100], "fill": "#E84A5F"}]},
    "test.M2Left": {"class": "ui.disableShapes.Disable2Left", "content": [{"rect": [0, 0, 100, 100], "fill": "#E84A5F"}]},
    "test.M2Right": {"class": "ui.disableShapes.Disable2Right", "content": [{"rect": [0, 0, 100, 100], "fill": "#E84A5F"}]},
    "test.M2BottomLeft": {"class": "ui.disableShapes.Disable2BottomLeft", "content": [{"rect": [0, 0, 100, 100], "fill": "#E84A5F"}]},
    "test.M2BottomRight": {"class": "ui.disableShapes.Disable2BottomRight", "content": [{"rect": [0, 0, 100, 100], "fill": "#E84A5F"}]},
    "test.MPlain": {"content": [{"rect": [0, 0, 100, 100], "fill": "#E84A5F"}]},
    "test.Line3": {"class": "ui.disableShapes.DisableLine", "content": [
      {"symbol": "test.Dot", "name": "p1", "x": 0, "y": 0},
      {"symbol": "test.Dot", "name": "p2", "x": 400, "y": 50},
      {"symbol": "test.Dot", "name": "p3", "x": 800, "y": 50},
      {"symbol": "test.Dot", "name": "p5", "x": 900, "y": 0}]},
    "test.LineWithoutP1": {"class": "ui.disableShapes.DisableLine", "content": [
      {"symbol": "test.Dot", "name": "p2", "x": 0, "y": 0},
      {"symbol": "test.Dot", "name": "p3", "x": 100, "y": 0}]},
    "test.Markers": {"content": [
      {"symbol": "test.M2Bottom", "x": 1000, "y": 500, "scaleX": 2},
      {"symbol": "test.M2Up", "x": 100, "y": 100},
      {"symbol": "test.M2Left", "x": 300, "y": 100},
      {"symbol": "test.M2Right", "x": 500, "y": 100},
      {"symbol": "test.M2BottomLeft", "x": 700, "y": 100},
      {"symbol": "test.M2BottomRight", "x": 900, "y": 100},
      {"symbol": "test.MPlain", "x": 1100, "y": 100},
      {"symbol": "test.Line3", "x": 100, "y": 900},
      {"symbol": "test.LineWithoutP1", "x": 100, "y": 300}]},
    "test.Floor": {"class": "ui.base.BaseFloor", "content": [{"symbol": "test.Layer", "name": "containerView"}]},
    "test.MarkedFloor": {"class": "ui.base.BaseFloor", "content": [
      {"symbol": "test.Layer", "name": "containerView"},
      {"symbol": "test.Markers", "name": "areaViews", "x": 10, "y": 20}]},
    "test.FloorWithoutContainer": {"class": "ui.base.BaseFloor", "content": [{"symbol": "test.Dot"}]},
    "test.CodeFloor": {"class": "test.CodeFloor", "content": [{"symbol": "test.Layer", "name": "containerView"}]}
  }
})JSON";

// Each suite that uses the fixture calls prepare() again in the same program, so a key already
// present is left alone.
template <class T>
void registerOnce(const char* key) {
    if (!platform::classes::has(key)) platform::registerClass<T>(key);
}

}  // namespace

void prepare() {
    registerOnce<Toy>("test.Toy");
    registerOnce<Food>("test.Food");
    registerOnce<ZoneHandler>("test.ZoneHandler");
    registerOnce<ZoneVessel>("test.ZoneVessel");
    registerOnce<Mouth>("test.Mouth");
    registerOnce<CodeFloor>("test.CodeFloor");
    if (!library::domain().canCreate("GiftBox")) {
        const auto errors = library::loadStartupLibraries();
        ASSERT_TRUE(errors.empty()) << errors.front().text();
    }
    if (!library::domain().canCreate("test.Floor")) {
        const auto errors = library::loadLibraryBytes(kTestLibrary, "engine-test.json");
        ASSERT_TRUE(errors.empty()) << errors.front().text();
    }
}

EngineTest::EngineTest() : world(platform::make<testsupport::DragFloor>()) {}

void EngineTest::SetUp() {
    platform::audio::MixerOptions o;
    o.backend = platform::audio::BackendChoice::Silent;
    platform::audio::Mixer::instance().init(o);
    recorder = std::make_shared<platform::audio::SoundRecorder>();
    platform::audio::Mixer::instance().setRecorder(recorder);
    app::core::Ticker::getInstance().init(hs.stagePtr());
    hs.stage().addChild(world);
}

// The stage is emptied and the world released first, so whatever the objects do on leaving still
// meets live singletons. Clearing the recipe keeps one test's areas out of the next test's floor,
// and the null generator drops any a test has set.
void EngineTest::TearDown() {
    hs.stage().removeChildren();
    world.reset();
    app::core::Ticker::resetForTests();
    app::controller::sound::SoundCtrller::resetForTests();
    app::controller::MouseTouch::resetForTests();
    app::controller::ScreenSolution::resetForTests();
    app::ui::common::GiftBox::resetForTests();
    app::ui::RewardsCollection::resetForTests();
    app::vo::GameData::resetForTests();
    CodeFloor::recipe() = {};
    platform::audio::Mixer::instance().shutdown();
    platform::setRng(nullptr);
}

// Returns null when the symbol does not give a BaseFloor, and leaves the world's floor as it was.
std::shared_ptr<app::ui::base::BaseFloor> EngineTest::showFloor(const char* symbol) {
    auto floor = library::create<app::ui::base::BaseFloor>(symbol);
    if (!floor) return nullptr;
    floor->setScrollRect(Rect{0, 0, 1920, 1080});
    world->setFloor(floor);
    return floor;
}

std::shared_ptr<CodeFloor> EngineTest::showCodeFloor(CodeFloor::Recipe r) {
    // The recipe must be filled before create(), since the floor copies from it in initData() and
    // does not look at it again.
    CodeFloor::recipe() = std::move(r);
    auto floor = library::create<CodeFloor>("test.CodeFloor");
    if (!floor) return nullptr;
    floor->setScrollRect(Rect{0, 0, 1920, 1080});
    world->setFloor(floor);
    return floor;
}

}  // namespace enginekit
