#pragma once
// What the game-scene tests share: the real game scene with the real park on a headless stage
// of any size, and small play objects to drag about (a toy that notes its actions, a snack
// that gets eaten once dragged past a line, a catcher that takes what is dropped in its zone),
// a stand-in drawer and a venue floor of any width.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/ui/YouLeChang.h"
#include "app/ui/base/DropContainer.h"
#include "app/ui/base/FoodItem.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Store.h"
#include "platform/display/Sprite.h"
#include "support/HeadlessStage.h"

namespace gamescene {

using platform::Point;
using platform::Rect;

// A 100 x 100 toy with its origin at its foot, noting the actions it gets.
class Toy : public app::ui::base::InteractiveObj {
public:
    std::string className() const override { return "gametest.Toy"; }
    void doAction(const app::vo::ActionVo& a) override;
    int count(const std::string& action) const;
    std::vector<std::string> actions;
};

// A food that counts as eaten once it is dragged past stage x `eatAt`.
class Snack : public app::ui::base::FoodItem {
public:
    std::string className() const override { return "gametest.Snack"; }
    void doAction(const app::vo::ActionVo& a) override;
    double eatAt = 1e9;
    int reborns = 0;
    std::vector<std::string> actions;
    void doEatAndReborn() override;
};

// Takes an object whose foot (in its own coordinates) lies in `zone`, on top of itself at the
// same place; `onTake` runs after each take.
class Catcher : public app::ui::base::DropContainer {
public:
    std::string className() const override { return "gametest.Catcher"; }
    bool canAcceptItem(app::vo::TouchedPointItem& item) override;
    void handleDrop(app::vo::TouchedPointItem& item) override;
    Rect zone;
    std::vector<std::shared_ptr<platform::DisplayObject>> taken;
    std::function<void(app::vo::TouchedPointItem&)> onTake;
};

// A drawer that takes characters back while `open`; closePanel closes it and sends
// "PersonPanelMove" 1, as the real one does.
class FakeDrawer : public platform::Sprite, public app::ui::IPersonPanel {
public:
    std::string className() const override { return "gametest.Drawer"; }
    bool handlePerson(const std::shared_ptr<app::ui::base::InteractiveObj>& person) override;
    bool isEmpty() const override { return empty; }
    bool isIdle() const override { return idle; }
    void closePanel() override;
    void send(int dir);

    bool open = false;
    bool empty = false;
    bool idle = false;
    int closes = 0;
    std::vector<std::shared_ptr<platform::DisplayObject>> taken;
};

// A venue floor whose width is `nextWidth` when it is made.
class Venue : public app::ui::base::Store {
public:
    std::string className() const override { return "gametest.Venue"; }
    static inline double nextWidth = 5303;
    int updates = 0;
    void update() override {
        ++updates;
        Store::update();
    }

protected:
    void initData() override;
};

// The test classes and the start-up libraries, once per program.
void prepare();

std::shared_ptr<Toy> toy(int type = 0);

class SceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { prepare(); }
    void TearDown() override;

    // A w x h headless window (touch: fingers speak as touches), screen fitting for it, and
    // the game scene on it; with `withDrawer` the stand-in drawer is the scene's drawer, with
    // `realDrawer` the real one, else it has none.
    void start(int w = 1920, int h = 1080, bool touch = false, bool withDrawer = false, bool realDrawer = false);
    // The window becomes w x h, and screen fitting tells its listeners.
    void resize(int w, int h);

    app::GameApp& game() { return *scene; }
    app::ui::YouLeChang& park() { return *scene->outdoorFloor(); }
    double parkX() { return scene->outdoorFloorVo()->x(); }

    // Hides the ticket booth, which takes characters and objects dropped over x 508-1082 of
    // the park, for tests that drop there expecting the bare ground.
    void hideTicketBooth() {
        if (auto booth = park().objects()->getChildByName("shouPiaoTing")) booth->setVisible(false);
    }
    // Puts an object into the park's object layer at (x, y) of the park.
    template <class T>
    std::shared_ptr<T> place(std::shared_ptr<T> obj, double x, double y) {
        obj->setPosition(x, y);
        park().objects()->addChild(obj);
        return obj;
    }
    // A venue of `width` for the key, shown as the current scene.
    std::shared_ptr<Venue> showVenue(const std::string& key, double width);

    std::unique_ptr<testsupport::HeadlessStage> hs;
    std::shared_ptr<app::GameApp> scene;
    std::shared_ptr<FakeDrawer> drawer;
};

}  // namespace gamescene
