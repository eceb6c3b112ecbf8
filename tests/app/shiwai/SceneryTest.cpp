// The park's street lamps (the quick tap by time, distance at the window's scale and finger,
// the animations and the "Lamp" event), the day-night switch (every switch follows the one
// state), and the signposts (upper and lower board, the analytics line, the store address
// through a scripted extension, the settings file read defensively, malformed ids refused).
#include <nlohmann/json.hpp>

#include "app/huawei/Huawei.h"
#include "app/shiwai/ShiwaiKit.h"
#include "app/ui/shiwai/LuBiao.h"
#include "app/ui/shiwai/LuDeng.h"
#include "app/ui/shiwai/SignpostTable.h"
#include "app/vo/DayNightListener.h"
#include "platform/native/ScriptedContext.h"
#include "platform/system/DeviceInfo.h"
#include "support/LogLines.h"

namespace shiwai {
namespace {

using app::ui::shiwai::LuBiao;
using app::ui::shiwai::LuDeng;
using app::ui::shiwai::SignpostTable;
using testsupport::HeadlessStage;

constexpr int kMouse = HeadlessStage::kMouse;

class Scenery : public ShiwaiTest {
protected:
    // The y and the name are set after show has put the lamp on the stage, and one frame then runs
    // before the first tap. The name matters because the "Lamp" event carries it.
    std::shared_ptr<LuDeng> lamp(Point at, const std::string& name = "lamp3") {
        auto l = show<LuDeng>("shiwai.LuDeng", at.x);
        EXPECT_TRUE(l);
        l->setY(at.y);
        l->setName(name);
        hs->frames(1);
        return l;
    }
};

struct LampCase {
    const char* what;
    int windowH;
    double ms;
    double distance;  // window pixels, straight up along the post
    bool switches;
};

// Both limits are exclusive: 199 ms switches and 200 ms does not, 49 px switches and 50 px does
// not. The distance limit shrinks with the window, 50 * 0.5 = 25, so at half scale 24 px still
// counts and 25 does not.
TEST_F(Scenery, TheStreetLampTapTable) {
    const LampCase cases[] = {
        {"199 ms", 1080, 199, 0, true},
        {"200 ms", 1080, 200, 0, false},
        {"49 px at scale 1", 1080, 50, 49, true},
        {"50 px at scale 1", 1080, 50, 50, false},
        {"24 px at scale 0.5", 540, 50, 24, true},
        {"25 px at scale 0.5", 540, 50, 25, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.windowH * 16 / 9, c.windowH);
        auto l = lamp({300, c.windowH - 20.0});
        const Point p{300, c.windowH - 120.0};
        tapMs(kMouse, p, {p.x, p.y - c.distance}, c.ms);
        EXPECT_EQ(l->isLightOn, c.switches);
        // A refused tap must also send no event, or the overlay would hear of a change that did
        // not happen.
        EXPECT_EQ(lamps.size(), c.switches ? 1u : 0u);
        EXPECT_FALSE(l->info) << "the press is forgotten either way";
        EXPECT_EQ(l->isPlaying(), c.switches);
        // Called by hand so that the next row starts with a new window and an empty event list.
        // The framework calls it once more after the last row, so it has to bear two calls in
        // succession.
        TearDown();
    }
}

TEST_F(Scenery, ASecondFingersReleaseKeepsTheFirstsPress) {
    start(1920, 1080, true);
    auto l = lamp({300, 1000});
    hs->press(1, 300, 900);
    // The second finger goes down away from the lamp and is let go 20 px from where the first one
    // pressed. By place and time alone this would pass for a tap, so the lamp has to compare the
    // pointer's id with the one it stored.
    hs->press(2, 800, 500);
    hs->move(2, 300, 880);
    hs->release(2, 300, 880);
    ASSERT_TRUE(l->info);
    EXPECT_EQ(l->info->id, 1);
    EXPECT_FALSE(l->isLightOn);
    hs->release(1, 300, 900);
    EXPECT_TRUE(l->isLightOn);
}

TEST_F(Scenery, ALampSwitchesOnAndOffWithItsAnimationsAndTellsTheOverlay) {
    start();
    auto l = lamp({300, 1000}, "lamp2");
    EXPECT_EQ(l->currentFrame(), 1);
    hs->tap(kMouse, 300, 900);
    EXPECT_EQ(l->currentFrame(), 2);
    // Lighting runs from frame 2 to 60. 80 frames are more than it needs, so the check also proves
    // that the clip stops there and does not run on into "close".
    hs->frames(80);
    EXPECT_EQ(l->currentFrame(), 60) << "stops lit";
    hs->tap(kMouse, 300, 900);
    EXPECT_EQ(l->currentFrame(), l->frameOfLabel("close"));
    hs->frames(5);
    hs->tap(kMouse, 300, 900);  // mid-animation: on again at once
    EXPECT_TRUE(l->isLightOn);
    EXPECT_EQ(l->currentFrame(), 2);
    hs->frames(3);
    hs->tap(kMouse, 300, 900);
    EXPECT_FALSE(l->isLightOn);
    hs->frames(40);
    EXPECT_EQ(l->currentFrame(), l->totalFrames()) << "stops unlit";
    EXPECT_FALSE(l->isPlaying());
    // Four taps give four events, and visible carries the new state: on, off, on, off.
    ASSERT_EQ(lamps.size(), 4u);
    EXPECT_EQ(lamps[0].str, "lamp2");
    EXPECT_TRUE(lamps[0].visible);
    EXPECT_FALSE(lamps[1].visible);
    EXPECT_TRUE(lamps[2].visible);
    EXPECT_FALSE(lamps[3].visible);
    EXPECT_TRUE(played().empty()) << "a street lamp has no sound";
}

TEST_F(Scenery, TwoPressesOnTheSwitchReturnToDayAndEverySwitchFollows) {
    start();
    auto a = show<platform::MovieClip>("DayNightSwitcher", 400);
    a->setY(400);
    hs->frames(1);
    auto b = show<platform::MovieClip>("DayNightSwitcher", 900);
    b->setY(400);
    hs->frames(1);
    auto alpha = [](const std::shared_ptr<platform::MovieClip>& s, const char* part) {
        return s->getChildByName(part)->alpha();
    };
    EXPECT_DOUBLE_EQ(alpha(a, "sun"), 1);
    EXPECT_DOUBLE_EQ(alpha(a, "moon"), 0);
    // The press goes to a, and b is then watched: the fade follows the shared state, not the press
    // a switch received itself.
    hs->press(kMouse, 400, 400);
    hs->release(kMouse, 400, 400);
    EXPECT_FALSE(app::vo::DayNightListener::getInstance().isDay());
    hs->advance(150);
    EXPECT_GT(alpha(b, "moon"), 0.1) << "fading";
    EXPECT_LT(alpha(b, "moon"), 1);
    hs->advance(200);
    for (const auto& s : {a, b}) {
        EXPECT_DOUBLE_EQ(alpha(s, "moon"), 1);
        EXPECT_DOUBLE_EQ(alpha(s, "sun"), 0);
    }
    // A switch made at night has to read the state when it is made. No time passes before the
    // check, so it may not start at day and fade.
    auto later = show<platform::MovieClip>("DayNightSwitcher", 1400);
    EXPECT_DOUBLE_EQ(alpha(later, "moon"), 1) << "made at night";
    EXPECT_DOUBLE_EQ(alpha(later, "sun"), 0);
    hs->press(kMouse, 900, 400);
    hs->advance(100);
    hs->release(kMouse, 900, 400);
    hs->advance(300);
    EXPECT_TRUE(app::vo::DayNightListener::getInstance().isDay());
    for (const auto& s : {a, b, later}) {
        EXPECT_DOUBLE_EQ(alpha(s, "moon"), 0);
        EXPECT_DOUBLE_EQ(alpha(s, "sun"), 1);
    }
    // Three switches follow but two presses were made: the sound belongs to the press, not to the
    // switches that follow.
    EXPECT_EQ(played(), (std::vector<std::string>{"FX_SWITCH_DAY_NIGHT", "FX_SWITCH_DAY_NIGHT"}));
}

// --- signposts -----------------------------------------------------------------------------

constexpr const char* kTable = R"JSON({"signposts": {
  "zhishipaiMenKou": {"top": "org.example.up", "topName": "Up", "bottom": "org.example.down_2", "bottomName": "Down"},
  "bingjilingPang": {"top": "org.example.up", "topName": "Up", "bottom": 7, "bottomName": "Down"},
  "youxishiPang": {"top": "x&y=1.z", "topName": "Bad", "bottom": "single", "bottomName": "One"}
}})JSON";

