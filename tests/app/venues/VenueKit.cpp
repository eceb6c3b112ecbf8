/*
 * Sets up and takes down the world a venue test runs in. prepare() fills the class registry and
 * symbol library before a suite's tests, then start() makes the stage first and hangs the mixer,
 * ticker, screen fitting, mouse handling and root sprite on it. The tests add scenes under the
 * root, where "Lamp" events are collected along with the sound count of that moment. TearDown()
 * empties the stage before it resets the shared instances and drops the stage last, so start() can
 * run again within one test.
 */
#include "app/venues/VenueKit.h"

#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/vo/DayNightListener.h"
#include "platform/audio/Mixer.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace venues {

namespace library = platform::library;
using app::controller::ScreenSolution;

namespace {
// Tap props and a window of two and three frames, a 100 x 100 square each frame.
constexpr const char* kTestLibrary = R"JSON({
  "symbols": {
    "vtest.Square": {"content": [{"rect": [-50, -50, 100, 100], "fill": "#FF9F43"}]},
    "vtest.Play": {"class": "ui.base.Click2Play", "frames": 2, "content": [{"symbol": "vtest.Square"}]},
    "vtest.Loop3": {"class": "ui.base.Click2Loop", "frames": 3, "content": [{"symbol": "vtest.Square"}]},
    "vtest.Window": {"class": "ui.base.BaseWindow", "frames": 2, "content": [{"symbol": "vtest.Square"}]}
  }
})JSON";
}  // namespace

// The name returned here is the one prepare() registers and toy() creates by, so all three must
// stay the same.
class Toy : public app::ui::base::InteractiveObj {
public:
    std::string className() const override { return "vtest.Toy"; }
};

std::shared_ptr<app::ui::base::InteractiveObj> toy(double w, double h) {
    auto t = library::create<Toy>("vtest.Toy");
    t->graphics().beginFill(0xFF9F43);
    // The block is drawn up and to both sides of the origin: toy(40, 100) covers x -20 to 20 and y
    // -100 to 0, so setting its position says where it stands.
    t->graphics().drawRect(-w / 2, -h, w, h);
    t->graphics().endFill();
    return t;
}

void prepare() {
    // Each step first asks whether its result is already there, since every suite built on
    // VenueTest calls this and they share one process.
    if (!platform::classes::has("vtest.Toy")) platform::registerClass<Toy>("vtest.Toy");
    if (!library::domain().canCreate("CanTingStore")) {
        const auto errors = library::loadStartupLibraries();
        // A failed assertion returns from prepare() at once, so the test symbols are not loaded on
        // top of a broken start-up library.
        ASSERT_TRUE(errors.empty()) << errors.front().text();
    }
    if (!library::domain().canCreate("vtest.Play")) {
        const auto errors = library::loadLibraryBytes(kTestLibrary, "venues-test.json");
        ASSERT_TRUE(errors.empty()) << errors.front().text();
    }
}

void VenueTest::start(int w, int h, bool touch) {
    hs = std::make_unique<testsupport::HeadlessStage>(
        testsupport::HeadlessStage::Options{.width = w, .height = h, .touch = touch});
    platform::audio::MixerOptions o;
    o.backend = platform::audio::BackendChoice::Silent;
    platform::audio::Mixer::instance().init(o);
    // A new recorder for each start, so played() begins empty.
    recorder = std::make_shared<platform::audio::SoundRecorder>();
    platform::audio::Mixer::instance().setRecorder(recorder);
    app::core::Ticker::getInstance().init(hs->stagePtr());
    auto& screen = ScreenSolution::getInstance();
    // The base size stays 1920 x 1080 whatever the window is; update() then fits it to the real w
    // x h.
    screen.init(1920, 1080);
    screen.update(w, h);
    app::controller::MouseTouch::init();
    root = platform::make<platform::Sprite>();
    root->setName("root");
    root->addEventListener(app::ui::base::BaseLamp::LAMP, this, &VenueTest::onLamp);
    hs->stage().addChild(root);
}

void VenueTest::resize(int w, int h) {
    hs->resize(w, h);
    ScreenSolution::getInstance().update(w, h);
}

void VenueTest::TearDown() {
    // A test that never called start(), or has already torn down, has no stage here, hence the
    // check.
    if (hs) hs->stage().removeChildren();
    root.reset();
    lamps.clear();
    soundsAtLamp.clear();
    app::core::Ticker::resetForTests();
    app::controller::sound::SoundCtrller::resetForTests();
    app::controller::MouseTouch::resetForTests();
    ScreenSolution::resetForTests();
    app::vo::DayNightListener::resetForTests();
    platform::audio::Mixer::instance().shutdown();
    recorder.reset();
    hs.reset();
}

void VenueTest::toggleDayNight() {
    app::vo::DayNightListener::getInstance().change();
    hs->advance(400);  // the day-night fades
    // This also forgets sounds played before the switch, so a test must check those before it
    // toggles.
    recorder->clear();
}

Point VenueTest::stagePointOf(const platform::DisplayObject& obj) { return obj.localToGlobal({0, 0}); }

void VenueTest::onLamp(platform::Event& e) {
    const auto* ex = dynamic_cast<app::events::ExEvent*>(&e);
    ASSERT_TRUE(ex);
    const auto* data = ex->dataAs<app::ui::base::LampEventData>();
    ASSERT_TRUE(data) << "a \"Lamp\" event carries LampEventData";
    lamps.push_back(*data);
    // Pushed together with the lamp data, so the same index in both lists belongs to the same
    // event and shows which sounds came before it.
    soundsAtLamp.push_back(recorder->playedIds().size());
}

// Tries points from the middle of the bounds outwards, because something in front may cover the
// centre. Each height fy is paired with its mirror 1 - fy. Across, k swings right and left by
// growing steps: 0.5, 0.55, 0.4, 0.65, 0.3 and so on to 0.95. k is a double, so k / 20 keeps its
// fraction.
std::optional<Point> VenueTest::pressPointOf(const std::shared_ptr<platform::DisplayObject>& target) {
    const Rect b = target->getBounds(&hs->stage());
    for (double fy = 0.5; fy < 1; fy += 0.1) {
        for (double fx = 0.5, k = 0; k < 10; ++k, fx = 0.5 + (k / 20) * (static_cast<int>(k) % 2 ? 1 : -1)) {
            for (double sy : {fy, 1 - fy}) {
                const Point p{b.x + b.width * fx, b.y + b.height * sy};
                // The object hit may be a part of the target, so the search climbs its parents.
                // Reaching the root first means the hit belongs to something else; the target is
                // compared before the root, so the root itself can be asked for.
                for (platform::DisplayObject* t = hs->stage().pointerTarget(p.x, p.y); t; t = t->parent()) {
                    if (t == target.get()) return p;
                    if (t == root.get()) break;
                }
            }
        }
    }
    return std::nullopt;
}

std::shared_ptr<platform::DisplayObject> VenueTest::make(const std::string& symbol) { return library::create(symbol); }

}  // namespace venues
