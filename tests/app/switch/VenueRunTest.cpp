// The real app, in process on a headless 1920 x 1080 window, from the start scene through the
// five venues: each entered by its door's "EnterStore", a character carried out of the drawer
// in it, the back button, the venue entered again and the character found where it was left;
// two characters through doorways in one fade; night and a venue lamp tapped. Pictures of each
// venue by day and at night with a lamp lit go to $PLAYPARK_SHOTS when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/GameApp.h"
#include "app/MainApplication.h"
#include "app/events/ExEvent.h"
#include "app/events/SceneEventData.h"
#include "app/startup/StartupWorld.h"
#include "app/ui/CrossPromo.h"
#include "app/ui/PersonPanel.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/YouLeChang.h"
#include "app/ui/base/DarkLayer.h"
#include "app/ui/base/SmallPerson.h"
#include "app/ui/base/Store.h"
#include "app/vo/DayNightListener.h"

namespace {

using Phase = app::MainApplication::Phase;
constexpr int kMouse = testsupport::HeadlessStage::kMouse;

class VenueRun : public startuptest::StartupWorld {
protected:
    ~VenueRun() override { runner.stop(); }

    void intoThePark() {
        runner.start(hs.stage());
        hs.frames(1);
        for (int i = 0; i < 2000 && runner.root()->phase() != Phase::Start; ++i) hs.frames(1);
        hs.advance(10500);
        hs.tap(kMouse, 960, 760);
        hs.advance(2600);
        ASSERT_EQ(runner.root()->phase(), Phase::Game);
        game = app::GameApp::getInstance();
    }
    void shot(const std::string& name) {
        const char* dir = std::getenv("PLAYPARK_SHOTS");
        if (!dir) return;
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(hs.screenshot(std::string(dir) + "/" + name + ".png", &error)) << error;
    }
    void doorTap(const std::string& key) {
        app::events::ExEvent e(app::GameApp::ENTER_STORE, app::events::EnterStoreData{key}, true);
        game->outdoorFloor()->objects()->dispatchEvent(e);
        hs.advance(1400);
    }
    void backTap() {
        auto back = app::ui::CrossPromo::getInstance()->getChildByName("btnBack");
        ASSERT_TRUE(back);
        ASSERT_TRUE(back->visible() && back->stage());
        const platform::Rect b = back->getBounds(hs.stagePtr().get());
        EXPECT_NEAR(b.x + b.width / 2, 87, 10);
        EXPECT_NEAR(b.y + b.height / 2, 86, 10);
        hs.tap(kMouse, 87, 86);
        hs.advance(1400);
    }
    std::shared_ptr<app::ui::base::SmallPerson> person(int n) {
        return app::ui::PersonPanel::getInstance()->getPerson(n);
    }
    // A lamp of the scene shown, tapped where it is on the window.
    void tapLamp(const std::string& name) {
        auto lamp = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(game->curStore()->getChildByName(name));
        ASSERT_TRUE(lamp) << name;
        auto area = lamp->getChildByName("lamp");
        platform::Rect b = (area ? area : lamp)->getBounds(hs.stagePtr().get());
        if (b.x + b.width / 2 < 200 || b.x + b.width / 2 > 1720) {
            // Scrolled into view first (at scale 1 a window pixel is a scene unit).
            game->moveFloors(960 - (b.x + b.width / 2));
            b = (area ? area : lamp)->getBounds(hs.stagePtr().get());
        }
        hs.tap(kMouse, b.x + b.width / 2, b.y + b.height / 2);
        hs.frames(1);

    }

