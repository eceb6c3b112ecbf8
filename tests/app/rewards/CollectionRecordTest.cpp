// The saved record "vovaviro-youlechang" read defensively at start, the load mend of the
// explorer medal, and how the slots and the egg registry start from it.
#include <vector>

#include "app/rewards/RewardsKit.h"

namespace rewardstest {
namespace {

// Checks what the collection makes of a saved record at start and what it writes back. The table
// test writes one file per row, then compares the panel's lists, the egg registry, the slot frames
// and the next save with the row's expectations; the single tests below cover the log line, the
// explorer medal and repeated or foreign egg ids. A record must be on disk before collection() is
// first called, because the panel reads it when it is made. Eggs reach the panel through the
// registry's check() or straight through onEggGot(), and both ways lead to the same saved list.
struct RecordCase {
    // Names the test and also steers it: the text "a truncated file" makes the body write the
    // fields raw, without closing the outer object, so renaming that row changes what is tested.
    const char* what;
    const char* file;  // the saved fields; nullptr: no file (first launch)
    std::vector<int> rewards;
    std::vector<int> eggs;
    bool rewritten;  // the record was started afresh and saved at once
};

class CollectionRecord : public RewardsTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(CollectionRecord, IsReadDefensively) {
    const RecordCase& c = GetParam();
    if (c.file) {
        // A file cut off in the middle of writing is damaged as a whole.
        if (std::string(c.what) == "a truncated file") writeFile(std::string(R"({"format": "playpark-record", "version": 1, "data": )") + c.file);
        else writeRecord(c.file);
    }
    auto panel = collection();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->rewardGot(), c.rewards);
    EXPECT_EQ(panel->eggGot(), c.eggs);
    EXPECT_EQ(CaiDanController::getInstance().ownedCaidan(), c.eggs) << "the registry starts from the saved eggs";
    for (int n = 1; n <= 12; ++n) {
        const bool medal = std::find(c.rewards.begin(), c.rewards.end(), n) != c.rewards.end();
        const bool egg = std::find(c.eggs.begin(), c.eggs.end(), n) != c.eggs.end();
        // Frame 2 is an owned slot and frame 1 an empty one. frameOf gives -1 for a missing clip,
        // so a slot that is absent fails here too.
        EXPECT_EQ(frameOf("items.x" + std::to_string(n)), medal ? 2 : 1) << "x" << n;
        EXPECT_EQ(frameOf("items.egg" + std::to_string(n)), egg ? 2 : 1) << "egg" << n;
    }
    // This has to come before onEggGot below, which saves the record itself and would hide whether
    // the fresh one was written at start.
    if (c.rewritten) {
        EXPECT_EQ(savedRecord(), nlohmann::json::parse(R"({"version": "1.1", "rewards": [], "eggs": []})"));
    }
    // What is read is what the next save keeps (nothing foreign comes back).
    panel->onEggGot(12);
    const auto saved = savedRecord();
    EXPECT_EQ(saved["version"], "1.1");
    // The medals stay as read because no row comes near twelve eggs; a full set would add medal 5.
    EXPECT_EQ(saved["rewards"].get<std::vector<int>>(), c.rewards);
    std::vector<int> eggs = c.eggs;
    // A new egg goes to the end of the list: the row "as saved" turns {8, 1} into {8, 1, 12}.
    if (std::find(eggs.begin(), eggs.end(), 12) == eggs.end()) eggs.push_back(12);
    EXPECT_EQ(saved["eggs"].get<std::vector<int>>(), eggs);
}

// A wrong or missing version, the number 1.1 included, empties both lists, while a field of the
// wrong type empties only itself. Within a list, entries are judged one by one: of [1.5, 7, 3.0]
// the fraction goes and 3.0 counts as 3, leaving {7, 3}. Ids outside 1 to 12 are dropped, even one
// too large for a 32-bit int, and a duplicate keeps its first place, so [3, 3, 5, 3] gives {3, 5}.
INSTANTIATE_TEST_SUITE_P(
    Files, CollectionRecord,
    ::testing::Values(
        RecordCase{"first launch", nullptr, {}, {}, true},
        RecordCase{"as saved", R"({"version": "1.1", "rewards": [7, 3], "eggs": [8, 1]})", {7, 3}, {8, 1}, false},
        RecordCase{"version 1.0", R"({"version": "1.0", "rewards": [7, 3], "eggs": [8, 1]})", {}, {}, true},
        RecordCase{"version as a number", R"({"version": 1.1, "rewards": [7], "eggs": [8]})", {}, {}, true},
        RecordCase{"no version", R"({"rewards": [7], "eggs": [8]})", {}, {}, true},
        RecordCase{"eggs a text", R"({"version": "1.1", "rewards": [2], "eggs": "1,2,3"})", {2}, {}, false},
        RecordCase{"rewards an object", R"({"version": "1.1", "rewards": {"1": 1}, "eggs": [4]})", {}, {4}, false},
        RecordCase{"floats", R"({"version": "1.1", "rewards": [1.5, 7, 3.0], "eggs": [2.5, 3.0, 4]})", {7, 3},
                   {3, 4}, false},
        RecordCase{"0 and 13", R"({"version": "1.1", "rewards": [6], "eggs": [0, 13, 5, -1, 99999999999]})", {6},
                   {5}, false},
        RecordCase{"duplicates", R"({"version": "1.1", "rewards": [7, 3, 7], "eggs": [3, 3, 5, 3]})", {7, 3},
                   {3, 5}, false},
        RecordCase{"nested objects", R"({"version": "1.1", "rewards": [[1], 2], "eggs": [{"id": 1}, [2], 3, null, true]})",
                   {2}, {3}, false},
        RecordCase{"a truncated file", R"({"version": "1.1", "rewards": [7, 3], "eg)", {}, {}, true},
        RecordCase{"not an object", R"([1, 2, 3])", {}, {}, true}),
    [](const ::testing::TestParamInfo<RecordCase>& param) {
        std::string name = param.param.what;
        // Test names may hold only letters, digits and underscores, so "version 1.0" becomes
        // version_1_0. Two rows must not end up with the same name.
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST_F(RewardsTest, ADamagedRecordIsReportedAndStartedAfresh) {
    writeFile(R"({"format": "playpark-record", "version": 1, "data": {"version": "1.1", "rewards": [7, 3], "eg)");
    collection();
    EXPECT_GE(log.count("vovaviro-youlechang"), 1) << "the platform names the damaged record";
    EXPECT_EQ(savedRecord()["version"], "1.1");
}

TEST_F(RewardsTest, AllTwelveEggsButNoExplorerMedalGiveTheMedalAtLoad) {
    writeRecord(R"({"version": "1.1", "rewards": [2], "eggs": [1,2,3,4,5,6,7,8,9,10,11,12]})");
    auto panel = collection();
    // The medal given at load is appended after those already held, and the file is saved again
    // without waiting for another event.
    EXPECT_EQ(panel->rewardGot(), (std::vector<int>{2, RewardsCollection::MEDAL_EXPLORER}));
    EXPECT_EQ(savedRecord()["rewards"].get<std::vector<int>>(), (std::vector<int>{2, 5}));
    EXPECT_EQ(frameOf("items.x5"), 2);
    EXPECT_FALSE(panel->awarding()) << "recorded, not shown";
    EXPECT_FALSE(panel->visible());
}

TEST_F(RewardsTest, EggEightReportedThreeTimesSoundsAndAsksThreeTimesAndIsStoredOnce) {
    collection();
    auto& eggs = CaiDanController::getInstance();
    for (int i = 0; i < 3; ++i) eggs.check(CaiDanController::CAI_DAN_VAMPIRE_COFFIN);
    EXPECT_EQ(played(CaiDanController::FX_CAI_DAN), 3);
    EXPECT_EQ(adRequests(), 3);
    // The registry keeps one entry per report, while the panel and its record keep one per egg.
    // release(8) below therefore takes away a single entry and leaves two.
    EXPECT_EQ(eggs.ownedCaidan(), (std::vector<int>{8, 8, 8}));
    EXPECT_TRUE(eggs.isGot(8));
    EXPECT_EQ(RewardsCollection::getInstance()->eggGot(), (std::vector<int>{8}));
    EXPECT_EQ(savedRecord()["eggs"].get<std::vector<int>>(), (std::vector<int>{8}));
    EXPECT_EQ(frameOf("items.egg8"), 2);
    eggs.release(8);
    EXPECT_EQ(eggs.ownedCaidan(), (std::vector<int>{8, 8}));
}

TEST_F(RewardsTest, TheTwelfthDistinctEggAwardsTheExplorerMedalOnceWhateverTheOrder) {
    struct Order {
        std::vector<int> eggs;
        int direct;  // this egg is recorded by onEggGot directly (the lion stool), not reported
    };
    // The third order has 16 entries but twelve distinct ids, and its last one, 6, completes the
    // set through onEggGot. The fourth records 6 directly first and completes the set through
    // check(). A direct value of 0 matches no egg.
    const Order orders[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0},
        {{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 0},
        {{8, 8, 3, 5, 5, 1, 12, 2, 8, 7, 4, 9, 11, 10, 3, 6}, 6},
        {{6, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}, 6},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(::testing::Message() << "last " << order.eggs.back() << ", direct " << order.direct);
        // The orders share one test and so one data folder: without the reset, the removal and the
        // clear, eggs and sound counts of one order would carry into the next.
        testsupport::resetAppSingletons();
        std::filesystem::remove(recordPath());
        sounds->clear();
        auto panel = collection();
        for (int id : order.eggs) {
            if (id == order.direct) panel->onEggGot(id);
            else CaiDanController::getInstance().check(id);
        }
        EXPECT_EQ(std::count(panel->rewardGot().begin(), panel->rewardGot().end(), 5), 1);
        EXPECT_EQ(played(RewardsCollection::FX_REWARD), 1);
        EXPECT_TRUE(panel->awarding()) << "with its full show";
        EXPECT_TRUE(panel->visible());
        EXPECT_EQ(savedRecord()["rewards"].get<std::vector<int>>(), (std::vector<int>{5}));
        EXPECT_EQ(panel->eggGot().size(), 12u);
        finishShows();
        EXPECT_FALSE(panel->awarding());
    }
}

TEST_F(RewardsTest, EggIdsOutsideOneToTwelveAreNotRecorded) {
    auto panel = collection();
    panel->onEggGot(0);
    panel->onEggGot(13);
    EXPECT_TRUE(panel->eggGot().empty());
}

TEST_F(RewardsTest, TheCollectionHooksTheRegistryOnlyWhileItLives) {
    collection();
    RewardsCollection::resetForTests();
    CaiDanController::getInstance().check(4);  // the old panel is gone: nothing dangles
    // With no panel listening, the registry still records the egg on its own.
    EXPECT_TRUE(CaiDanController::getInstance().isGot(4));
}

}  // namespace
}  // namespace rewardstest
