/*
 * Makes characters and wearables from library symbols and drops them onto a character the way a
 * released drag would. The suite set-up registers two test classes and loads a small symbol sheet,
 * the per-test set-up lays a floor, and the tear-down clears shared state that would otherwise
 * leak into the next test. The drop helpers first measure an object inside the drag layer, then
 * release it where the measured point meets the target. The path lookups read nested parts by
 * dotted names.
 */
#include "app/characters/CharacterKit.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "app/controller/CaiDanController.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace charkit {

namespace library = platform::library;

// Set on construction, so a cup made through the class registry has its type before a test touches
// it.
Cup::Cup() { type = app::vo::Constant::TYPE_CUP; }

namespace {

// The same parts as the SmallPerson symbol, made as the exposed class.
constexpr const char* kLibrary = R"JSON({
  "symbols": {
    "test.ExposedPersonArt": {"class": "test.ExposedPerson", "content": [
      {"symbol": "SP_Body", "name": "body"},
      {"symbol": "SP_Clothes", "name": "clothes", "y": -56},
      {"symbol": "SP_FaceNormal", "name": "normal"},
      {"symbol": "SP_FaceHappy", "name": "happy", "visible": false},
      {"symbol": "SP_FaceSleep", "name": "sleep", "visible": false},
      {"symbol": "SP_FaceTalk", "name": "talk", "visible": false},
      {"symbol": "SP_Eat", "name": "eat", "x": 1, "y": -227, "visible": false},
      {"symbol": "SP_Hat", "name": "hat", "x": 2, "y": -196},
      {"symbol": "SP_Glasses", "name": "glasses", "x": 2, "y": -196}]}
  }
})JSON";

// Takes one name per dot: "body.leftArm" finds body under the root, then leftArm under body. A
// part that is no container leaves c null, which is fine for the last name and gives null if
// another follows. An empty path runs no step and gives null too.
std::shared_ptr<platform::DisplayObject> at(const platform::DisplayObjectContainer& root, const std::string& path) {
    std::shared_ptr<platform::DisplayObject> node;
    const platform::DisplayObjectContainer* c = &root;
    std::stringstream ss(path);
    std::string step;
    while (std::getline(ss, step, '.')) {
        if (!c) return nullptr;
        node = c->getChildByName(step);
        if (!node) return nullptr;
        c = dynamic_cast<const platform::DisplayObjectContainer*>(node.get());
    }
    return node;
}

}  // namespace

double rotationOf(const platform::DisplayObjectContainer& root, const std::string& path) {
    const auto node = at(root, path);
    // NaN equals nothing, itself included, so an equality check on a missing part fails instead of
    // matching an angle of 0.
    return node ? node->rotation() : std::numeric_limits<double>::quiet_NaN();
}

int frameOf(const platform::DisplayObjectContainer& root, const std::string& path) {
    // A part that exists but is not a MovieClip fails the cast and reads as 0, like a missing one.
    const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(at(root, path));
    return clip ? clip->currentFrame() : 0;
}

void CharacterTest::SetUpTestSuite() {
    enginekit::EngineTest::SetUpTestSuite();
    // This set-up runs again for every suite built on the fixture, while the registry lives as
    // long as the process, hence the checks before registering.
    if (!platform::classes::has("test.ExposedPerson")) platform::registerClass<ExposedPerson>("test.ExposedPerson");
    if (!platform::classes::has("test.chars.Cup")) platform::registerClass<Cup>("test.chars.Cup");
    if (!library::domain().canCreate("test.ExposedPersonArt")) {
        const auto errors = library::loadLibraryBytes(kLibrary, "characters-test.json");
        // The message is evaluated on failure alone, when the list has a first error to show.
        ASSERT_TRUE(errors.empty()) << errors.front().text();
    }
}

void CharacterTest::SetUp() {
    EngineTest::SetUp();
    floor = showCodeFloor({.lines = {app::vo::DisableTrapezoid(app::vo::LineVo({0, 900}, {1920, 900}))}});
}

void CharacterTest::TearDown() {
    EngineTest::TearDown();
    // These counters belong to the class, not to a character, so they outlive the fixture object
    // and need clearing by hand.
    Person::resetCountersForTests();
    app::controller::CaiDanController::resetForTests();
}

std::shared_ptr<SmallPerson> CharacterTest::person(const std::string& name, double x, double y) {
    auto p = library::create<SmallPerson>("SmallPerson");
    if (!p) return nullptr;
    // The name goes on before place(), so it is there when the character is built; the contact
    // sheet expects "person3" to come up in outfit 13.
    p->setName(name);
    return place(p, x, y);
}

std::shared_ptr<ExposedPerson> CharacterTest::exposedPerson(const std::string& name, double x, double y) {
    auto p = library::create<ExposedPerson>("test.ExposedPersonArt");
    if (!p) return nullptr;
    p->setName(name);
    return place(p, x, y);
}

std::shared_ptr<app::ui::clothesstore::Cloth> CharacterTest::costume(int id) {
    auto c = library::create<app::ui::clothesstore::Cloth>("Cloth");
    // The frame number is the outfit id, so costume(4) gives a cloth whose clothId() is 4.
    if (c) c->gotoAndStop(id);
    return c;
}

Point CharacterTest::centreIn(const app::ui::base::InteractiveObj& obj, const platform::DisplayObject& space) {
    const Rect r = obj.getValidRect(space);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void CharacterTest::dropCentreAt(const std::shared_ptr<app::ui::base::InteractiveObj>& obj, const Person& p, Point target) {
    const auto& layer = world->dragLayer();
    // At the origin the measured centre is itself the offset from the object's position to its
    // centre. With a centre at (0, -20) and a target at (500, 700) in the layer, the object is
    // released at (500, 720).
    obj->setPosition(0, 0);
    layer->addChild(obj);
    const Point offset = centreIn(*obj, *layer);
    const Point want = app::ui::base::convertPoint(p, *layer, target);
    obj->moveToAndRelease({want.x - offset.x, want.y - offset.y}, nullptr);
}

void CharacterTest::dropGripAt(const std::shared_ptr<app::ui::base::InteractiveObj>& obj, const Person& p, Point target) {
    const auto& layer = world->dragLayer();
    obj->setPosition(0, 0);
    layer->addChild(obj);
    const auto holder = obj->getChildByName("holder");
    // A failed assertion leaves this helper but not the test that called it, which goes on to its
    // next line.
    ASSERT_NE(holder, nullptr);
    // The holder's position is in the object's own space; converting it from there takes the
    // object's scale into account.
    const Point offset = app::ui::base::convertPoint(*obj, *layer, {holder->x(), holder->y()});
    const Point want = app::ui::base::convertPoint(p, *layer, target);
    obj->moveToAndRelease({want.x - offset.x, want.y - offset.y}, nullptr);
}

}  // namespace charkit
