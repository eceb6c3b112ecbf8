#pragma once
// What the character tests share: a fixture on the play-engine fixture (a floor with its
// ground at y 900 under the drag road, the art of the characters loaded) that also resets the
// characters' shared counters and the easter eggs, and helpers that make characters and
// wearables and drop objects with their centre (or grip) on a point of a character.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/engine/EngineKit.h"
#include "app/ui/base/IDrinkable.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/clothesstore/Cloth.h"

namespace charkit {

using app::ui::base::Person;
using app::ui::base::SmallPerson;
using platform::Point;
using platform::Rect;

// A character whose protected steps tests may call.
class ExposedPerson : public SmallPerson {
public:
    std::string className() const override { return "test.ExposedPerson"; }
    using Person::checkDrag;
    using Person::checkMoveObj;
    using Person::setLeftArmRotation;
    using Person::setLeftLegRotation;
    using Person::setRightArmRotation;
    using Person::setRightLegRotation;
};

// Something that can be drunk from: it counts its sips.
class Cup : public app::ui::base::InteractiveObj, public app::ui::base::IDrinkable {
public:
    Cup();
    std::string className() const override { return "test.chars.Cup"; }
    void doDrink() override { ++sips; }
    int sips = 0;
};

// The rotation of a part at a path below `root` ("body.leftArm"), NaN when it is missing.
double rotationOf(const platform::DisplayObjectContainer& root, const std::string& path);
// The frame a clip at a path below `root` shows, 0 when it is missing.
int frameOf(const platform::DisplayObjectContainer& root, const std::string& path);

class CharacterTest : public enginekit::EngineTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A character named `name`, built on the floor at (x, y).
    std::shared_ptr<SmallPerson> person(const std::string& name, double x = 600, double y = 900);
    std::shared_ptr<ExposedPerson> exposedPerson(const std::string& name, double x = 600, double y = 900);
    // A costume showing outfit `id`.
    std::shared_ptr<app::ui::clothesstore::Cloth> costume(int id);
    // Drops `obj` (taken into the drag layer first) so that the centre of its footprint lies
    // on `at` of `person`'s space, the way the game scene re-drops an object.
    void dropCentreAt(const std::shared_ptr<app::ui::base::InteractiveObj>& obj, const Person& person, Point at);
    // The same with the object's child "holder" on `at`.
    void dropGripAt(const std::shared_ptr<app::ui::base::InteractiveObj>& obj, const Person& person, Point at);
    // The centre of an object's footprint in `space`.
    static Point centreIn(const app::ui::base::InteractiveObj& obj, const platform::DisplayObject& space);

    std::shared_ptr<app::ui::base::BaseFloor> floor;
};

}  // namespace charkit