class Signposts : public Scenery {
protected:
    // The table is replaced before start, so that no signpost can read the shipped file first.
    void SetUp() override {
        SignpostTable::useTextForTests(std::string(kTable));
        start();
    }
    // The scene goes first, while the objects it may call still exist, and the replaced singletons
    // are reset after it. The scripted extensions are taken out of use before the fixture lets go
    // of them.
    void TearDown() override {
        Scenery::TearDown();
        app::huawei::Huawei::resetForTests();
        platform::native::useUnavailableExtensions();
        extensions.reset();
        platform::system::setOsOverride("");
        SignpostTable::resetForTests();
    }
    std::shared_ptr<LuBiao> signpost(const std::string& name) {
        auto s = show<LuBiao>("shiwai.LuBiao", 600);
        EXPECT_TRUE(s);
        s->setY(500);
        s->setName(name);
        hs->frames(1);
        return s;
    }
    // Call this before the first tap. The system and the scripted extensions must be in place
    // before Huawei is reset, so that the instance made next finds them. The returned context
    // records the calls made through it.
    std::shared_ptr<platform::native::ScriptedContext> android() {
        platform::system::setOsOverride("Android 13");
        extensions = platform::native::useScriptedExtensions();
        app::huawei::Huawei::resetForTests();  // made again on Android
        return extensions->context(app::huawei::Huawei::EXTENSION_ID);
    }
    std::shared_ptr<platform::native::ScriptedExtensions> extensions;
    static std::vector<nlohmann::json> addresses(const std::string& id) {
        return {nlohmann::json::array({"market://details?id=" + id})};
    }
};

