// The built program, headless, with a data folder of its own over two runs: every character
// is taken out of the drawer and dropped in the park, the last drop plays the group photo, a
// touch after its end removes it, the wall picture of the photo corner shows the photo, and
// the collection opens with egg 1 earned and its hint; the second run shows egg 1 at once
// and emptying the drawer again plays nothing. And in-process, a medal's award show at its
// growth, its flight and at rest. Pictures at each step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/rewards/RewardsKit.h"
#include "support/RunProgram.h"
#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;
using testsupport::dumpNodeAt;

constexpr const char* kScene = "main.container.gameApp";
const std::string kRow = std::string(kScene) + ".personPanel.personList";
const std::string kWall = std::string(kScene) + ".view.youLeChang.heZhao";
const std::string kPanel = "main.rewardsCollection";

std::string str(double v) { return std::to_string(static_cast<int>(v)); }

// From the start scene into the park, the drawer opened.
std::string intoTheParkAndOpen() {
    return "wait 10500\n"
           "press mouse 960 760\nrelease mouse 960 760\n"
           "wait 2600\n"
           "press mouse 1175 1050\nrelease mouse 1175 1050   # the drawer's button\n"
           "wait 600\n";
}

// Every character out of the row and into the park, one after the other. The row closes
// each gap from both sides (its characters 240 apart) until it fits the window, then stays
// centred, so the next one to take stands at a known place each time.
std::string emptyTheDrawer() {
    const int at[] = {242, 362, 242, 362, 242, 362, 479, 599, 719, 839, 959};
    std::string s;
    int i = 0;
    for (int x : at) {
        const int dropX = 300 + 120 * i++;
        s += "press mouse " + str(x) + " 960\nmove mouse " + str(x) + " 700 200\nmove mouse " + str(dropX) +
             " 620 200\nrelease mouse " + str(dropX) + " 620\nwait 900\n";
    }
    return s;
}

