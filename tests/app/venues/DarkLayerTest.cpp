// The night overlays: set up once on their first arrival, holes hidden (the haunted house's
// six lit ones open), the veil over the window by night only, spanning a venue, placed
// again only when a scroll takes the window off it, measured again after a resize; a visible hole erases the veil in
// proportion to its opacity.
#include <cmath>
#include <cstdlib>

#include "app/ui/YouLeChangDark.h"
#include "app/ui/base/DarkLayer.h"
#include "app/ui/stores/VenueDarks.h"
#include "app/venues/VenueKit.h"
#include "platform/display/BitmapData.h"
#include "platform/library/Domain.h"

namespace venues {
namespace {

using app::ui::base::DarkLayer;

std::vector<std::string> visibleHoles(const DarkLayer& d) {
    std::vector<std::string> out;
    for (const auto& h : d.holes()) {
        if (h->visible()) out.push_back(h->name());
    }
    return out;
}

class Overlays : public VenueTest {
protected:
    void SetUp() override { start(); }
};

TEST_F(Overlays, EachVenueOverlayHasOneHolePerLampAndStartsAsItsLampsDo) {
    struct Row {
        const char* symbol;
        int holes;
        std::vector<std::string> openAtStart;
    };
    const Row rows[] = {
        {"CanTingDark", 2, {}},
        {"GuiWuDark", 11, {"lamp6", "lamp7", "lamp8", "lamp9", "lamp10", "lamp11"}},
        {"JiNianPinDark", 5, {}},
        {"MaXiTuanDark", 3, {}},
        {"YouLeShiDark", 4, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.symbol);
        auto dark = show<DarkLayer>(r.symbol);
        ASSERT_TRUE(dark) << "a DarkLayer";
        ASSERT_TRUE(dark->isSetUp());
        ASSERT_EQ(dark->holes().size(), static_cast<size_t>(r.holes));
        for (int i = 1; i <= r.holes; ++i) {
            auto h = dark->hole("lamp" + std::to_string(i));
            ASSERT_TRUE(h) << "lamp" << i;
            EXPECT_EQ(h->blendMode(), platform::BlendMode::Erase);
        }
        EXPECT_EQ(visibleHoles(*dark), r.openAtStart);
        EXPECT_EQ(dark->blendMode(), platform::BlendMode::Layer);
        EXPECT_EQ(dark->getChildAt(0), dark->veil()) << "the veil lies under the holes";
        EXPECT_FALSE(dark->visible()) << "hidden by day";
    }
}

TEST_F(Overlays, HolesKeepTheirStateByDayByNightAndAcrossVisits) {
    auto dark = show<DarkLayer>("GuiWuDark");
    ASSERT_TRUE(dark);
    dark->hole("lamp1")->setVisible(true);   // lit by day
    dark->hole("lamp7")->setVisible(false);  // put out by day
    EXPECT_FALSE(dark->visible());
    toggleDayNight();
    EXPECT_TRUE(dark->visible()) << "night";
    EXPECT_EQ(visibleHoles(*dark), (std::vector<std::string>{"lamp1", "lamp6", "lamp8", "lamp9", "lamp10", "lamp11"}));
    // Leaving the venue and coming back: the overlay leaves the stage and returns.
    dark->removeFromParent();
    toggleDayNight();
    toggleDayNight();
    root->addChild(dark);
    EXPECT_TRUE(dark->visible());
    EXPECT_EQ(visibleHoles(*dark), (std::vector<std::string>{"lamp1", "lamp6", "lamp8", "lamp9", "lamp10", "lamp11"}))
        << "set up only once";
    EXPECT_EQ(dark->numChildren(), 12) << "one veil";
    toggleDayNight();
    EXPECT_FALSE(dark->visible());
}

TEST_F(Overlays, TheParkOverlayKeepsItsSetUpVisibilityAndStillSwitchesItsHoles) {
    auto dark = show<DarkLayer>("YouLeChangDark");
    ASSERT_TRUE(dynamic_cast<app::ui::YouLeChangDark*>(dark.get()));
    EXPECT_FALSE(dark->visible());
    toggleDayNight();
    EXPECT_FALSE(dark->visible()) << "the park shows the night through its own pictures";
    dark->hole("lamp3")->setVisible(true);
    EXPECT_EQ(visibleHoles(*dark), std::vector<std::string>{"lamp3"});
}

TEST_F(Overlays, MadeAtNightTheOverlayShowsAtOnce) {
    toggleDayNight();
    auto dark = show<DarkLayer>("CanTingDark");
    EXPECT_TRUE(dark->visible());
}

// The veil in the overlay's space: its left edge and width.
struct Span {
    double left, width;
};
Span veilSpan(const DarkLayer& d) {
    const Rect b = d.veil()->getBounds(&d);
    return {b.x, b.width};
}

// Windows of veil on either side of the window when it is centred.
constexpr double kSide = (DarkLayer::VEIL_WINDOWS - 1) / 2;

TEST_F(Overlays, AfterAScrollUpdateKeepsTheVeilOverTheWindowWhileTheHolesStay) {
    ASSERT_GE(kSide, 4) << "the veil spans a venue, so that a scroll through it never moves the veil";
    auto dark = show<DarkLayer>("GuiWuDark", -100);
    ASSERT_TRUE(dark);
    const auto& veil = dark->veil();
    // The window (100 to 2020 in the overlay) in its middle.
    EXPECT_DOUBLE_EQ(veil->x(), 100 - kSide * 1920);
    const Rect first = veil->getBounds(dark.get());
    EXPECT_DOUBLE_EQ(first.width, DarkLayer::VEIL_WINDOWS * 1920);
    EXPECT_DOUBLE_EQ(first.height, 1080);
    const Point hole7 = dark->hole("lamp7")->localToGlobal({0, 0});

    // A scroll that leaves the window under the veil leaves the veil alone: nothing in the
    // overlay changes, so its picture is only moved.
    for (double x : {-1900.0, 100.0, kSide * 1920 - 100, -100 - kSide * 1920}) {
        dark->setX(x);
        dark->update();
        EXPECT_DOUBLE_EQ(veil->x(), 100 - kSide * 1920) << "the window is still covered at " << x;
    }

    // One past its edge brings the window back to its middle.
    const double past = -100 - (kSide + 1) * 1920;
    dark->setX(past);
    dark->update();
    EXPECT_DOUBLE_EQ(veil->x(), -past - kSide * 1920);
    EXPECT_DOUBLE_EQ(veil->localToGlobal({kSide * 1920, 0}).x, 0) << "over the window again, in the middle";
    const Point moved = dark->hole("lamp7")->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(moved.x, hole7.x + past + 100) << "the holes move with the scene";
    EXPECT_DOUBLE_EQ(moved.y, hole7.y);
}

TEST_F(Overlays, TheVeilFollowsAResizeOfTheWindow) {
    auto shown = show<DarkLayer>("CanTingDark", -300);
    auto away = show<DarkLayer>("MaXiTuanDark");
    away->removeFromParent();
    resize(2400, 1080);
    EXPECT_DOUBLE_EQ(veilSpan(*shown).width, DarkLayer::VEIL_WINDOWS * 2400);
    EXPECT_DOUBLE_EQ(shown->veil()->x(), 300 - kSide * 2400);
    root->addChild(away);
    away->setX(-700);
    away->update();
    EXPECT_DOUBLE_EQ(veilSpan(*away).width, DarkLayer::VEIL_WINDOWS * 2400) << "measured again at its next update";
    EXPECT_DOUBLE_EQ(away->veil()->x(), 700 - kSide * 2400);
    resize(1440, 1080);
    EXPECT_DOUBLE_EQ(veilSpan(*shown).width, DarkLayer::VEIL_WINDOWS * 1440);
    EXPECT_DOUBLE_EQ(shown->veil()->x(), 300 - kSide * 1440);
}

// The stage's pixel at a point, as 0xRRGGBB.
uint32_t pixelAt(const platform::BitmapData& shot, const Point& p) {
    return shot.getPixel32(static_cast<int>(p.x), static_cast<int>(p.y)) & 0xFFFFFF;
}
int channel(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

std::shared_ptr<platform::BitmapData> screenshot(testsupport::HeadlessStage& hs, const std::string& name) {
    const char* dir = std::getenv("PLAYPARK_RENDER_DIR");
    const std::string path = std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name + ".png";
    std::string error;
    if (!hs.screenshot(path, &error)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    auto loaded = platform::BitmapData::fromPng(path);
    if (!loaded) {
        ADD_FAILURE() << loaded.error();
        return nullptr;
    }
    return *loaded;
}

TEST_F(Overlays, AHoleErasesTheVeilInProportionToItsOpacity) {
    auto white = platform::make<platform::Sprite>();
    white->graphics().beginFill(0xFFFFFF);
    white->graphics().drawRect(0, 0, 1920, 1080);
    white->graphics().endFill();
    root->addChild(white);
    // An overlay with two solid round holes, one opaque and one at half opacity.
    auto dark = platform::library::create<DarkLayer>("ui.base.DarkLayer");
    ASSERT_TRUE(dark);
    for (auto [name, x, alpha] : {std::tuple{"lamp1", 500.0, 1.0}, std::tuple{"lamp2", 1200.0, 0.5}}) {
        auto h = platform::make<platform::Sprite>();
        h->setName(name);
        h->graphics().beginFill(0xFFFFFF);
        h->graphics().drawCircle(0, 0, 150);
        h->graphics().endFill();
        h->setPosition(x, 500);
        h->setAlpha(alpha);
        dark->addChild(h);
    }
    root->addChild(dark);
    dark->hole("lamp1")->setVisible(true);
    dark->hole("lamp2")->setVisible(true);
    toggleDayNight();
    hs->frames(1);
    auto shot = screenshot(*hs, "holes-alpha");
    ASSERT_TRUE(shot);
    struct Row {
        Point at;
        int expected;  // each channel of white under the veil: 255 x (1 - 0.3 x (1 - hole alpha))
        const char* what;
    };
    const Row rows[] = {{{500, 500}, 255, "opaque hole"},
                        {{1200, 500}, 217, "half-opaque hole"},
                        {{850, 500}, 178, "veil between the holes"},
                        {{500, 900}, 178, "veil below a hole"}};
    for (const Row& r : rows) {
        const uint32_t px = pixelAt(*shot, r.at);
        for (int shift : {0, 8, 16}) EXPECT_NEAR(channel(px, shift), r.expected, 3) << r.what;
    }
    // By day the overlay is hidden: white everywhere.
    toggleDayNight();
    hs->frames(1);
    auto day = screenshot(*hs, "holes-day");
    ASSERT_TRUE(day);
    EXPECT_EQ(pixelAt(*day, {850, 500}), 0xFFFFFFu);
}

}  // namespace
}  // namespace venues
