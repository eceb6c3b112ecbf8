#pragma once
// What the play-engine tests share: small test classes built on the engine's bases (a toy, a
// food, handlers that take an object whose foot lies in a zone, a mouth that eats), a test
// clip library with floors and markers, and a fixture with a headless stage, a floor carried
// by the app's drag road (DragFloor), a silent mixer that records what plays, and every reset
// the engine's singletons need.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/BroadcastVo.h"
#include "app/ui/base/BaseFloor.h"
#include "app/ui/base/DropContainer.h"
#include "app/ui/base/FoodItem.h"
#include "app/ui/base/InteractiveContainer.h"
#include "app/ui/base/InteractiveObj.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/display/Sprite.h"
#include "support/app/DragFloor.h"
#include "support/HeadlessStage.h"

namespace enginekit {

using app::ui::base::IDropHandler;
using app::vo::TouchedPointItem;
using platform::Point;
using platform::Rect;

// Draws a w x h rectangle with its origin at the middle of its bottom edge (its foot).
void drawBlock(platform::Graphics& g, double w, double h, uint32_t colour = 0xFF9F43);

// A draggable toy that notes the actions it gets and its resets.
class Toy : public app::ui::base::InteractiveObj {
public:
    std::string className() const override { return "test.Toy"; }
    void doAction(const app::vo::ActionVo& a) override;
    void reset() override;
    void setGravity(int g) { gravity = g; }
    void setCanPack(bool v) { canPack = v; }
    void setHandLimit(double v) { inHandLimit = v; }

    std::vector<std::string> actions;
    int resets = 0;
};

// A food, type TYPE_APPLE unless set.
class Food : public app::ui::base::FoodItem {
public:
    Food();
    std::string className() const override { return "test.Food"; }
};

// Takes an object whose foot (the bottom centre of its footprint, in the handler's
// coordinates) lies inside `zone`: moves it into its child "slot" at the same place on the
// stage, glides its foot onto the zone's bottom edge, and ejects the object that held the
// slot before by 150 units to the right, naming itself.
class ZoneHandler : public app::ui::base::DropContainer {
public:
    std::string className() const override { return "test.ZoneHandler"; }
    bool canAcceptItem(TouchedPointItem& item) override;
    void handleDrop(TouchedPointItem& item) override;

    std::vector<int>& accepts() { return acceptableList; }
    std::vector<int>& refuses() { return disacceptableList; }
    void listContainer(const std::shared_ptr<platform::DisplayObjectContainer>& c) { addChildContainer(c); }
    size_t containerCount() const { return childContainers.size(); }
    const std::shared_ptr<platform::Sprite>& slot() const { return slot_; }

    Rect zone;
    bool balloons = false;
    std::vector<std::shared_ptr<platform::DisplayObject>> taken;
    bool takesBalloons() const override { return balloons; }

protected:
    void onConstructed() override;

private:
    std::shared_ptr<platform::Sprite> slot_;
};

// A draggable handler with the same zone test (a vessel).
class ZoneVessel : public app::ui::base::InteractiveContainer {
public:
    std::string className() const override { return "test.ZoneVessel"; }
    bool canAcceptItem(TouchedPointItem& item) override;
    void handleDrop(TouchedPointItem& item) override;
    void setType(int t) { type = t; }
    std::vector<int>& refuses() { return disacceptableList; }
    void listContainer(const std::shared_ptr<platform::DisplayObjectContainer>& c) { addChildContainer(c); }

    Rect zone;
    std::vector<std::shared_ptr<platform::DisplayObject>> taken;
};

// A character stand-in: a mouth at (0, -100) of its own space that eats a dragged food whose
// footprint's centre comes within 40 stage units of it, when the food can be eaten.
class Mouth : public app::ui::base::InteractiveContainer {
public:
    Mouth();
    std::string className() const override { return "test.Mouth"; }
    void destroy() override;
    int eaten = 0;

protected:
    void onConstructed() override;

private:
    void onFood(app::core::BroadcastVo& vo);
};

// A floor whose data hook adds the areas and lines given in `recipe` before it is made.
class CodeFloor : public app::ui::base::BaseFloor {
public:
    struct Recipe {
        std::vector<app::vo::DisableArea> areas;
        std::vector<app::vo::DisableTrapezoid> lines;
        bool sort = true;
    };
    static Recipe& recipe();
    std::string className() const override { return "test.CodeFloor"; }
    int dataHookRuns = 0;
    // What the subclass saw of the base's work when its hook ran.
    bool containerSeenInHook = false;

protected:
    void initData() override;
};

// The test classes and the test library (floors, markers), once per program.
void prepare();

// The areas of a floor and their rules, readable.
app::vo::DisableArea area(Rect r, std::vector<app::vo::AdjustMethod> rules);

std::shared_ptr<Toy> toy(double w = 100, double h = 100, int type = 0);

class EngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { prepare(); }
    EngineTest();
    void SetUp() override;
    void TearDown() override;

    // A floor in the world (scroll rectangle 1920 x 1080) of the test library's symbol.
    std::shared_ptr<app::ui::base::BaseFloor> showFloor(const char* symbol = "test.Floor");
    // A code floor with these areas and lines in the world.
    std::shared_ptr<CodeFloor> showCodeFloor(CodeFloor::Recipe recipe);
    // Puts an object into the floor's container at (x, y).
    template <class T>
    std::shared_ptr<T> place(std::shared_ptr<T> obj, double x, double y) {
        obj->setPosition(x, y);
        world->floor()->objects()->addChild(obj);
        return obj;
    }
    std::vector<std::string> played() const { return recorder->playedIds(); }

    testsupport::HeadlessStage hs;
    std::shared_ptr<testsupport::DragFloor> world;
    std::shared_ptr<platform::audio::SoundRecorder> recorder;
};

}  // namespace enginekit
