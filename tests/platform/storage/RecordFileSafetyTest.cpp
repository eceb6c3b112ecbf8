// What may lie where a record's file should be: a file this run cannot read is kept as it
// is (it may hold good fields), a FIFO or a device never blocks or is read, and the
// temporary files of a save the process did not live to finish are cleared away.
#include "platform/storage/AtomicWrite.h"
#include "platform/storage/Record.h"

#include "StorageTestSupport.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using nlohmann::json;
using platform::storage::Record;
using namespace storage_test;
using namespace std::chrono_literals;

// A complete record that would open normally; its rewards are what a wrongly allowed save would
// destroy.
const std::string kGood =
    R"({"format":"playpark-record","version":1,"data":{"rewards":[1,2,3]}})";

// The real file operations, except that reading one path fails as an unreadable file does.
class UnreadableFileOps : public platform::storage::PosixFileOps {
public:
    // The path is compared as exact text, so it must be spelled as the record spells it;
    // dataPath("rec.json").string() does that.
    explicit UnreadableFileOps(std::string path) : path_(std::move(path)) {}
    platform::Result<std::optional<std::string>> readFile(const std::string& path,
                                                          std::size_t maxBytes) override {
        ++reads;
        // A failure, not an empty optional: the empty optional means that no file is there, and a
        // record may then be saved as new. The failure tells the record that something exists
        // which it could not read.
        if (path == path_) return platform::fail("cannot open " + path + ": Permission denied");
        return PosixFileOps::readFile(path, maxBytes);
    }
    int reads = 0;

private:
    std::string path_;
};

class RecordFileSafety : public StorageTest {
protected:
    void writeRecordFile(const std::string& text) {
        // writeText does not create folders, and the data folder does not exist until something
        // makes it.
        fs::create_directories(dir.path() / "data");
        writeText(dataPath("rec.json"), text);
    }
    // Open, change, save twice: what an app does with a record it thinks is new.
    void tryToOverwrite(LogCatcher& log) {
        auto r = *Record::open("rec");
        EXPECT_TRUE(r->data().empty());
        // The fields look like those of a new record; only writable() tells the two apart.
        EXPECT_FALSE(r->writable());
        r->data()["rewards"] = json::array();
        platform::Status first = r->flush();
        // The second attempt shows that the refusal lasts and is not used up by the first one.
        platform::Status second = r->flush();
        EXPECT_FALSE(first);
        EXPECT_FALSE(second);
        EXPECT_NE(first.error().find("could not be read"), std::string::npos) << first.error();
        // The single warning comes with the open; the two refused saves add none. The caller's
        // catcher therefore has to be in place before this helper runs.
        EXPECT_EQ(log.warnings.size(), 1u) << "one line for the whole run";
    }
};

TEST_F(RecordFileSafety, AFileThatCannotBeReadKeepsItsBytesThroughSaveAttempts) {
    writeRecordFile(kGood);
    platform::storage::setFileOps(std::make_shared<UnreadableFileOps>(dataPath("rec.json").string()));
    {
        LogCatcher log;
        tryToOverwrite(log);
        // ASSERT rather than EXPECT, because the next lines index warnings[0].
        ASSERT_EQ(log.warnings.size(), 1u);
        EXPECT_NE(log.warnings[0].find("Permission denied"), std::string::npos) << log.warnings[0];
        EXPECT_NE(log.warnings[0].find("not saved over"), std::string::npos) << log.warnings[0];
    }
    platform::storage::setFileOps(nullptr);
    EXPECT_EQ(readText(dataPath("rec.json")), kGood);
    EXPECT_EQ(dir.names("data"), std::vector<std::string>{"rec.json"});
    // Once it can be read again, its fields are all there.
    EXPECT_EQ((*Record::open("rec"))->data()["rewards"], json({1, 2, 3}));
}

