/*
 * Plays the drawer through its window: points are computed from current bounds or drawer
 * coordinates, so presses land wherever the row stands at that moment. A test calls startDrawer
 * first, which builds the scene and waits for the layout the row queries rely on, then open or
 * keepOnly, and expectRowAt once the glides have ended.
 */
#include "app/drawer/DrawerKit.h"

#include <algorithm>

#include "platform/audio/Mixer.h"

namespace drawertest {

void DrawerTest::SetUp() {
    log_ = std::make_unique<testsupport::LogLines>();
}

void DrawerTest::TearDown() {
    log_.reset();
    SceneTest::TearDown();
}

void DrawerTest::startDrawer(int w, int h, bool touch) {
    touch_ = touch;
    start(w, h, touch, false, true);
    recorder = std::make_shared<platform::audio::SoundRecorder>();
    platform::audio::Mixer::instance().setRecorder(recorder);
    hs->frames(2);  // the row is laid out on the frame after the drawer reaches the stage
}

std::vector<std::shared_ptr<platform::DisplayObject>> DrawerTest::row() {
    std::vector<std::shared_ptr<platform::DisplayObject>> out;
    for (const auto& s : panel().persons()) out.push_back(s.view);
    return out;
}

std::vector<int> DrawerTest::rowSkins() {
    std::vector<int> out;
    // Drops the six letters of "person" and parses the rest; a name without a number there makes
    // stoi throw.
    for (const auto& s : panel().persons()) out.push_back(std::stoi(s.view->name().substr(6)));
    return out;
}

Point DrawerTest::onWindow(double drawerX, double drawerY) { return panel().localToGlobal({drawerX, drawerY}); }

Point DrawerTest::onPerson(size_t i) {
    const auto& v = slotView(i);
    const auto b = v->getBounds(&hs->stage());
    return {b.x + b.width / 2, b.bottom() - 60};
}

Point DrawerTest::between(size_t i) {
    const auto a = slotView(i)->getBounds(&hs->stage());
    const auto b = slotView(i + 1)->getBounds(&hs->stage());
    const Point p{(a.right() + b.x) / 2, onWindow(0, -40).y};
    EXPECT_LT(a.right(), b.x) << "characters " << i << " and " << i + 1 << " leave no gap";
    return p;
}

void DrawerTest::open() {
    // A failed ASSERT returns from this helper only, so the calling test goes on.
    ASSERT_FALSE(panel().isOpen());
    pressButton();
    hs->advance(500);
    ASSERT_TRUE(panel().isOpen());
}

void DrawerTest::close() {
    ASSERT_TRUE(panel().isOpen());
    pressButton();
    hs->advance(600);
    ASSERT_FALSE(panel().isOpen());
}

void DrawerTest::keepOnly(const std::vector<int>& skins) {
    // initWithInfo takes the characters to leave out, so this list is the roster minus `skins`; a
    // skin number that matches nobody goes unnoticed.
    std::vector<std::shared_ptr<app::ui::base::InteractiveObj>> exclude;
    for (const auto& p : panel().personRefs()) {
        const int n = std::stoi(p->name().substr(6));
        if (std::find(skins.begin(), skins.end(), n) == skins.end()) exclude.push_back(p);
    }
    panel().initWithInfo(std::nullopt, exclude);
    hs->frames(1);
}

void DrawerTest::expectRowAt(const std::vector<double>& xs) {
    ASSERT_EQ(panel().persons().size(), xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        // Position and rest must both match, so a row still gliding towards the right places
        // fails.
        EXPECT_NEAR(slotX(i), xs[i], 1e-6) << "slot " << i;
        EXPECT_NEAR(targetX(i), xs[i], 1e-6) << "slot " << i << "'s rest";
    }
}

}  // namespace drawertest
