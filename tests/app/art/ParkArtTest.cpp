// The outdoor park's art (assets/library/park.json), loaded with the other start-up
// libraries through the library loader: every part the park's classes look up by name is
// there with its class, frames and coordinates; the pictures cover the tile area; the
// markers give ground lines that hold characters above the drawer; the entrances' doorways
// and the stalls' spots stand on the ground; the night overlay's holes sit on the lamps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/ui/YouLeChang.h"
#include "platform/display/BitmapData.h"
#include "platform/library/Domain.h"
#include "platform/library/LibraryTestUtil.h"
#include "platform/library/MovieClip.h"

namespace {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::MovieClip;
using platform::Point;
using platform::Rect;
using platform::library::Domain;

using app::GameApp;
using app::ui::YouLeChang;
// The width the game scene scrolls over.
constexpr double kParkWidth = GameApp::PARK_WIDTH;
static_assert(YouLeChang::PARK_WIDTH == GameApp::PARK_WIDTH);
// The tiles take the pictures from x 0 to here.
constexpr double kPictureRight = YouLeChang::PARK_WIDTH + YouLeChang::TILE_OVERLAP;
constexpr double kStageHeight = GameApp::DESIGN_HEIGHT;
// The open drawer covers the stage below this.
constexpr double kDrawerTop = GameApp::DESIGN_HEIGHT - GameApp::PANEL_RAISE;
// The floor's scroll rectangle ends here.
constexpr double kScrollRight = YouLeChang::SCROLL_WIDTH;

class ParkArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        domain_ = new Domain();
        errors_ = domain_->loadFiles(platform::library::libraryFilesIn(PLAYPARK_SOURCE_DIR "/assets/library"));
        if (errors_.empty()) park_ = new std::shared_ptr<MovieClip>(clip("YouLeChang"));
    }
    static void TearDownTestSuite() {
        delete park_;
        park_ = nullptr;
        delete domain_;
        domain_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(errors_.empty()) << platform::library::describe(errors_);
        ASSERT_TRUE(park_ && *park_);
    }

    // A clip of the art alone: no classes, no scripts.
    static std::shared_ptr<MovieClip> clip(const std::string& name) {
        return std::dynamic_pointer_cast<MovieClip>(domain_->create(name, true));
    }
    static MovieClip& park() { return **park_; }

    // The object at a dotted path of instance names below `from`, or nullptr.
    static std::shared_ptr<DisplayObject> at(const DisplayObjectContainer& from, const std::string& path) {
        std::shared_ptr<DisplayObject> cur;
        const DisplayObjectContainer* c = &from;
        std::stringstream ss(path);
        std::string part;
        while (std::getline(ss, part, '.')) {
            if (!c) return nullptr;
            cur = c->getChildByName(part);
            if (!cur) return nullptr;
            c = dynamic_cast<const DisplayObjectContainer*>(cur.get());
        }
        return cur;
    }
    static std::shared_ptr<DisplayObject> inPark(const std::string& path) { return at(park(), path); }

    // The class key of the symbol a clip was made from ("" for none).
    static std::string classOf(const DisplayObject* obj) {
        const auto* mc = dynamic_cast<const MovieClip*>(obj);
        if (!mc) return "";
        const auto* def = domain_->find(mc->symbolName());
        return def ? def->className : "";
    }
    static const platform::library::SymbolDef& defOf(const DisplayObject& obj) {
        const auto& mc = dynamic_cast<const MovieClip&>(obj);
        return *domain_->find(mc.symbolName());
    }

    static Point inFloor(const DisplayObject& obj, Point local = {}) { return obj.localToGlobal(local); }

    // The ground lines of the marker layer, in floor units, in the order the floor asks them.
    struct Line {
        std::string name;
        std::vector<Point> pts;
    };
    static std::vector<Line> groundLines() {
        std::vector<Line> out;
        auto markers = std::dynamic_pointer_cast<DisplayObjectContainer>(inPark("areaViews"));
        if (!markers) return out;
        for (const auto& child : markers->children()) {
            if (classOf(child.get()) != "ui.disableShapes.DisableLine") continue;
            Line l{child->name(), {}};
            auto* c = dynamic_cast<DisplayObjectContainer*>(child.get());
            for (int k = 1; c && c->getChildByName("p" + std::to_string(k)); ++k) {
                l.pts.push_back(inFloor(*c->getChildByName("p" + std::to_string(k))));
            }
            out.push_back(l);
        }
        return out;
    }
    // Where a foot at (x, footY) comes to rest on the ground lines, as the floor pulls it:
    // the first line, in order, over x that lies at or below the foot. NaN: none.
    static double landing(double x, double footY) {
        for (const Line& l : groundLines()) {
            for (size_t i = 0; i + 1 < l.pts.size(); ++i) {
                const Point a = l.pts[i], b = l.pts[i + 1];
                if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x) || std::abs(b.x - a.x) < 1) continue;
                const double y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
                if (y >= footY) return y;
                break;
            }
        }
        return std::nan("");
    }
    static double groundAt(double x) { return landing(x, -1e9); }

    static inline Domain* domain_ = nullptr;
    static inline std::vector<platform::library::Error> errors_;
    static inline std::shared_ptr<MovieClip>* park_ = nullptr;
};