// With PLAYPARK_KEEP_SHOTS=DIR the run's pictures are copied there to be looked at.
void keepShots(const testsupport::ScriptedRun& run) {
    const char* keep = std::getenv("PLAYPARK_KEEP_SHOTS");
    if (!keep) return;
    std::filesystem::create_directories(keep);
    for (const auto& f : std::filesystem::directory_iterator(run.out)) {
        if (f.path().extension() == ".png") {
            std::filesystem::copy_file(f.path(), std::filesystem::path(keep) / f.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

int photosIn(const json& dump) {
    const auto* scene = dumpNodeAt(dump, kScene);
    int n = 0;
    if (scene) {
        for (const auto& c : (*scene)["children"]) n += c["class"] == "ui.caidan.DaHeZhao";
    }
    return n;
}

int frameAt(const json& dump, const std::string& path) {
    const auto* node = dumpNodeAt(dump, path);
    return node && node->contains("currentFrame") ? (*node)["currentFrame"].get<int>() : -1;
}

TEST(CollectionRun, TheGroupPhotoIsFoundOnceAndKeptForTheNextRun) {
    testsupport::ScriptedRun first{PLAYPARK_BINARY};
    const std::string data = testsupport::freshTestDir("data");  // kept over both runs
    auto r = first.play(intoTheParkAndOpen() + "shot 01-drawer-open\n" + emptyTheDrawer() +
                       "shot 02-photo-hop\n"
                       "wait 1000\nshot 03-photo-flash\n"
                       "wait 500\nshot 04-photo-slides\n"
                       "wait 1500\nshot 05-photo-rests\ndump photoRests\n"
                       "press mouse 960 300\nrelease mouse 960 300\nwait 300\nshot 06-photo-gone\ndump photoGone\n"
                       // to the photo corner
                       "press mouse 1700 400\nmove mouse 300 400 1500\nrelease mouse 300 400\nwait 2000\n"
                       "press mouse 1700 400\nmove mouse 300 400 1500\nrelease mouse 300 400\nwait 2000\n"
                       "press mouse 1200 400\nmove mouse 700 400 1000\nrelease mouse 700 400\nwait 2000\n"
                       "shot 07-wall-picture\ndump wall\n"
                       "press mouse 1833 86\nrelease mouse 1833 86   # the collection button\n"
                       "wait 1500\nshot 08-collection\ndump collection\n"
                       "press mouse 1092 372\nrelease mouse 1092 372   # egg 1's slot\n"
                       "wait 300\nshot 09-egg1-hint\ndump hint\n"
                       "press mouse 1460 220\nrelease mouse 1460 220   # the hint's close button\n"
                       "press mouse 120 100\nrelease mouse 120 100   # back\n"
                       "wait 500\nshot 10-closed\ndump closed\n",
                   {"--data-dir", data});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(photosIn(first.dump("photoRests")), 1) << "the last drop played the group photo";
    EXPECT_EQ(photosIn(first.dump("photoGone")), 0) << "a touch after its end removed it";
    const json wall = first.dump("wall");
    EXPECT_EQ(frameAt(wall, kWall), 2) << "the wall picture shows the photo";
    const auto* picture = dumpNodeAt(wall, kWall);
    ASSERT_TRUE(picture);
    EXPECT_GT((*picture)["bounds"]["x"].get<double>(), 0);
    EXPECT_LT((*picture)["bounds"]["x"].get<double>(), 1920 - 300) << "in the window";
    const json open = first.dump("collection");
    const auto* panel = dumpNodeAt(open, kPanel);
    ASSERT_TRUE(panel);
    EXPECT_TRUE((*panel)["visible"].get<bool>());
    EXPECT_EQ(frameAt(open, kPanel + ".items.egg1"), 2) << "egg 1 earned";
    EXPECT_EQ(frameAt(open, kPanel + ".items.egg2"), 1);
    const json hint = first.dump("hint");
    EXPECT_TRUE((*dumpNodeAt(hint, kPanel + ".hintView"))["visible"].get<bool>());
    EXPECT_EQ(frameAt(hint, kPanel + ".hintView.content"), 13);
    EXPECT_FALSE((*dumpNodeAt(first.dump("closed"), kPanel))["visible"].get<bool>());
    const std::string log1 = first.log();
    EXPECT_NE(log1.find("[LOG]收集进入"), std::string::npos);
    EXPECT_NE(log1.find("[LOG]收集退出"), std::string::npos);

    keepShots(first);  // the next run starts in the same test folder

    // The second run on the same folder.
    testsupport::ScriptedRun second{PLAYPARK_BINARY};
    r = second.play("wait 10500\n"
                    "press mouse 85 100\nrelease mouse 85 100   # the collection button, start layout\n"
                    "wait 1500\nshot 11-second-run-collection\ndump collection\n"
                    "press mouse 120 100\nrelease mouse 120 100\nwait 500\n"
                    "press mouse 960 760\nrelease mouse 960 760\n"
                    "wait 2600\n"
                    "press mouse 1175 1050\nrelease mouse 1175 1050\n"
                    "wait 600\n" +
                        emptyTheDrawer() + "wait 1500\nshot 12-second-run-emptied\ndump emptied\n",
                    {"--data-dir", data});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(frameAt(second.dump("collection"), kPanel + ".items.egg1"), 2) << "egg 1 at once";
    const json emptied = second.dump("emptied");
    ASSERT_TRUE(dumpNodeAt(emptied, kRow));
    EXPECT_EQ((*dumpNodeAt(emptied, kRow))["children"].size(), 0u) << "the drawer is empty again";
    EXPECT_EQ(photosIn(emptied), 0) << "and nothing plays";
    EXPECT_EQ(second.log().find("egg found"), std::string::npos);

    keepShots(second);
}

// A medal's award show in the program's own panel: its growth, its flight and at rest.
class AwardPictures : public rewardstest::RewardsTest {};

TEST_F(AwardPictures, TheAwardGrowsFliesAndRests) {
    auto panel = collection();
    const std::string dir = testsupport::freshTestDir("award");
    panel->show(rewardstest::RewardsCollection::MEDAL_GAMING);
    hs.advance(450);
    ASSERT_TRUE(hs.screenshot(dir + "/award-1-growth.png"));
    EXPECT_GT(part("x7")->scaleX(), 2);
    hs.advance(750);
    ASSERT_TRUE(hs.screenshot(dir + "/award-2-flight.png"));
    EXPECT_TRUE(part("x7")) << "still on its way";
    hs.advance(2500);
    ASSERT_TRUE(hs.screenshot(dir + "/award-3-rest.png"));
    EXPECT_EQ(frameOf("items.x7"), 2);
    if (const char* keep = std::getenv("PLAYPARK_KEEP_SHOTS")) {
        std::filesystem::create_directories(keep);
        for (const char* f : {"award-1-growth.png", "award-2-flight.png", "award-3-rest.png"}) {
            std::filesystem::copy_file(dir + "/" + f, std::string(keep) + "/" + f,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

}  // namespace