    app::MainApplicationRunner runner;
    std::shared_ptr<app::GameApp> game;
};

TEST_F(VenueRun, ThroughTheFiveVenuesByDayAndAtNight) {
    intoThePark();
    const char* keys[] = {"canting", "guiwu", "jinianpin", "maxituan", "youleshi"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        doorTap(key);
        ASSERT_TRUE(game->curStore());
        ASSERT_EQ(game->storeName(), key);
        EXPECT_FALSE(game->darkLayer()->visible());
        if (auto medals = app::ui::RewardsCollection::getInstance(); medals->visible()) {
            // The fifth venue: the shopping medal's show, then the collection closed.
            EXPECT_STREQ(key, "youleshi");
            EXPECT_TRUE(medals->hasGot(app::ui::RewardsCollection::MEDAL_SHOPPING));
            hs.advance(8000);
            hs.tap(kMouse, 120, 100);
            hs.advance(1500);
            ASSERT_FALSE(medals->visible());
        }
        shot(std::string(key) + "-day");
        // The drawer opens; its fifth slot's character is pulled up into the venue.
        hs.tap(kMouse, 1175, 1050);
        hs.advance(600);
        auto row = app::ui::PersonPanel::getInstance()->persons();
        ASSERT_GE(row.size(), 5u);
        auto carried = row[3].view;
        const platform::Rect b = carried->getBounds(hs.stagePtr().get());
        const double fx = b.x + b.width / 2, fy = b.y + b.height * 0.6;
        hs.press(kMouse, fx, fy);
        hs.move(kMouse, fx, fy - 150, 200);
        hs.move(kMouse, fx + 200, 750, 300);
        hs.release(kMouse, fx + 200, 750);
        hs.advance(500);
        // on the floor, or on a seat of the venue (the game room's spring horse stands there)
        ASSERT_TRUE(game->curStore()->objects()->contains(carried.get())) << "set down in the venue";
        const double x = carried->x(), y = carried->y();
        auto* place = carried->parent();
        backTap();
        EXPECT_FALSE(game->curStore());
        EXPECT_FALSE(game->curStore() && game->curStore()->contains(carried.get()));
        doorTap(key);
        EXPECT_EQ(carried->parent(), place) << "found again where it was";
        EXPECT_DOUBLE_EQ(carried->x(), x);
        EXPECT_DOUBLE_EQ(carried->y(), y);
        backTap();
    }
    EXPECT_EQ(game->enteredStores().size(), 5u);

    // Two characters through two doorways in one fade: both into the first one's venue.
    for (int n : {2, 3}) {
        auto p = person(n);
        if (!p->parent()) continue;
        app::events::ExEvent e(app::GameApp::PERSON_IN_DOOR, app::events::PersonInDoorData{p, n == 2 ? "maxituan" : "canting"}, true);
        game->outdoorFloor()->objects()->dispatchEvent(e);
        hs.frames(1);
    }
    hs.advance(1400);
    ASSERT_EQ(game->storeName(), "maxituan");
    EXPECT_EQ(person(2)->parent(), game->curStore()->objects().get());
    EXPECT_EQ(person(3)->parent(), game->curStore()->objects().get());
    EXPECT_DOUBLE_EQ(person(2)->x(), 3073);
    EXPECT_DOUBLE_EQ(person(3)->x(), 3073 + person(2)->width());
    backTap();

    // Night, and a lamp lit in each venue.
    app::vo::DayNightListener::getInstance().change();
    hs.frames(2);
    ASSERT_FALSE(app::vo::DayNightListener::getInstance().isDay());
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        doorTap(key);
        auto dark = game->currentDark();
        ASSERT_TRUE(dark);
        EXPECT_TRUE(dark->visible()) << "veiled at night";
        const std::string lamp = std::string(key) == "guiwu" ? "lamp3" : (std::string(key) == "youleshi" ? "lamp4" : "lamp1");
        ASSERT_TRUE(dark->hole(lamp));
        EXPECT_FALSE(dark->hole(lamp)->visible());
        tapLamp(lamp);
        EXPECT_TRUE(dark->hole(lamp)->visible()) << "the tap lit its hole";
        shot(std::string(key) + "-night");
        backTap();
    }
}

}  // namespace