// --- the park's own parts ------------------------------------------------------------------

TEST_F(ParkArt, TheParkHasThePartsItsFloorAndItsSceneryClassesLookUp) {
    EXPECT_EQ(classOf(&park()), "ui.YouLeChang");
    struct Row {
        const char* name;
        const char* cls;  // "" when the part has no class of its own
    };
    const Row rows[] = {
        {"containerView", ""},  {"areaViews", ""},
        {"dayView", ""},        {"nightView", ""},
        {"dayNightSwitcher", "ui.shiwai.DayNightSwitcher"},
        {"lamp1", "ui.shiwai.LuDeng"}, {"lamp2", "ui.shiwai.LuDeng"}, {"lamp3", "ui.shiwai.LuDeng"},
        {"lamp4", "ui.shiwai.LuDeng"}, {"lamp5", "ui.shiwai.LuDeng"},
        {"zhishipaiMenKou", "ui.shiwai.LuBiao"}, {"bingjilingPang", "ui.shiwai.LuBiao"},
        {"youxishiPang", "ui.shiwai.LuBiao"},
    };
    for (const Row& r : rows) {
        auto part = park().getChildByName(r.name);  // direct children of the floor
        ASSERT_TRUE(part) << r.name;
        EXPECT_EQ(classOf(part.get()), r.cls) << r.name;
    }
    // The ground layer the floor puts into containerView is art without anything in it.
    auto ground = clip("WaiJingContainer");
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->numChildren(), 0);
    EXPECT_TRUE(at(*std::dynamic_pointer_cast<DisplayObjectContainer>(inPark("dayNightSwitcher")), "sun"));
    EXPECT_TRUE(at(*std::dynamic_pointer_cast<DisplayObjectContainer>(inPark("dayNightSwitcher")), "moon"));
}

TEST_F(ParkArt, TheDayAndNightPicturesSpanTheTileAreaAndNoMore) {
    for (const char* name : {"dayView", "nightView"}) {
        auto view = inPark(name);
        ASSERT_TRUE(view) << name;
        const Rect b = view->getBounds(&park());
        EXPECT_LE(b.left(), 0.0) << name;
        EXPECT_GE(b.left(), -5.0) << name;
        EXPECT_LE(b.top(), 0.0) << name;
        EXPECT_GE(b.top(), -5.0) << name;
        EXPECT_GE(b.right(), kPictureRight + 1) << name;
        EXPECT_LE(b.right(), kPictureRight + 6) << name;
        EXPECT_GE(b.bottom(), kStageHeight) << name;
        EXPECT_LE(b.bottom(), kStageHeight + 6) << name;
    }
}

TEST_F(ParkArt, ThePicturesLeaveNoHoleAnywhereInTheTileArea) {
    // Drawn small into a transparent bitmap, as the floor draws its tiles: every pixel of
    // the tile area is covered, so no tile shows a see-through gap.
    const double scale = 0.05;
    for (const char* name : {"dayView", "nightView"}) {
        auto view = inPark(name);
        ASSERT_TRUE(view) << name;
        platform::BitmapData img(static_cast<int>(kPictureRight * scale), static_cast<int>(kStageHeight * scale));
        img.draw(*view, platform::Matrix::scaling(scale, scale));
        int holes = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) holes += (img.getPixel32(x, y) >> 24) != 0xFF;
        }
        EXPECT_EQ(holes, 0) << name;
    }
}

