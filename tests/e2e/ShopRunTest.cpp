// The built program, headless, from the start scene into the souvenir shop by its door: the
// clerk and the barista at their counters, a receipt printed and pulled onto the counter, the
// bar's stack of cups under the spout for a second (only its top cup fills) and carried to
// the barista's mouth (only the top cup is drunk), and a cake eaten there. With
// PLAYPARK_KEEP_SHOTS set the pictures are kept there. A second run goes to the shop's left
// end: three characters from the drawer onto the stools (egg 10, a puff and the ice-cream drink
// on the table), three taps on the drink and its refill, the fifth gift box unwrapped
// (diamond 4), a balloon popped, and the hero costume from the clown stand put on a character
// and back: the character's own outfit put on again sheds the costume, which goes back onto
// its hanger.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/PlayScript.h"

namespace {

using nlohmann::json;

using testsupport::findClass;
using testsupport::findNamed;
using testsupport::textOf;

// The content frame and the level of a cup in a dump.
std::pair<int, double> cupState(const json& dump, const std::string& cup) {
    const json* c = findNamed(dump["stage"], cup);
    if (!c) return {-1, -1};
    const json* content = findNamed(*c, "content");
    const json* mask = findNamed(*c, "maskView");
    if (!content || !mask) return {-1, -1};
    return {(*content)["currentFrame"].get<int>(), (*mask)["y"].get<double>()};
}

// From the start scene along the park to the shop's door, in, and a receipt printed and
// pulled onto the counter: where both runs begin.
const char* const kToTheCounter[] = {
        "wait 10500",
        "press mouse 960 760",
        "release mouse 960 760",
        "wait 2600",
        "shot 00-park",
        "press mouse 1850 400",
        "move mouse 50 400 1500",
        "wait 300",
        "release mouse 50 400",
        "wait 1500",
        "press mouse 1850 400",
        "move mouse 50 400 1500",
        "wait 300",
        "release mouse 50 400",
        "wait 1500",
        "press mouse 1850 400",
        "move mouse 50 400 1500",
        "wait 300",
        "release mouse 50 400",
        "wait 1500",
        "press mouse 1850 400",
        "move mouse 850 400 833",
        "wait 300",
        "release mouse 850 400",
        "wait 1500",
        "shot 01-door",
        "dump 01-door",
        "press mouse 1192 775",
        "release mouse 1192 775",
        "wait 500",
        "press mouse 1192 775",
        "release mouse 1192 775",
        "wait 2500",
        "shot 02-shop",
        "dump 02-shop",
        "press mouse 1394 955",
        "release mouse 1394 955",
        "wait 1200",
        "shot 03-receipt",
        "press mouse 1394 875",
        "move mouse 1560 870 500",
        "release mouse 1560 870",
        "wait 1500",
        "shot 04-receipt-counter",
};

const char* const kScript[] = {
        // Along the shop to the bar, held still on the way where the clerk and the barista
        // are both in view.
        "press mouse 1850 300",
        "move mouse 450 300 1150",
        "wait 300",
        "shot 04-clerk-and-barista",
        "dump 04-clerk-and-barista",
        "move mouse 150 300 250",
        "wait 300",
        "release mouse 150 300",
        "wait 1500",
        "press mouse 1500 300",
        "move mouse 1100 300 333",
        "wait 300",
        "release mouse 1100 300",
        "wait 1500",
        "shot 05-clerk-barista",
        "press mouse 1257 665",
        "move mouse 1014 615 600",
        "release mouse 1014 615",
        "wait 1200",
        "shot 06-poured",
        "dump 06-poured",
        "press mouse 1014 615",
        "move mouse 1177 576 600",
        "wait 100",
        "shot 07-at-mouth",
        "release mouse 1300 700",
        "wait 1500",
        "shot 07-drunk",
        "dump 07-drunk",
        "press mouse 1427 590",
        "move mouse 1177 549 600",
        "wait 100",
        "release mouse 1177 549",
        "wait 300",
        "shot 08-cake-eaten",
        "wait 2000",
        "dump 08-cake-back"
};

const char* const kLeftEnd[] = {
        "press mouse 70 300",
        "move mouse 1870 300 1500",
        "wait 300",
        "release mouse 1870 300",
        "wait 1500",
        "press mouse 1175 1050",
        "release mouse 1175 1050",
        "wait 800",
        "press mouse 720 960",
        "move mouse 720 900 200",
        "move mouse 1180 657 600",
        "release mouse 1180 657",
        "wait 1500",
        "press mouse 600 960",
        "move mouse 600 900 200",
        "move mouse 960 635 600",
        "release mouse 960 635",
        "wait 1500",
        "press mouse 481 960",
        "move mouse 481 900 200",
        "move mouse 400 635 600",
        "release mouse 400 635",
        "wait 80",
        "shot 12-stools-puff",
        "wait 1500",
        "shot 13-drink",
        "dump 13-drink",
        "press mouse 681 470",
        "wait 100",
        "release mouse 681 470",
        "wait 300",
        "shot 14-drink-tap1",
        "press mouse 681 470",
        "wait 100",
        "release mouse 681 470",
        "wait 300",
        "shot 14-drink-tap2",
        "press mouse 681 470",
        "wait 100",
        "release mouse 681 470",
        "wait 300",
        "shot 14-drink-tap3",
        "dump 14-drink-tap3",
        "wait 1200",
        "shot 14-drink-refilled",
        "dump 14-drink-refilled",
        "press mouse 876 320",
        "wait 80",
        "release mouse 876 320",
        "wait 600",
        "shot 15-gift-unwrapped",
        "dump 15-gift-unwrapped",
        "press mouse 330 264",
        "release mouse 330 264",
        "wait 150",
        "shot 16-balloon-pop",
        "wait 2500",
        "shot 17-balloon-back",
        "dump 17-balloon-back",
        "press mouse 80 290",
        "move mouse 400 660 600",
        "release mouse 400 660",
        "wait 800",
        "shot 18-costume-on",
        "dump 18-costume-on",
        // The medal for the costume opens the collection; its back button closes it.
        "wait 3000",
        "shot 19-medal",
        "press mouse 120 100",
        "release mouse 120 100",
        "wait 800",
        "shot 19-collection-closed",
        // The dog's own outfit, left on the floor, back onto the dog: the hero costume comes
        // off beside it, and goes back onto its hanger.
        "press mouse 250 800",
        "move mouse 400 790 600",
        "release mouse 400 790",
        "wait 800",
        "shot 20-own-outfit-back",
        "dump 20-own-outfit-back",
        "press mouse 250 800",
        "move mouse 80 340 600",
        "release mouse 80 340",
        "wait 800",
        "shot 21-costume-hung-back",
        "dump 21-costume-hung-back"
};

// The script: the way to the counter, then `rest`.
template <size_t N>
std::string scriptOf(const char* const (&rest)[N]) {
    std::string text;
    for (const char* line : kToTheCounter) text += std::string(line) + "\n";
    for (const char* line : rest) text += std::string(line) + "\n";
    return text;
}

TEST(ShopRun, TheCheckoutTheCupStackUnderTheSpoutAndACakeFromTheStartScene) {
    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const auto r = run.play(scriptOf(kScript));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    testsupport::keepShots(run, "shop-");
    const std::string log = run.log();
    const auto entered = log.find("[LOG]商店进入");
    ASSERT_NE(entered, std::string::npos);
    EXPECT_NE(log.find("show fx,FX_PRINT", entered), std::string::npos);

    const json shop = run.dump("02-shop");
    const json* counter = findNamed(shop["stage"], "cashCenter");
    ASSERT_TRUE(counter);
    EXPECT_TRUE(findNamed(*counter, "person1")) << "the clerk at the checkout";
    const json* bar = findNamed(shop["stage"], "coffeeShop");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(findNamed(*bar, "person6")) << "the barista at the bar";

    const json both = run.dump("04-clerk-and-barista");
    for (const char* who : {"person1", "person6"}) {
        const json* p = findNamed(both["stage"], who);
        ASSERT_TRUE(p) << who;
        const json& b = (*p)["bounds"];
        EXPECT_GE(b["x"].get<double>(), 0) << who << " in view";
        EXPECT_LE(b["x"].get<double>() + b["width"].get<double>(), 1920) << who << " in view";
    }

    const json poured = run.dump("06-poured");
    const json* objects = findNamed(*findNamed(poured["stage"], "cashCenter"), "objContainer");
    ASSERT_TRUE(objects);
    EXPECT_TRUE(findClass(*objects, "ui.f2.Invoice")) << "the receipt lies on the counter";
    EXPECT_EQ(cupState(poured, "cup3"), (std::pair<int, double>{2, 7})) << "the top cup is full of coffee";
    EXPECT_EQ(cupState(poured, "cup2"), (std::pair<int, double>{6, 70}));
    EXPECT_EQ(cupState(poured, "cup1"), (std::pair<int, double>{6, 70}));
    const json* spout = findNamed(poured["stage"], "coffeeMachineContainer");
    ASSERT_TRUE(spout);
    EXPECT_TRUE(findNamed(*spout, "cup1")) << "the stack stands under the spout";

    const json drunk = run.dump("07-drunk");
    EXPECT_EQ(cupState(drunk, "cup3").first, 7) << "drunk at the barista's mouth";
    EXPECT_EQ(cupState(drunk, "cup2").first, 6);
    EXPECT_EQ(cupState(drunk, "cup1").first, 6);
    EXPECT_NE(log.find("show fx,FX_EAT", log.find("show fx,FX_DRINK")), std::string::npos) << "the cake eaten";
}

// The drink's ice cream shown and its glass's frame in a dump; {-1, -1} without a drink.
std::pair<int, int> drinkState(const json& node) {
    if (textOf(node, "class") == "ui.jinianpindian.ShuangGuanBingJiLin") {
        const json* ice = findNamed(node, "icecream");
        const json* glass = findNamed(node, "drink");
        if (ice && glass) return {(*ice)["visible"].get<bool>() ? 1 : 0, (*glass)["currentFrame"].get<int>()};
    }
    if (const auto it = node.find("children"); it != node.end()) {
        for (const auto& c : *it) {
            if (const auto s = drinkState(c); s.first >= 0) return s;
        }
    }
    return {-1, -1};
}

// The outfit (the frame of the clothes part's own clip) of the character seated on `stool`;
// -1 when the stool seats nobody.
int seatedOutfit(const json& dump, const std::string& stool) {
    const json* s = findNamed(dump["stage"], stool);
    const json* seat = s ? findNamed(*s, "container") : nullptr;
    if (!seat || !seat->contains("children") || (*seat)["children"].empty()) return -1;
    const json* part = findNamed((*seat)["children"][0], "clothes");
    if (!part || !part->contains("children")) return -1;
    for (const auto& c : (*part)["children"]) {
        if (textOf(c, "name") == "clothes") return c["currentFrame"].get<int>();
    }
    return -1;
}

TEST(ShopRun, StoolsDrinkGiftBalloonAndCostumeAtTheShopsLeftEnd) {
    testsupport::ScriptedRun run{PLAYPARK_BINARY};
    const auto r = run.play(scriptOf(kLeftEnd));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    testsupport::keepShots(run, "shop-");
    const std::string log = run.log();
    const auto egg = log.find("egg found,10");
    ASSERT_NE(egg, std::string::npos) << "three characters on the stools";
    EXPECT_EQ(log.find("egg found,10", egg + 1), std::string::npos) << "once";

    const json seated = run.dump("13-drink");
    for (const char* stool : {"deng1", "deng2", "deng3"}) {
        const json* s = findNamed(seated["stage"], stool);
        ASSERT_TRUE(s) << stool;
        const json* c = findNamed(*s, "container");
        ASSERT_TRUE(c && c->contains("children") && !(*c)["children"].empty()) << stool << " seats a character";
    }
    const json* table = findNamed(seated["stage"], "iceCreamTable");
    ASSERT_TRUE(table);
    EXPECT_EQ(drinkState(*table), (std::pair<int, int>{1, 1})) << "the drink landed on the table, full";
    const json tapped = run.dump("14-drink-tap3");
    const json refilled = run.dump("14-drink-refilled");
    EXPECT_EQ(drinkState(tapped["stage"]), (std::pair<int, int>{0, 3})) << "three taps";
    EXPECT_EQ(drinkState(refilled["stage"]), (std::pair<int, int>{1, 1})) << "full again";

    const json unwrapped = run.dump("15-gift-unwrapped");
    const json* desk = findNamed(unwrapped["stage"], "giftDesk");
    ASSERT_TRUE(desk);
    EXPECT_TRUE(findClass(*desk, "ui.Diamond4")) << "gb5 held diamond 4";
    EXPECT_FALSE(findNamed(*desk, "gb5"));
    const auto unpack = log.find("show fx,FX_DO_UNPACK");
    EXPECT_NE(unpack, std::string::npos);
    const auto pop = log.find("show fx,FX_BALLOON_BOMB_", unpack);
    EXPECT_NE(pop, std::string::npos) << "the balloon burst";
    const json back = run.dump("17-balloon-back");
    const json* balloon = findNamed(back["stage"], "balloon1");
    ASSERT_TRUE(balloon);
    EXPECT_TRUE((*balloon)["visible"].get<bool>()) << "back a second later";
    EXPECT_NE(log.find("[ui.RewardsCollection] medal,9", pop), std::string::npos) << "the hero costume worn";
    const json dressed = run.dump("18-costume-on");
    const json* c1 = findNamed(dressed["stage"], "c1");
    ASSERT_TRUE(c1);
    const json* view = findNamed(*c1, "view");
    ASSERT_TRUE(view);
    EXPECT_FALSE((*view)["visible"].get<bool>()) << "the hanger is empty";
    const int ownOutfit = seatedOutfit(seated, "deng1");
    ASSERT_GT(ownOutfit, 1) << "the dog sits on the first stool in its own outfit";
    EXPECT_EQ(seatedOutfit(dressed, "deng1"), 1) << "the dog on the first stool wears the hero costume";
    EXPECT_EQ(testsupport::classCount(dressed["stage"], "ui.clothesstore.Cloth"), 1) << "its own outfit lies on the floor";

    const json own = run.dump("20-own-outfit-back");
    EXPECT_EQ(seatedOutfit(own, "deng1"), ownOutfit) << "the dog in its own outfit again";
    EXPECT_EQ(testsupport::classCount(own["stage"], "ui.clothesstore.Cloth"), 1) << "the hero costume lies on the floor";
    const json hung = run.dump("21-costume-hung-back");
    const json* c1Back = findNamed(hung["stage"], "c1");
    ASSERT_TRUE(c1Back);
    const json* viewBack = findNamed(*c1Back, "view");
    ASSERT_TRUE(viewBack);
    EXPECT_TRUE((*viewBack)["visible"].get<bool>()) << "the hero costume hangs on c1 again";
    EXPECT_EQ(testsupport::classCount(hung["stage"], "ui.clothesstore.Cloth"), 0) << "the costume hung back is gone from the floor";
    EXPECT_EQ(seatedOutfit(hung, "deng1"), ownOutfit);
}

}  // namespace