TEST_F(RecordFileSafety, AFileWithoutReadPermissionKeepsItsBytesThroughSaveAttempts) {
    // Root bypasses the permission bits, so the open would succeed and the refusal could not be
    // seen.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its permissions say";
    writeRecordFile(kGood);
    fs::permissions(dataPath("rec.json"), fs::perms::none);
    {
        LogCatcher log;
        tryToOverwrite(log);
    }
    // The owner's rights must come back before readText, which would otherwise return an empty
    // string.
    fs::permissions(dataPath("rec.json"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readText(dataPath("rec.json")), kGood);
}

TEST_F(RecordFileSafety, AFifoInTheRecordsPlaceDoesNotBlockAndIsKept) {
    fs::create_directories(dir.path() / "data");
    const std::string fifo = dataPath("rec.json").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading normally waits for a writer. The open runs on its own thread so
    // that the wait below can give up after five seconds.
    auto opened = std::async(std::launch::async, [] {
        LogCatcher log;
        auto r = *Record::open("rec");
        // The pair is built while the catcher is still alive, so the count includes the warning
        // from the open.
        return std::make_pair(r->writable(), log.warnings.size());
    });
    // A future from std::async waits for its thread when destroyed. If the reader stayed blocked,
    // FAIL() would return into that wait and the run would hang.
    if (opened.wait_for(5s) != std::future_status::ready) {
        // Let the blocked reader go before failing, so the test run can end.
        int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing fails at once when no reader is waiting, so there may be
        // no descriptor to close.
        if (fd >= 0) ::close(fd);
        FAIL() << "opening a record whose file is a FIFO blocked";
    }
    auto [writable, warnings] = opened.get();
    EXPECT_FALSE(writable);
    EXPECT_EQ(warnings, 1u);
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(RecordFileSafety, OnlyRegularFilesAreRead) {
    // Apart from the data folder, since readFile is called directly here and no record is
    // involved.
    ScratchDir scratch;
    const fs::path fifo = scratch.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(scratch.path() / "folder");
    // The link exists but its target does not. That must be an error, unlike a path where nothing
    // lies at all.
    fs::create_symlink(scratch.path() / "nowhere", scratch.path() / "dangling");
    fs::create_symlink("/dev/null", scratch.path() / "device");
    struct Case {
        fs::path path;
        const char* reason;
    };
    // Each entry pairs a path with words its error must contain. The link to /dev/null shows that
    // the target's kind counts, and /dev/zero would supply bytes without end if it were read.
    const Case cases[] = {
        {fifo, "it is a FIFO"},
        {scratch.path() / "folder", "it is a folder"},
        {"/dev/zero", "it is a device"},
        {scratch.path() / "device", "it is a device"},
        {scratch.path() / "dangling", "dangling symbolic link"},
    };
    auto& ops = platform::storage::fileOps();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        auto read = ops.readFile(c.path.string(), 1 << 20);
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().find(c.reason), std::string::npos) << read.error();
        EXPECT_NE(read.error().find(c.path.string()), std::string::npos) << read.error();
    }
    // Nothing at the path is a success holding an empty optional, which is how a record that was
    // never saved can open without a warning.
    auto missing = ops.readFile((scratch.path() / "missing").string(), 1 << 20);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->has_value());
    writeText(scratch.path() / "big", std::string(2000, 'x'));
    // 2000 bytes against a limit of 1000: the read fails as a whole and does not return the first
    // 1000.
    auto big = ops.readFile((scratch.path() / "big").string(), 1000);
    ASSERT_FALSE(big);
    EXPECT_NE(big.error().find("larger than 1000 bytes"), std::string::npos) << big.error();
}

TEST_F(RecordFileSafety, LeftoverTemporaryFilesAreRemovedAtTheNextOpen) {
    writeRecordFile(kGood);
    // The names to be cleared consist of a dot, the record's file name, ".tmp-" and six
    // characters.
    const char* leftovers[] = {".rec.json.tmp-a1B2c3", ".rec.json.tmp-ZZZZZZ"};
    // Each of these misses that pattern in one way: another record's name, a suffix longer than
    // six, no leading dot, or no temporary suffix at all. The open must leave them alone.
    const char* others[] = {".other.json.tmp-a1B2c3", ".rec.json.tmp-longer-suffix", "rec.json.tmp-a1B2c3",
                            ".rec.json"};
    for (const char* n : leftovers) writeText(dataPath(n), "{\"format\":");
    for (const char* n : others) writeText(dataPath(n), "someone else's");

    LogCatcher log;
    auto r = *Record::open("rec");
    EXPECT_EQ(r->data()["rewards"], json({1, 2, 3}));
    std::vector<std::string> expected(std::begin(others), std::end(others));
    expected.push_back("rec.json");
    // names() returns a sorted list, so the expected one has to be sorted too.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.names("data"), expected);
    // Clearing leftovers is routine and must not warn.
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(RecordFileSafety, WhatAKilledSaveLeavesIsGoneAfterTheNextOpen) {
    {
        auto r = *Record::open("rec");
        r->data()["eggs"] = {1};
        ASSERT_TRUE(r->flush());
    }
    // Failing at the rename with crash set leaves a temporary file with all its bytes, because the
    // clean-up is suppressed as well.
    platform::storage::setFileOps(std::make_shared<FailingFileOps>(Step::Rename, true));
    {
        auto r = *Record::open("rec");
        r->data()["eggs"] = {1, 2};
        EXPECT_FALSE(r->flush());
    }
    platform::storage::setFileOps(nullptr);
    EXPECT_EQ(dir.names("data").size(), 2u);  // the record and the whole but unrenamed temporary file
    // Even a complete temporary file is not taken over: the eggs are {1}, not {1, 2}. This open is
    // also what clears the file away for the next check.
    EXPECT_EQ((*Record::open("rec"))->data()["eggs"], json({1}));
    EXPECT_EQ(dir.names("data"), std::vector<std::string>{"rec.json"});
}

}  // namespace