// --- the object layer ----------------------------------------------------------------------

TEST_F(ParkArt, TheAttractionsStandInTheObjectLayerAsItsDirectChildren) {
    struct Row {
        const char* name;
        const char* cls;
    };
    const Row rows[] = {
        {"restaurantButton", "ui.shiwai.RestaurantButton"}, {"guiWuButton", "ui.shiwai.GuiWuButton"},
        {"giftShopButton", "ui.shiwai.GiftShopButton"},     {"maXiTuan", "ui.shiwai.MaXiTuan"},
        {"gameButton", "ui.shiwai.GameButton"},             {"guoShanChe", "ui.shiwai.GuoShanChe"},
        {"haiDaoChuan", "ui.shiwai.HaiDaoChuan"},           {"moTianLun", "ui.shiwai.MoTianLun"},
        {"muMa", "ui.shiwai.MuMa"},                         {"shouPiaoTing", "ui.shiwai.ShouPiaoTing"},
        {"ticketCounter", "ui.shiwai.TicketCounter"},       {"yanPiaoJi", "ui.shiwai.YanPiaoJi"},
        {"clawnBubbles", "ui.shiwai.ClawnBubbles"},         {"iceCreamTruck", "ui.shiwai.IceCreamTruck"},
        {"mianHuaTang", "ui.shiwai.MianHuaTang"},           {"uCamera", "ui.shiwai.UCamera"},
        {"photosWall", "ui.shiwai.PhotosWall"},             {"longChair", "ui.shiwai.LongChair"},
        {"plant1", "ui.shiwai.Plant"},                      {"plant2", "ui.shiwai.Plant"},
        {"rubbishBin1", "ui.base.RubbishBin"},              {"rubbishBin2", "ui.base.RubbishBin"},
    };
    auto layer = std::dynamic_pointer_cast<DisplayObjectContainer>(inPark("containerView"));
    ASSERT_TRUE(layer);
    for (const Row& r : rows) {
        auto obj = layer->getChildByName(r.name);
        ASSERT_TRUE(obj) << r.name;
        EXPECT_EQ(classOf(obj.get()), r.cls) << r.name;
        const Rect b = obj->getBounds(&park());
        EXPECT_GE(b.left(), 0.0) << r.name << " sticks out of the park's left end";
        EXPECT_LE(b.right(), kParkWidth) << r.name << " sticks out past the scroll's right end";
        EXPECT_GE(b.top(), 0.0) << r.name << " sticks out of the top of the stage";
    }
    // The ground layer of the outdoor floor goes in below the layer's topmost child: that one
    // must be scenery, not something that takes drops.
    EXPECT_EQ(classOf(layer->children().back().get()), "");
}

