// A record whose save is cut off at any step: afterwards the old content or the new content
// is read, never a broken file, and no temporary file is left lying about.
#include "platform/storage/AtomicWrite.h"
#include "platform/storage/Record.h"

#include "StorageTestSupport.h"

#include <memory>

namespace {

using nlohmann::json;
using platform::storage::Record;
using namespace storage_test;

// One step to fail at and which content a later open must then find; the tests below loop over a
// table of these instead of repeating the same body.
struct StepCase {
    Step failAt;
    bool newContentVisible;  // the failure came after the rename
};

// Only SyncDir has true: the rename has already put the new file under the record's name, so flush
// reports a failure although the new content is what gets read.
const StepCase kSteps[] = {
    {Step::CreateTemp, false}, {Step::Write, false},  {Step::SyncFile, false},
    {Step::Close, false},      {Step::Rename, false}, {Step::SyncDir, true},
};

class InterruptedWrite : public StorageTest {
protected:
    void saveEggs(const json& eggs) {
        // The record is released when this helper returns, so a later open has to read the file
        // instead of sharing the object still held here.
        auto r = *Record::open("vovaviro-youlechang");
        r->data()["eggs"] = eggs;
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(r->flush());
    }
    // What a fresh open reads, with the number of warnings it gave.
    std::pair<json, std::size_t> reread() {
        // Installed before the open, because a damaged file is reported while it is being opened.
        LogCatcher log;
        auto r = *Record::open("vovaviro-youlechang");
        return {r->data(), log.warnings.size()};
    }
};

TEST_F(InterruptedWrite, OldOrNewContentNeverABrokenFile) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(stepName(c.failAt));
        // Each round starts again from {1, 2} with the real operations, since the SyncDir round
        // leaves {1, 2, 3} in the file.
        saveEggs({1, 2});

        platform::storage::setFileOps(std::make_shared<FailingFileOps>(c.failAt));
        {
            // The inner scope drops the record before reread(); were it still held, the open there
            // would return this object with its unsaved eggs and prove nothing about the file.
            auto r = *Record::open("vovaviro-youlechang");
            r->data()["eggs"] = {1, 2, 3};
            platform::Status saved = r->flush();
            EXPECT_FALSE(saved);
            // The injected error carries the step's name, so finding it shows that flush failed at
            // the intended step and passed the reason on.
            EXPECT_NE(saved.error().find(stepName(c.failAt)), std::string::npos) << saved.error();
        }
        platform::storage::setFileOps(nullptr);

        auto [data, warnings] = reread();
        EXPECT_EQ(warnings, 0u);
        EXPECT_EQ(data["eggs"], c.newContentVisible ? json({1, 2, 3}) : json({1, 2}));
        // An exact list of names: a temporary file left in the folder would be a second entry.
        EXPECT_EQ(dir.names("data"), std::vector<std::string>{"vovaviro-youlechang.json"});
    }
}

TEST_F(InterruptedWrite, AFirstSaveCutOffLeavesNoRecordOrTheWholeOne) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(stepName(c.failAt));
        // Removing the whole folder makes each round a first save, even after the SyncDir round
        // has left a complete record.
        fs::remove_all(dir.path() / "data");

        platform::storage::setFileOps(std::make_shared<FailingFileOps>(c.failAt));
        {
            auto r = *Record::open("vovaviro-youlechang");
            r->data()["eggs"] = {5};
            EXPECT_FALSE(r->flush());
        }
        platform::storage::setFileOps(nullptr);

        auto [data, warnings] = reread();
        EXPECT_EQ(warnings, 0u);
        // The inner pair starts with a string, so the braces build the object {"eggs":[5]};
        // without a file the record reads as an empty object.
        const json expected = c.newContentVisible ? json{{"eggs", {5}}} : json::object();
        EXPECT_EQ(data, expected);
    }
}

TEST_F(InterruptedWrite, WhatADeadProcessLeftBehindIsIgnoredAndTheNextSaveWorks) {
    saveEggs({1});
    // The process "dies" with half its bytes in the temporary file: no clean-up runs.
    platform::storage::setFileOps(std::make_shared<FailingFileOps>(Step::Write, true));
    {
        auto r = *Record::open("vovaviro-youlechang");
        r->data()["eggs"] = {1, 9};
        EXPECT_FALSE(r->flush());
    }
    platform::storage::setFileOps(nullptr);
    EXPECT_EQ(dir.names("data").size(), 2u);  // the record and the torn temporary file

    auto [data, warnings] = reread();
    EXPECT_EQ(warnings, 0u);
    // The torn file never got the record's name, so the open still finds the earlier save.
    EXPECT_EQ(data["eggs"], json({1}));

    saveEggs({1, 9});
    EXPECT_EQ(reread().first["eggs"], json({1, 9}));
}

TEST(AtomicWrite, RefusesToReplaceWhenAskedNotTo) {
    ScratchDir dir;
    writeText(dir.path() / "taken.png", "old");
    platform::storage::AtomicWriteOptions keep;
    keep.replace = false;
    // The refusal must also clean up after itself, which the folder listing below checks.
    EXPECT_FALSE(platform::storage::writeAtomically(dir.str(), "taken.png", "new", keep));
    EXPECT_EQ(readText(dir.path() / "taken.png"), "old");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"taken.png"});

    // With default options the same call replaces the file.
    EXPECT_TRUE(platform::storage::writeAtomically(dir.str(), "taken.png", "new"));
    EXPECT_EQ(readText(dir.path() / "taken.png"), "new");
    EXPECT_FALSE(platform::storage::writeAtomically(dir.str(), "a/b", "x"));
}

}  // namespace