TEST_F(Signposts, TheUpperBoardTheLowerBoardAndTheLineBetween) {
    auto store = android();
    auto s = signpost("zhishipaiMenKou");
    struct Case {
        double y;  // the tap in the signpost's space
        const char* line;
        const char* id;
    };
    const Case cases[] = {
        {-120, "[LOG]指示牌门口Up", "org.example.up"},
        {110, "[LOG]指示牌门口Down", "org.example.down_2"},
        {0, "[LOG]指示牌门口Down", "org.example.down_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        // A new LogLines per row, together with clearCalls at the end, keeps an earlier row's line
        // and call out of the counts.
        testsupport::LogLines log;
        const Point p = s->localToGlobal({0, c.y});
        hs->tap(kMouse, p.x, p.y);
        EXPECT_EQ(log.count(c.line), 1);
        EXPECT_EQ(store->callsOf("gotoMarket"), addresses(c.id));
        store->clearCalls();
    }
}

// The row of bingjilingPang is refused as a whole because its bottom is the number 7, so even its
// well-formed upper board opens nothing. The fields of youxishiPang are strings and its row is
// kept; its ids fail at the tap, since "x&y=1.z" has characters outside the set and "single" has
// no dot.
TEST_F(Signposts, MalformedRowsAndIdsOpenNoPageButStillWriteTheLine) {
    auto store = android();
    auto ice = signpost("bingjilingPang");
    auto game = signpost("youxishiPang");
    // The helper puts all three signposts at x 600, so two are moved away; otherwise they would
    // cover one another and a tap could reach the wrong one.
    game->setX(1300);
    auto stranger = signpost("somewhereElse");
    stranger->setX(200);
    testsupport::LogLines log;
    const Point up = ice->localToGlobal({0, -120});
    hs->tap(kMouse, up.x, up.y);
    EXPECT_EQ(log.count("[LOG]冰淇淋旁门牌"), 1) << "a malformed row: the name alone";
    for (double y : {-120.0, 110.0}) {
        const Point p = game->localToGlobal({0, y});
        hs->tap(kMouse, p.x, p.y);
    }
    EXPECT_EQ(log.count("[LOG]游戏室旁门牌Bad"), 1);
    EXPECT_EQ(log.count("[LOG]游戏室旁门牌One"), 1);
    EXPECT_EQ(log.count("not an application id"), 2);
    const Point p = stranger->localToGlobal({0, -120});
    hs->tap(kMouse, p.x, p.y);
    EXPECT_EQ(log.count("[LOG]"), 3) << "a signpost without a key does nothing";
    EXPECT_TRUE(store->callsOf("gotoMarket").empty());
}

TEST_F(Signposts, TheSettingsFileIsReadDefensively) {
    testsupport::LogLines log;
    // Empty, cut short, a list at the top, a number in place of the rows, and no "signposts" at
    // all: five texts, each giving one log line and a table without the row.
    for (const char* text : {"", "{", "[]", R"({"signposts": 3})", R"({"other": {}})"}) {
        const auto table = SignpostTable::parse(text);
        EXPECT_FALSE(table.row("zhishipaiMenKou")) << text;
    }
    EXPECT_EQ(log.count("malformed signposts file"), 5);
    const auto table = SignpostTable::parse(kTable);
    ASSERT_TRUE(table.row("zhishipaiMenKou"));
    EXPECT_EQ(table.row("zhishipaiMenKou")->bottomName, "Down");
    EXPECT_FALSE(table.row("bingjilingPang")) << "a field that is not a string";
    EXPECT_EQ(log.count("malformed row \"bingjilingPang\""), 1);
    SignpostTable::useTextForTests(std::nullopt);
    const auto* shipped = SignpostTable::instance().row("youxishiPang");
    ASSERT_TRUE(shipped) << "the assets' file has every signpost";
    EXPECT_TRUE(SignpostTable::isApplicationId(shipped->top));
    EXPECT_TRUE(SignpostTable::isApplicationId(shipped->bottom));
}

TEST_F(Signposts, ApplicationIds) {
    for (const char* id : {"a.b", "org.example.app_2", "A1.B_2.c3"}) EXPECT_TRUE(SignpostTable::isApplicationId(id)) << id;
    for (const char* id : {"", "single", "a.", ".a", "a..b", "a.b/c", "a.b&x=1", "a.b c", "a.b\n", "é.b", "a.b#"}) {
        EXPECT_FALSE(SignpostTable::isApplicationId(id)) << id;
    }
}

TEST_F(Signposts, OffAndroidThePageStaysShutAndTheLineIsWritten) {
    auto ext = platform::native::useScriptedExtensions();
    auto s = signpost("zhishipaiMenKou");
    testsupport::LogLines log;
    const Point p = s->localToGlobal({0, -120});
    hs->tap(kMouse, p.x, p.y);
    EXPECT_EQ(log.count("[LOG]指示牌门口Up"), 1);
    // Scripted extensions are installed here but the system is left alone, so zero creations means
    // that the extension was not even asked for, rather than that it was unavailable.
    EXPECT_EQ(ext->creations(app::huawei::Huawei::EXTENSION_ID), 0);
}

}  // namespace
}  // namespace shiwai