// Parts of the attractions their classes find by instance name, with the frames they use.
TEST_F(ParkArt, EveryAttractionHasTheNamedPartsAndFramesItsClassUses) {
    struct Row {
        std::string path;  // below containerView
        std::string cls;   // "" when any (or none)
        int frames;        // 0 when any
        std::vector<int> stops;
    };
    std::vector<Row> rows = {
        {"restaurantButton.door", "", 2, {1, 2}}, {"giftShopButton.door", "", 2, {1, 2}},
        {"maXiTuan.door", "", 2, {1, 2}},         {"gameButton.door", "", 2, {1, 2}},
        {"guiWuButton.diamonds", "", 1, {}},
        {"guoShanChe.switcher", "", 2, {1, 2}},   {"haiDaoChuan.switcher", "", 2, {1, 2}},
        {"moTianLun.switcher", "", 2, {1, 2}},    {"muMa.switcher", "", 2, {1, 2}},
        {"haiDaoChuan.ani.boat.seats", "", 1, {}},
        {"moTianLun.ani1", "", 0, {}},            {"moTianLun.ani2", "", 0, {}},
        {"muMa.ani.zhuZi", "", 1, {}},            {"muMa.ani.topLayer", "", 1, {}},
        {"shouPiaoTing.person1", "", 1, {}},
        {"yanPiaoJi.ani", "", 0, {}},             {"yanPiaoJi.door", "", 0, {1}},
        {"yanPiaoJi.lamp", "", 0, {1}},
        {"clawnBubbles.view.bubbles", "", 1, {}},
        {"iceCreamTruck.icecreams", "", 1, {}},
        {"iceCreamTruck.switcher1", "", 1, {}},   {"iceCreamTruck.switcher2", "", 1, {}},
        {"iceCreamTruck.icream1", "ui.shiwai.IceCream", 1, {}},
        {"iceCreamTruck.icream2", "ui.shiwai.IceCream", 1, {}},
        {"iceCreamTruck.icream1.view", "", 3, {1, 2, 3}},
        {"uCamera.clickArea", "", 1, {}},         {"uCamera.light", "", 1, {}},
        {"longChair.hitView", "", 1, {}},
        {"rubbishBin1.cover", "", 1, {}},         {"rubbishBin2.cover", "", 1, {}},
    };
    for (int i = 1; i <= 3; ++i) rows.push_back({"guoShanChe.ani.p" + std::to_string(i), "", 1, {}});
    for (int i = 1; i <= 4; ++i) {
        rows.push_back({"haiDaoChuan.ani.boat.seats.s" + std::to_string(i), "", 1, {}});
        rows.push_back({"muMa.ani.h" + std::to_string(i) + ".horse.p", "", 1, {}});
        rows.push_back({"shouPiaoTing.ticket" + std::to_string(i), "ui.shiwai.Ticket", 1, {}});
    }
    for (int i = 1; i <= 5; ++i) rows.push_back({"moTianLun.ani.p" + std::to_string(i), "", 1, {}});
    for (int i = 1; i <= 6; ++i) {
        rows.push_back({"clawnBubbles.view.bubbles.b" + std::to_string(i), "", 1, {}});
        rows.push_back({"mianHuaTang.mht" + std::to_string(i), "ui.shiwai.MHT", 1, {}});
        rows.push_back({"mianHuaTang.mht" + std::to_string(i) + ".sugar", "", 4, {1, 2, 3, 4}});
        rows.push_back({"mianHuaTang.mht" + std::to_string(i) + ".holder", "", 1, {}});
    }
    for (int i = 1; i <= 3; ++i) rows.push_back({"photosWall.frame" + std::to_string(i), "ui.shiwai.PhotoFrame", 1, {}});
    for (int i = 1; i <= 7; ++i) rows.push_back({"guiWuButton.diamonds.d" + std::to_string(i), "", 1, {}});

    for (const Row& r : rows) {
        auto obj = inPark("containerView." + r.path);
        ASSERT_TRUE(obj) << r.path;
        if (!r.cls.empty()) {
            EXPECT_EQ(classOf(obj.get()), r.cls) << r.path;
        }
        auto* mc = dynamic_cast<MovieClip*>(obj.get());
        ASSERT_TRUE(mc) << r.path << " is not a clip";
        if (r.frames) {
            EXPECT_EQ(mc->totalFrames(), r.frames) << r.path;
        }
        for (int f : r.stops) EXPECT_TRUE(defOf(*mc).stopsOn(f)) << r.path << " does not stop on frame " << f;
    }
}

TEST_F(ParkArt, PartsThatHoldRidersOrObjectsHaveExactlyTheChildrenTheirClassesCount) {
    // A coaster car is occupied when it has more than its two parts; a ship seat and a wheel
    // cabin when they have more than one child; a balloon slot shows its first child.
    struct Row {
        std::string path;
        int children;
    };
    std::vector<Row> rows;
    for (int i = 1; i <= 3; ++i) rows.push_back({"guoShanChe.ani.p" + std::to_string(i), 2});
    for (int i = 1; i <= 4; ++i) rows.push_back({"haiDaoChuan.ani.boat.seats.s" + std::to_string(i), 1});
    for (int i = 1; i <= 5; ++i) rows.push_back({"moTianLun.ani.p" + std::to_string(i), 1});
    for (int i = 1; i <= 6; ++i) rows.push_back({"clawnBubbles.view.bubbles.b" + std::to_string(i), 1});
    for (const Row& r : rows) {
        auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(inPark("containerView." + r.path));
        ASSERT_TRUE(c) << r.path;
        EXPECT_EQ(c->numChildren(), r.children) << r.path;
    }
    // The rubbish bin's lid sits on it closed; its back is its first child, below the front.
    auto bin = std::dynamic_pointer_cast<DisplayObjectContainer>(inPark("containerView.rubbishBin1"));
    ASSERT_TRUE(bin);
    ASSERT_GE(bin->numChildren(), 3);
    EXPECT_NE(bin->getChildAt(0)->name(), "cover");
}

