// The venue lamps: every placement of the five venues sends its own instance name and its lit
// state after a tap, with its sounds in order; taps are judged by the finger that pressed and
// the distance from the press, and only after a press on the lamp since that finger's last
// release.
#include <cmath>

#include "app/ui/stores/VenueLamp.h"
#include "app/venues/VenueKit.h"
#include "platform/library/ClassRegistry.h"

namespace venues {
namespace {

using app::ui::stores::VenueLamp;

// One lamp of a scene and what its first tap should do. The last step of `path` doubles as the
// name expected in the event, and the negation of `firstTapLit` is the state the lamp must start
// in.
struct Placement {
    const char* scene;
    const char* path;  // instance path from the scene
    const char* key;   // the lamp's class key
    bool firstTapLit;  // `visible` of the first tap
    const char* extra; // the extra sound, or null
    bool extraBeforeEvent;
};

// Row 0 is also the lamp that the tap tests below press, and they rely on it starting at frame 1
// and having a child named "lamp", so new rows belong after it.
const Placement kPlacements[] = {
    {"CanTingStore", "lamp1", "ui.canting.Lamp1", true, nullptr, false},
    {"CanTingStore", "lamp2", "ui.canting.Lamp1", true, nullptr, false},
    {"GuiWuStore", "lamp1", "ui.guiwu.Lamp5", true, "FX_NGD_1", false},
    {"GuiWuStore", "lamp2", "ui.guiwu.Lamp4", true, "FX_NGD_2", false},
    {"GuiWuStore", "lamp3", "ui.guiwu.Lamp3", true, "FX_NGD_2", false},
    {"GuiWuStore", "lamp4", "ui.guiwu.Lamp6", true, "FX_NGD_3", false},
    {"GuiWuStore", "lamp5", "ui.guiwu.Lamp6", true, "FX_NGD_3", false},
    {"GuiWuStore", "lamp6", "ui.guiwu.Lamp1", false, nullptr, false},
    {"GuiWuStore", "lamp7", "ui.guiwu.Lamp1", false, nullptr, false},
    {"GuiWuStore", "lamp8", "ui.guiwu.Lamp1", false, nullptr, false},
    {"GuiWuStore", "lamp9", "ui.guiwu.Lamp2", false, nullptr, false},
    {"GuiWuStore", "lamp10", "ui.guiwu.Lamp2", false, nullptr, false},
    {"GuiWuStore", "lamp11", "ui.guiwu.Lamp7", false, "FX_SHU_GUAI", true},
    {"JiNianPinStore", "lamp1", "ui.jinianpindian.Lamp1", true, nullptr, false},
    {"JiNianPinStore", "lamp2", "ui.jinianpindian.Lamp1", true, nullptr, false},
    {"JiNianPinStore", "lamp3", "ui.jinianpindian.Lamp1", true, nullptr, false},
    {"JiNianPinStore", "lamp4", "ui.jinianpindian.Lamp1", true, nullptr, false},
    {"JiNianPinStore", "lamp5", "ui.jinianpindian.Lamp1", true, nullptr, false},
    {"MaXiTuanStore", "lamp1", "ui.maxituan.Lamp1", true, nullptr, false},
    {"MaXiTuanStore", "lamp2", "ui.maxituan.Lamp1", true, nullptr, false},
    {"MaXiTuanStore", "lamp3", "ui.maxituan.Lamp1", true, nullptr, false},
    {"YouLeShiStore", "tiaoWuTan.lamp1", "ui.youleshi.Lamp1", true, nullptr, false},
    {"YouLeShiStore", "chouJiangJi.lamp2", "ui.youleshi.Lamp2", true, nullptr, false},
    {"YouLeShiStore", "chouJiangJi.lamp3", "ui.youleshi.Lamp2", true, nullptr, false},
    {"YouLeShiStore", "lamp4", "ui.youleshi.Lamp3", true, nullptr, false},
};

// Walks down one name per turn. For "tiaoWuTan.lamp1" the dot is at 9, so the first turn looks up
// "tiaoWuTan" and leaves "lamp1"; the second finds no dot, takes the whole rest and leaves an
// empty path, which ends the loop. A missing child, a step through something that is no container,
// or a last object of another class gives null.
std::shared_ptr<VenueLamp> lampAt(const std::shared_ptr<platform::DisplayObject>& scene, std::string_view path) {
    std::shared_ptr<platform::DisplayObject> at = scene;
    while (at && !path.empty()) {
        const size_t dot = path.find('.');
        auto* c = dynamic_cast<platform::DisplayObjectContainer*>(at.get());
        at = c ? c->getChildByName(std::string(path.substr(0, dot))) : nullptr;
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return std::dynamic_pointer_cast<VenueLamp>(at);
}

class Lamps : public VenueTest {
protected:
    // The scene with the lamp at the window's centre, and a point where a press reaches it.
    std::shared_ptr<VenueLamp> showLamp(const Placement& p, Point& at) {
        scene = show(p.scene);
        if (!scene) return nullptr;
        auto lamp = lampAt(scene, p.path);
        if (!lamp) return nullptr;
        // Sets x outright, which centres the lamp because the scene was just shown at x 0: a lamp
        // at 2500 gives -1540, and 2500 - 1540 = 960, the middle of a 1920 window.
        scene->setX(960 - lamp->localToGlobal({0, 0}).x);
        hs->frames(1);
        // `at` is written only on success, so a caller must check the returned lamp before using
        // the point.
        if (auto pt = pressPointOf(lamp)) at = *pt;
        else return nullptr;
        return lamp;
    }
    std::shared_ptr<platform::DisplayObject> scene;
};

TEST_F(Lamps, EveryPlacementSendsItsNameAndLitStateWithItsSoundsInOrder) {
    start();
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(std::string(p.scene) + " " + p.path);
        Point at;
        auto lamp = showLamp(p, at);
        ASSERT_TRUE(lamp) << "the lamp is there, of its class, and a press can reach it";
        EXPECT_EQ(platform::classes::keyOf(*lamp), p.key);
        EXPECT_EQ(lamp->className(), p.key);
        EXPECT_EQ(lamp->currentFrame(), 1);
        EXPECT_EQ(lamp->isLit(), !p.firstTapLit) << "each lamp starts as its light hole does";

        for (int tap = 0; tap < 2; ++tap) {
            // The three records are emptied before each tap so that index 0 and the counts below
            // belong to this tap alone.
            recorder->clear();
            lamps.clear();
            soundsAtLamp.clear();
            hs->tap(testsupport::HeadlessStage::kMouse, at.x, at.y);
            ASSERT_EQ(lamps.size(), 1u) << "tap " << tap;
            const bool lit = tap == 0 ? p.firstTapLit : !p.firstTapLit;
            // With no dot rfind gives npos, and npos + 1 wraps to 0, so "lamp4" stays whole while
            // "chouJiangJi.lamp2" yields "lamp2".
            EXPECT_EQ(lamps[0].str, std::string(p.path).substr(std::string(p.path).rfind('.') + 1));
            EXPECT_EQ(lamps[0].visible, lit) << "tap " << tap;
            // The frame follows the taps, not the light: a lamp that starts lit is at frame 1 too,
            // and its first tap puts it out at frame 2.
            EXPECT_EQ(lamp->currentFrame(), tap == 0 ? 2 : 1);
            std::vector<std::string> sounds{"FX_LAMP"};
            if (p.extra) sounds.push_back(p.extra);
            EXPECT_EQ(played(), sounds) << "tap " << tap;
            // soundsAtLamp holds how many sounds had played when the event arrived: 2 for the
            // haunted house's lamp11, whose extra sound comes first, 1 for its lamp1, whose extra
            // sound follows.
            EXPECT_EQ(soundsAtLamp[0], p.extra && p.extraBeforeEvent ? 2u : 1u)
                << "the extra sound goes " << (p.extraBeforeEvent ? "before" : "after") << " the event";
        }
        scene->removeFromParent();
    }
}

class LampTaps : public Lamps {
protected:
    // A fatal failure here keeps the test body from running, so the tests use `lamp` without
    // checking it.
    void SetUp() override {
        start(1920, 1080, true);
        lamp = showLamp(kPlacements[0], at);
        ASSERT_TRUE(lamp);
        at = lamp->localToGlobal({0, 0});  // the bulb, inside the shade's tap area
        recorder->clear();
    }
    std::shared_ptr<VenueLamp> lamp;
    Point at;
};

TEST_F(LampTaps, AReleaseLessThanThirtyPixelsFromThePressIsATap) {
    struct Row {
        double dx, dy;
        bool tap;
    };
    // The limit is on straight-line distance and excludes 30 itself: (18, 24) is exactly 30 away
    // and is no tap, while (17.9, 23.9) is about 29.86 away and is one.
    const Row rows[] = {{29.9, 0, true}, {30, 0, false}, {0, -29.9, true}, {18, 24, false}, {17.9, 23.9, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.dx) + ", " + std::to_string(r.dy));
        lamps.clear();
        // The lamp keeps its frame from row to row, so each row compares with the frame it found;
        // 3 - before swaps 1 and 2.
        const int before = lamp->currentFrame();
        hs->press(1, at.x, at.y);
        hs->move(1, at.x + r.dx, at.y + r.dy);
        hs->release(1, at.x + r.dx, at.y + r.dy);
        EXPECT_EQ(lamps.size(), r.tap ? 1u : 0u);
        EXPECT_EQ(lamp->currentFrame(), r.tap ? 3 - before : before);
    }
}

TEST_F(LampTaps, AReleaseOfAnotherFingerIsNoTap) {
    hs->press(1, at.x, at.y);
    hs->press(2, at.x + 5, at.y);
    hs->release(1, at.x, at.y);
    EXPECT_TRUE(lamps.empty()) << "finger 2 pressed last";
    hs->release(2, at.x + 5, at.y);
    EXPECT_EQ(lamps.size(), 1u) << "finger 2's own release";
    hs->press(3, at.x, at.y);
    hs->release(4, at.x, at.y);
    EXPECT_EQ(lamps.size(), 1u) << "a finger that never pressed";
    EXPECT_EQ(lamp->currentFrame(), 2);
}

TEST_F(LampTaps, ATapCountsOnlyAfterAPressOnTheLampSinceThatFingersLastRelease) {
    // Pressed on the lamp, lifted away from it: the lamp forgets that press.
    hs->press(1, at.x, at.y);
    hs->move(1, at.x + 400, at.y);
    hs->release(1, at.x + 400, at.y);
    // The same finger pressed elsewhere and lifted over the lamp, near the first press.
    hs->press(1, at.x + 10, at.y + 300);
    // This release is only 10 pixels from the first press, well inside the limit, so distance
    // alone would accept it; it is refused only if the first press was forgotten.
    hs->move(1, at.x + 10, at.y);
    hs->release(1, at.x + 10, at.y);
    EXPECT_TRUE(lamps.empty());
    EXPECT_EQ(lamp->currentFrame(), 1);
    hs->tap(1, at.x, at.y);
    EXPECT_EQ(lamps.size(), 1u) << "a press on it and a release over it";
}

TEST_F(LampTaps, OnlyTheTapAreaReactsWhereTheLampHasOne) {
    ASSERT_TRUE(lamp->getChildByName("lamp"));
    // The restaurant lamp's cord hangs far above its shade.
    const Point cord = lamp->localToGlobal({0, -250});
    hs->tap(1, cord.x, cord.y);
    EXPECT_TRUE(lamps.empty());
    EXPECT_FALSE(lamp->getChildByName("lamp")->mouseEnabled());
}

}  // namespace
}  // namespace venues
