/*
 * Brings up the game scene on a headless window and supplies the play objects that scene tests
 * drag about. prepare() has to run first, because toy() and showVenue() create their objects by
 * registry key. start() then sets up the stage, audio, ticker and screen fitting before it asks
 * for the scene, and TearDown() takes these down again. The play objects note what reaches them in
 * public lists and counters, which tests read afterwards.
 */
#include "app/gamescene/SceneKit.h"

#include <algorithm>

#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/core/Ticker.h"
#include "app/events/ExEvent.h"
#include "app/ui/base/Reparent.h"
#include "app/vo/ActionVo.h"
#include "platform/audio/Mixer.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/tween/TweenManager.h"
#include "support/AppReset.h"

namespace gamescene {

namespace library = platform::library;
using app::controller::ScreenSolution;

void Toy::doAction(const app::vo::ActionVo& a) {
    actions.push_back(a.type);
    InteractiveObj::doAction(a);
}

int Toy::count(const std::string& action) const {
    return static_cast<int>(std::count(actions.begin(), actions.end(), action));
}

void Snack::doAction(const app::vo::ActionVo& a) {
    actions.push_back(a.type);
    FoodItem::doAction(a);
    // The base handles the move first, then the snack's own origin is compared in stage
    // coordinates. The line itself does not count: with eatAt 500, x 500 is not eaten and 501 is.
    if (a.type == app::vo::ActionVo::DRAG_MOVE && localToGlobal({0, 0}).x > eatAt) doEat();
}

void Snack::doEatAndReborn() {
    ++reborns;
    FoodItem::doEatAndReborn();
}

bool Catcher::canAcceptItem(app::vo::TouchedPointItem& item) {
    const auto obj = app::ui::base::interactiveOf(item);
    if (!obj) return false;
    const Rect r = obj->getValidRect(*this);
    // The foot is the middle of the bottom edge: a rect at (10, 20), 100 wide and 50 high, has its
    // foot at (60, 70).
    const Point foot{r.x + r.width / 2, r.bottom()};
    return zone.contains(foot.x, foot.y);
}

void Catcher::handleDrop(app::vo::TouchedPointItem& item) {
    app::ui::base::moveKeepingPlace(*this, item.view);
    taken.push_back(item.view);
    if (onTake) onTake(item);
}

bool FakeDrawer::handlePerson(const std::shared_ptr<app::ui::base::InteractiveObj>& person) {
    if (!open) return false;
    taken.push_back(person);
    addChild(person);
    return true;
}

void FakeDrawer::closePanel() {
    ++closes;
    open = false;
    send(1);
}

void FakeDrawer::send(int dir) {
    app::events::ExEvent e(app::GameApp::PERSON_PANEL_MOVE, dir);
    dispatchEvent(e);
}

void Venue::initData() {
    Store::initData();
    // Set after the base has run, so that the wanted width replaces whatever the base put there.
    viewWidth = nextWidth;
}

namespace {
template <class T>
void registerOnce(const char* key) {
    // prepare() runs once for each test suite, so a key may already be there from an earlier one.
    if (!platform::classes::has(key)) platform::registerClass<T>(key);
}
}  // namespace

void prepare() {
    registerOnce<Toy>("gametest.Toy");
    registerOnce<Snack>("gametest.Snack");
    registerOnce<Catcher>("gametest.Catcher");
    registerOnce<Venue>("gametest.Venue");
    if (!library::domain().canCreate("YouLeChang")) {
        const auto errors = library::loadStartupLibraries();
        ASSERT_TRUE(errors.empty()) << errors.front().text();
    }
}

std::shared_ptr<Toy> toy(int type) {
    auto t = library::create<Toy>("gametest.Toy");
    auto& g = t->graphics();
    g.beginFill(0xFF9F43);
    // Spans x -50 to 50 and y -100 to 0, which puts the origin at the middle of the bottom edge.
    g.drawRect(-50, -100, 100, 100);
    g.endFill();
    t->type = type;
    return t;
}

void SceneTest::start(int w, int h, bool touch, bool withDrawer, bool realDrawer) {
    hs = std::make_unique<testsupport::HeadlessStage>(
        testsupport::HeadlessStage::Options{.width = w, .height = h, .touch = touch});
    platform::audio::MixerOptions o;
    o.backend = platform::audio::BackendChoice::Silent;
    platform::audio::Mixer::instance().init(o);
    app::core::Ticker::getInstance().init(hs->stagePtr());
    auto& screen = ScreenSolution::getInstance();
    screen.init(1920, 1080);
    screen.update(w, h);
    app::controller::MouseTouch::init();
    if (withDrawer) {
        drawer = platform::make<FakeDrawer>();
        drawer->setName("drawer");
        // The maker keeps its own reference and hands out the same drawer on each call, so the
        // test's `drawer` is the one the scene gets.
        app::GameApp::setPersonPanelMaker([d = drawer] { return d; });
    } else if (!realDrawer) {
        app::GameApp::setPersonPanelMaker([] { return std::shared_ptr<platform::DisplayObject>(); });
    }
    scene = app::GameApp::getInstance();
    hs->stage().addChild(scene);
}

void SceneTest::resize(int w, int h) {
    hs->resize(w, h);
    ScreenSolution::getInstance().update(w, h);
}

std::shared_ptr<Venue> SceneTest::showVenue(const std::string& key, double width) {
    auto* row = scene->storeInfo(key);
    if (!row) return nullptr;
    row->width = width;
    row->setWindowWidth(scene->screenWidth());
    row->def = [width]() -> std::shared_ptr<app::ui::base::Store> {
        // Written just before the creation that reads it, since nextWidth is shared by all venues.
        Venue::nextWidth = width;
        return library::create<Venue>("gametest.Venue");
    };
    if (!scene->createStore(key)) return nullptr;
    return std::dynamic_pointer_cast<Venue>(scene->curStore());
}

void SceneTest::TearDown() {
    // hs is null if start() never ran or if a test has already called TearDown() itself between
    // rounds.
    if (hs) hs->stage().removeChildren();
    scene.reset();
    drawer.reset();
    testsupport::resetAppSingletons();
    platform::tweens().reset();
    platform::audio::Mixer::instance().shutdown();
    hs.reset();
}

}  // namespace gamescene