TEST_F(ParkArt, PlacesTheClassesUseAreWhereTheArtPutsThem) {
    struct Row {
        std::string path;  // below containerView
        double x, y;       // in its parent's space
    };
    const std::vector<Row> rows = {
        {"haiDaoChuan.ani.boat.seats.s1", -302, 86}, {"haiDaoChuan.ani.boat.seats.s2", -105, 105},
        {"haiDaoChuan.ani.boat.seats.s3", 105, 105}, {"haiDaoChuan.ani.boat.seats.s4", 301, 85},
        {"iceCreamTruck.icream1", -191, -486},       {"iceCreamTruck.icream2", -70, -486},
        {"rubbishBin1.cover", 15, -190},
    };
    for (const Row& r : rows) {
        auto obj = inPark("containerView." + r.path);
        ASSERT_TRUE(obj) << r.path;
        EXPECT_NEAR(obj->x(), r.x, 0.05) << r.path;
        EXPECT_NEAR(obj->y(), r.y, 0.05) << r.path;
    }
    // Balloons go home when dropped in the clown's give-back area: the bunch lies in it.
    auto clown = inPark("containerView.clawnBubbles");
    ASSERT_TRUE(clown);
    const Rect home{-204, -380, 172, 152};
    for (int i = 1; i <= 6; ++i) {
        auto slot = inPark("containerView.clawnBubbles.view.bubbles.b" + std::to_string(i));
        ASSERT_TRUE(slot);
        const Point p = clown->globalToLocal(slot->localToGlobal({0, 0}));
        EXPECT_TRUE(home.contains(p.x, p.y)) << "b" << i << " at " << p.x << ", " << p.y;
    }
    // The ice-cream taps hang over the cone holders, so a press on a tap means its cone.
    for (int i = 1; i <= 2; ++i) {
        auto tap = inPark("containerView.iceCreamTruck.switcher" + std::to_string(i));
        auto cone = inPark("containerView.iceCreamTruck.icream" + std::to_string(i));
        ASSERT_TRUE(tap && cone);
        EXPECT_NEAR(tap->x(), cone->x(), 1.0);
        EXPECT_LT(tap->getBounds(tap->parent()).bottom(), cone->getBounds(cone->parent()).top() + 40);
    }
}

// --- timelines ---------------------------------------------------------------------------

// Plays a clip until it stops (at most `limit` stage frames); its frame then.
int playUntilStopped(MovieClip& mc, int limit = 400) {
    for (int i = 0; i < limit && mc.isPlaying(); ++i) platform::advanceTimelines();
    return mc.isPlaying() ? -1 : mc.currentFrame();
}

TEST_F(ParkArt, StreetLampsSwitchOnToFrameSixtyAndOffToTheLastFrame) {
    auto lamp = clip("shiwai.LuDeng");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->totalFrames(), 201);
    EXPECT_FALSE(lamp->isPlaying()) << "a lamp rests unlit on frame 1";
    EXPECT_FALSE(lamp->getChildByName("light")) << "unlit on frame 1";
    lamp->gotoAndPlay(2);
    EXPECT_EQ(playUntilStopped(*lamp), 60);
    EXPECT_TRUE(lamp->getChildByName("light")) << "lit on frame 60";
    ASSERT_GT(lamp->frameOfLabel("close"), 60);
    lamp->gotoAndPlay("close");
    EXPECT_EQ(playUntilStopped(*lamp), 201);
}

TEST_F(ParkArt, TheGatesDoorAndLampPlayOnceFromFrameTwoAndRestOnFrameOne) {
    auto gate = clip("shiwai.YanPiaoJi");
    ASSERT_TRUE(gate);
    auto door = std::dynamic_pointer_cast<MovieClip>(gate->getChildByName("door"));
    auto lamp = std::dynamic_pointer_cast<MovieClip>(gate->getChildByName("lamp"));
    auto ani = std::dynamic_pointer_cast<MovieClip>(gate->getChildByName("ani"));
    ASSERT_TRUE(door && lamp && ani);
    EXPECT_EQ(door->totalFrames(), lamp->totalFrames());
    door->gotoAndPlay(2);
    lamp->gotoAndPlay(2);
    EXPECT_EQ(playUntilStopped(*door), 1);
    EXPECT_EQ(playUntilStopped(*lamp), 1);
    // The swallowing animation rests on its last frame, and plays through to it from frame 1.
    ani->gotoAndStop(ani->totalFrames());
    ani->gotoAndPlay(1);
    EXPECT_EQ(playUntilStopped(*ani), ani->totalFrames());
}

