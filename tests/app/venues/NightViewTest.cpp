// Each venue by day and at night with one lamp lit, as the game scene shows them: the scene
// and its overlay at the same x, the lamp in the middle of a 1920 x 1080 window. At night the
// lit lamp's hole shows the scene as by day; away from the holes the scene is veiled at 30 %.
// With PLAYPARK_RENDER_DIR set the screenshots are kept there (<venue>-day.png, -night.png).
#include <cstdlib>

#include "app/ui/base/DarkLayer.h"
#include "app/ui/base/Store.h"
#include "app/ui/stores/VenueLamp.h"
#include "app/venues/VenueKit.h"
#include "platform/display/BitmapData.h"
#include "platform/library/Domain.h"

namespace venues {
namespace {

using app::ui::base::DarkLayer;
using app::ui::base::Store;

class NightViews : public VenueTest {
protected:
    std::shared_ptr<platform::BitmapData> shot(const std::string& name) {
        const char* dir = std::getenv("PLAYPARK_RENDER_DIR");
        const std::string path = std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name + ".png";
        hs->frames(1);
        std::string error;
        EXPECT_TRUE(hs->screenshot(path, &error)) << error;
        auto loaded = platform::BitmapData::fromPng(path);
        EXPECT_TRUE(loaded) << loaded.error();
        return loaded ? *loaded : nullptr;
    }
};

int brightness(uint32_t argb) { return static_cast<int>(((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF)); }

TEST_F(NightViews, ALitLampsHoleShowsTheSceneAsByDayAndTheRestIsVeiled) {
    start();
    struct Row {
        const char* scene;
        const char* dark;
        const char* lampPath;
        Point away;  // a window point far from every open hole
    };
    const Row rows[] = {
        {"CanTingStore", "CanTingDark", "lamp1", {960, 1000}},
        {"GuiWuStore", "GuiWuDark", "lamp2", {1700, 1000}},
        {"JiNianPinStore", "JiNianPinDark", "lamp3", {960, 1000}},
        {"MaXiTuanStore", "MaXiTuanDark", "lamp2", {200, 1000}},
        {"YouLeShiStore", "YouLeShiDark", "lamp4", {1500, 1000}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        auto scene = show<Store>(r.scene);
        ASSERT_TRUE(scene);
        auto lamp = scene->getChildByName(r.lampPath);
        ASSERT_TRUE(lamp);
        const double x = 960 - lamp->x();
        scene->setX(x);
        scene->update();
        auto dark = show<DarkLayer>(r.dark, x);
        ASSERT_TRUE(dark);
        dark->update();
        auto* hole = dark->hole(r.lampPath).get();
        ASSERT_TRUE(hole);
        if (auto* venueLamp = dynamic_cast<app::ui::stores::VenueLamp*>(lamp.get())) {
            venueLamp->gotoAndStop(venueLamp->spec().litFrame);  // lit, by day and at night
        }
        auto day = shot(std::string(r.scene) + "-day");
        ASSERT_TRUE(day);
        hole->setVisible(true);  // what the game scene does on the lamp's "Lamp" event
        toggleDayNight();
        auto night = shot(std::string(r.scene) + "-night");
        ASSERT_TRUE(night);
        const Point lit = hole->localToGlobal({0, 0});
        const Point below{lit.x, lit.y + 60};
        EXPECT_NEAR(brightness(night->getPixel32(static_cast<int>(below.x), static_cast<int>(below.y))),
                    brightness(day->getPixel32(static_cast<int>(below.x), static_cast<int>(below.y))), 12)
            << "inside the hole";
        const int awayDay = brightness(day->getPixel32(static_cast<int>(r.away.x), static_cast<int>(r.away.y)));
        const int awayNight = brightness(night->getPixel32(static_cast<int>(r.away.x), static_cast<int>(r.away.y)));
        EXPECT_NEAR(awayNight, awayDay * 0.7, 12) << "under the veil";
        toggleDayNight();
        scene->removeFromParent();
        dark->removeFromParent();
    }
}

}  // namespace
}  // namespace venues