TEST_F(ParkArt, TheTillShowsItsPriceOnlyAfterItsFirstFrame) {
    auto till = clip("shiwai.TicketCounter");
    ASSERT_TRUE(till);
    ASSERT_GT(till->totalFrames(), 2);
    EXPECT_FALSE(till->isPlaying());
    EXPECT_FALSE(till->getChildByName("cashDisplay")) << "the price must not show before it is set";
    till->gotoAndStop(2);
    auto display = std::dynamic_pointer_cast<MovieClip>(till->getChildByName("cashDisplay"));
    ASSERT_TRUE(display) << "the cash display is a child of the till, which holds the price";
    EXPECT_EQ(classOf(display.get()), "ui.clips.CashDisplay");
    EXPECT_TRUE(display->getChildByName("_txt"));
    // Played from frame 1 it runs to its end, wraps and rests on frame 1.
    till->gotoAndStop(1);
    till->gotoAndPlay(1);
    EXPECT_EQ(playUntilStopped(*till), 1);
}

TEST_F(ParkArt, TheHauntedHouseLockOpensFromFrameOneToItsLastFrameWhereTheDoorIs) {
    auto house = clip("shiwai.GuiWuButton");
    ASSERT_TRUE(house);
    ASSERT_GT(house->totalFrames(), 2);
    EXPECT_TRUE(house->getChildByName("diamonds"));
    EXPECT_FALSE(house->getChildByName("doorView"));
    EXPECT_FALSE(house->isPlaying()) << "the lock rests shut on frame 1";
    house->play();
    EXPECT_EQ(playUntilStopped(*house), house->totalFrames());
    auto door = std::dynamic_pointer_cast<MovieClip>(house->getChildByName("doorView"));
    ASSERT_TRUE(door);
    EXPECT_EQ(door->totalFrames(), 2);
    EXPECT_EQ(door->currentFrame(), 1) << "the door stands closed when the lock has opened";
}

TEST_F(ParkArt, TheCoasterCarsAreReplacedOnlyOnTheFramesItsClassReseats) {
    auto coaster = clip("shiwai.GuoShanChe");
    ASSERT_TRUE(coaster);
    auto ani = std::dynamic_pointer_cast<MovieClip>(coaster->getChildByName("ani"));
    ASSERT_TRUE(ani);
    ASSERT_GT(ani->totalFrames(), 149);
    EXPECT_FALSE(ani->isPlaying()) << "the run waits at the station";
    const std::set<int> reseat = {1, 69, 149};
    std::vector<std::shared_ptr<DisplayObject>> cars(3);
    for (int f = 1; f <= ani->totalFrames(); ++f) {
        ani->gotoAndStop(f);
        for (int k = 0; k < 3; ++k) {
            auto car = ani->getChildByName("p" + std::to_string(k + 1));
            ASSERT_TRUE(car) << "p" << k + 1 << " missing on frame " << f;
            if (cars[k] && car != cars[k]) {
                EXPECT_TRUE(reseat.count(f)) << "p" << k + 1 << " replaced on frame " << f;
            }
            cars[k] = car;
        }
    }
    // Home again at the end: the first and last frames show the train at the station.
    ani->gotoAndStop(1);
    const double x1 = ani->getChildByName("p1")->x();
    ani->gotoAndStop(ani->totalFrames());
    EXPECT_NEAR(ani->getChildByName("p1")->x(), x1, 1.0);
}

TEST_F(ParkArt, TheWheelsCabinsStayTheSameThroughTheWholeLoop) {
    auto wheel = clip("shiwai.MoTianLun");
    ASSERT_TRUE(wheel);
    auto ani = std::dynamic_pointer_cast<MovieClip>(wheel->getChildByName("ani"));
    auto ani1 = std::dynamic_pointer_cast<MovieClip>(wheel->getChildByName("ani1"));
    ASSERT_TRUE(ani && ani1);
    ASSERT_GT(ani->totalFrames(), 1);
    EXPECT_EQ(ani1->totalFrames(), ani->totalFrames()) << "the rim turns with the cabins";
    std::vector<std::shared_ptr<DisplayObject>> cabins;
    for (int k = 1; k <= 5; ++k) cabins.push_back(ani->getChildByName("p" + std::to_string(k)));
    for (int f = 2; f <= ani->totalFrames() + 1; ++f) {
        ani->gotoAndStop(f > ani->totalFrames() ? 1 : f);
        for (int k = 0; k < 5; ++k) {
            ASSERT_EQ(ani->getChildByName("p" + std::to_string(k + 1)), cabins[k]) << "frame " << f;
        }
    }
    // The loop closes: the last frame is one step short of the first.
    ani->gotoAndStop(1);
    const Point first{cabins[0]->x(), cabins[0]->y()};
    ani->gotoAndStop(ani->totalFrames());
    EXPECT_LT(std::hypot(cabins[0]->x() - first.x, cabins[0]->y() - first.y), 40.0);
}

// --- ground, markers and where things stand --------------------------------------------------

TEST_F(ParkArt, EveryMarkerIsOneTheFloorKnows) {
    const std::set<std::string> known = {
        "ui.disableShapes.Disable2Bottom",     "ui.disableShapes.Disable2Up",
        "ui.disableShapes.Disable2Left",       "ui.disableShapes.Disable2Right",
        "ui.disableShapes.Disable2BottomLeft", "ui.disableShapes.Disable2BottomRight",
        "ui.disableShapes.DisableLine"};
    auto markers = std::dynamic_pointer_cast<DisplayObjectContainer>(inPark("areaViews"));
    ASSERT_TRUE(markers);
    std::set<std::string> seen;
    for (const auto& m : markers->children()) {
        const std::string cls = classOf(m.get());
        EXPECT_TRUE(known.count(cls)) << m->name() << ": " << cls;
        seen.insert(cls);
    }
    EXPECT_EQ(seen, known) << "every kind of marker is used";
    for (const Line& l : groundLines()) {
        EXPECT_GE(l.pts.size(), 2u) << l.name;
        EXPECT_LE(l.pts.size(), 8u) << l.name << ": a ground line holds up to eight points";
    }
}

TEST_F(ParkArt, GroundLinesHoldEverythingAboveTheDrawerAlongTheWholePark) {
    // Dropped from the sky anywhere, a character lands on the path, where the open drawer
    // does not hide it; only the photo balcony catches it higher up.
    for (double x = 0; x <= kScrollRight; x += 25) {
        const double y = landing(x, 0);
        ASSERT_FALSE(std::isnan(y)) << "nothing to land on at x " << x;
        if (x > 4524 && x < 5022) continue;  // the balcony
        EXPECT_GE(y, 880.0) << "x " << x;
        EXPECT_LE(y, kDrawerTop) << "x " << x;
    }
    // Below the path's line, a foot stays where it was let go (the lines pull only down).
    EXPECT_TRUE(std::isnan(landing(3000, 990)));
}

TEST_F(ParkArt, CharactersOnThePhotoBalconyStandInTheCamerasView) {
    // The camera shows the floor from (4524, 160), 498 x 305 units of it.
    const Rect view{4524, 160, 498, 305};
    for (double x : {4560.0, 4773.0, 4990.0}) {
        const double feet = landing(x, 200);
        ASSERT_FALSE(std::isnan(feet));
        EXPECT_GE(feet - 220, view.top()) << "a character's head at x " << x;
        EXPECT_LE(feet, view.bottom()) << "its feet at x " << x;
        EXPECT_GT(landing(x, feet + 1), 880.0) << "dropped lower, it goes down to the path";
    }
}

TEST_F(ParkArt, EntrancesStallsAndTheGateStandTheirCharactersOnTheGround) {
    struct Row {
        std::string object;  // below containerView
        double x, y;         // where its class stands characters, in its own space
    };
    const std::vector<Row> rows = {
        {"restaurantButton", 16, -131}, {"guiWuButton", -403, 290}, {"giftShopButton", 142, 24},
        {"maXiTuan", 25, -92},          {"gameButton", 28, -41},    {"yanPiaoJi", 8, -254},
        {"mianHuaTang", -274, -144},    {"mianHuaTang", 345, -170},
    };
    for (const Row& r : rows) {
        auto obj = inPark("containerView." + r.object);
        ASSERT_TRUE(obj) << r.object;
        const Point p = inFloor(*obj, {r.x, r.y});
        EXPECT_LE(p.y, kDrawerTop) << r.object << " stands its characters under the drawer";
        const double g = groundAt(p.x);
        ASSERT_FALSE(std::isnan(g)) << r.object;
        EXPECT_NEAR(p.y, g, 30.0) << r.object << " at x " << p.x;
    }
}

TEST_F(ParkArt, EachDoorFillsItsDoorwayAndReachesDownToItsSettleLine) {
    struct Row {
        const char* entrance;
        double x0, x1, settle;  // the doorway box of its class, in the entrance's space
        int lastFrame;          // the frame the door clip is on (the haunted house: its last)
    };
    const Row rows[] = {
        {"restaurantButton", -117, 150, -131, 1}, {"giftShopButton", 50, 234, 24, 1},
        {"maXiTuan", -265, 315, -92, 1},          {"gameButton", -47, 104, -41, 1},
        {"guiWuButton", -541, -265, 290, 0},
    };
    for (const Row& r : rows) {
        auto entrance = clip(defOf(*inPark(std::string("containerView.") + r.entrance)).name);
        ASSERT_TRUE(entrance) << r.entrance;
        const char* doorName = "door";
        if (r.lastFrame == 0) {
            entrance->gotoAndStop(entrance->totalFrames());
            doorName = "doorView";
        }
        auto door = entrance->getChildByName(doorName);
        ASSERT_TRUE(door) << r.entrance;
        const Rect b = door->getBounds(entrance.get());
        EXPECT_LE(b.left(), r.x0 + 10) << r.entrance;
        EXPECT_GE(b.right(), r.x1 - 10) << r.entrance;
        EXPECT_NEAR(b.bottom(), r.settle, 12.0) << r.entrance;
        EXPECT_GE(b.height, 200.0) << r.entrance << ": a door as tall as a character";
    }
}

TEST_F(ParkArt, TheNightOverlaysLightHolesSitOnTheStreetLamps) {
    auto dark = clip("YouLeChangDark");
    ASSERT_TRUE(dark);
    EXPECT_EQ(classOf(dark.get()), "ui.YouLeChangDark");
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "lamp" + std::to_string(i);
        auto hole = dark->getChildByName(name);
        ASSERT_TRUE(hole) << name;
        // The lamp's light, as it shows once the lamp is lit.
        auto lamp = std::dynamic_pointer_cast<MovieClip>(inPark(name));
        ASSERT_TRUE(lamp) << name;
        auto lit = clip(lamp->symbolName());
        lit->gotoAndStop(60);
        auto light = lit->getChildByName("light");
        ASSERT_TRUE(light) << name;
        const Rect lb = light->getBounds(lit.get());
        const Point glow = lamp->localToGlobal({lb.x + lb.width / 2, lb.y + lb.height / 2});
        const Rect hb = hole->getBounds(dark.get());
        EXPECT_NEAR(hb.x + hb.width / 2, glow.x, 3.0) << name;
        EXPECT_NEAR(hb.y + hb.height / 2, glow.y, 3.0) << name;
    }
}

TEST_F(ParkArt, TheParkOpensOnTheTicketBoothWithTheDayNightSwitchInView) {
    // The park starts scrolled to its left end; the narrowest window (4:3) is 1440 units wide.
    const double narrow = 1440;
    for (const char* path : {"dayNightSwitcher", "containerView.shouPiaoTing", "zhishipaiMenKou"}) {
        auto obj = inPark(path);
        ASSERT_TRUE(obj) << path;
        EXPECT_LE(obj->getBounds(&park()).right(), narrow) << path;
    }
    // The gate follows the booth, and the venues' doors come after it, spread along the way.
    std::vector<double> xs;
    for (const char* door : {"restaurantButton", "giftShopButton", "maXiTuan", "guiWuButton", "gameButton"}) {
        xs.push_back(inPark(std::string("containerView.") + door)->x());
    }
    EXPECT_LT(inPark("containerView.yanPiaoJi")->x(), *std::min_element(xs.begin(), xs.end()));
    std::sort(xs.begin(), xs.end());
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i] - xs[i - 1], 1000.0);
    EXPECT_LT(xs.front(), 0.25 * kParkWidth);
    EXPECT_GT(xs.back(), 0.75 * kParkWidth);
}

}  // namespace
