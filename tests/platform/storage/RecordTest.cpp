/*
 * Exercises a record's life from open through changed fields and flush to a later open, with the
 * real file operations in a scratch folder. Changes stay in memory until flush, and holders of one
 * name share one object, so a test that wants to see the file must first let go of its record. The
 * remaining cases cover refused names, files that do not hold a valid record, fields that cannot
 * be written and a run without a data folder.
 */
#include "platform/storage/Record.h"

#include "StorageTestSupport.h"


namespace {

using nlohmann::json;
using platform::storage::Record;
using namespace storage_test;

class RecordTest : public StorageTest {};

TEST_F(RecordTest, FieldsSurviveFlushAndReopen) {
    {
        auto r = *Record::open("vovaviro-youlechang");
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->data().is_object());
        EXPECT_TRUE(r->data().empty());
        r->data()["version"] = "1.1";
        r->data()["rewards"] = {7, 3};
        r->data()["eggs"] = json::array();
        // Braces whose entries are all pairs starting with a string become an object, while {7, 3}
        // above becomes an array.
        r->data()["nested"] = {{"on", true}, {"name", "灯"}, {"x", 2.5}};
        platform::Status saved = r->flush();
        ASSERT_TRUE(saved) << saved.error();
    }
    // The first record went out of scope with the block, so these values come from the file.
    auto again = *Record::open("vovaviro-youlechang");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->data()["version"], "1.1");
    EXPECT_EQ(again->data()["rewards"], json({7, 3}));
    EXPECT_EQ(again->data()["eggs"], json::array());
    EXPECT_EQ(again->data()["nested"]["name"], "灯");
    EXPECT_EQ(again->data()["nested"]["x"], 2.5);
    EXPECT_EQ(again->path(), dataPath("vovaviro-youlechang.json").string());
}

TEST_F(RecordTest, NothingIsWrittenBeforeFlush) {
    auto r = *Record::open("rilo_movie_hint");
    r->data()["video"] = "12";
    EXPECT_FALSE(fs::exists(dataPath("rilo_movie_hint.json")));
    // Dropping the only holder discards the unsaved field; the next open starts from the absent
    // file.
    r.reset();
    EXPECT_TRUE((*Record::open("rilo_movie_hint"))->data().empty());
}

TEST_F(RecordTest, OpeningTheSameNameGivesTheSameRecordWhileItIsHeld) {
    auto a = *Record::open("shared");
    a->data()["n"] = 1;
    auto b = *Record::open("shared");
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(b->data()["n"], 1);
    // The first record is still held, so its address cannot have been reused and a different
    // pointer really means a different record.
    EXPECT_NE(Record::open("other")->get(), a.get());
}

TEST_F(RecordTest, AMissingRecordIsEmptyWithoutAWarning) {
    LogCatcher log;
    auto r = *Record::open("never-written");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->data().empty());
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(RecordTest, RefusesNamesThatAreNotPlainRecordNames) {
    // Covers path separators, leading and doubled dots, blanks, control characters, shell
    // characters and letters outside ASCII.
    const char* refused[] = {"", ".", "..", "../escape", "a/b", "/etc/passwd", ".hidden",
                             "a..b", "with space", "tab\tname", "new\nline", "semi;colon",
                             "back\\slash", "名字", "star*", "x$(rm)"};
    for (const char* name : refused) {
        // A new catcher for each name, so the count of one error belongs to that name alone.
        LogCatcher log;
        auto r = Record::open(name);
        ASSERT_FALSE(r) << name;
        EXPECT_NE(r.error().find("refused record name"), std::string::npos) << name;
        EXPECT_EQ(log.errors.size(), 1u) << name;
    }
    // One character over the limit; the name of 100 characters at the end is accepted.
    EXPECT_FALSE(Record::open(std::string(101, 'a')));
    // Nothing was created anywhere: not in the data folder, not above it.
    EXPECT_FALSE(fs::exists(dir.path() / "data"));
    // Where "../escape" would have ended up had it been joined to the data folder.
    EXPECT_FALSE(fs::exists(dir.path() / "escape.json"));

    // Single dots inside or at the end are allowed, as are capitals, digits, hyphens and
    // underscores.
    const char* accepted[] = {"a", "vovaviro-youlechang", "rilo_movie_hint", "v1.2", "A-Z_0.9",
                              "trailing."};
    for (const char* name : accepted) EXPECT_TRUE(Record::open(name)) << name;
    EXPECT_TRUE(Record::open(std::string(100, 'a')));
}

// What a record file may hold that is not a record of ours.
struct BadFile {
    const char* what;
    std::string content;
};

TEST_F(RecordTest, ADamagedOrForeignRecordReadsEmptyWithOneWarningAndIsReplacedByFlush) {
    const std::string good =
        R"({"format":"playpark-record","version":1,"data":{"rewards":[1,2,3]}})";
    // The cases go from text that does not parse, through JSON of the wrong shape, to a good
    // record with one brace too many. The nested one is 100000 arrays inside each other, which
    // must end in the same warning and not exhaust the stack.
    const BadFile cases[] = {
        {"empty file", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"not JSON", "\x89PNG\r\n\x1a\n binary"},
        {"JSON array", "[1,2,3]"},
        {"JSON text", "\"hello\""},
        {"foreign object", R"({"rewards":[1,2],"eggs":[]})"},
        {"wrong marker", R"({"format":"something-else","version":1,"data":{}})"},
        {"future version", R"({"format":"playpark-record","version":2,"data":{}})"},
        {"version as text", R"({"format":"playpark-record","version":"1","data":{}})"},
        {"data not object", R"({"format":"playpark-record","version":1,"data":[1]})"},
        {"no data", R"({"format":"playpark-record","version":1})"},
        {"deeply nested", std::string(100000, '[') + std::string(100000, ']')},
        {"trailing garbage", good + "}"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(dir.path() / "data");
        writeText(dataPath("rec.json"), c.content);
        {
            // This catcher and its record end with the block, before the second catcher is made; a
            // catcher's destructor removes whatever sink is installed.
            LogCatcher log;
            auto r = *Record::open("rec");
            ASSERT_TRUE(r);
            EXPECT_TRUE(r->data().is_object());
            EXPECT_TRUE(r->data().empty());
            ASSERT_EQ(log.warnings.size(), 1u);
            EXPECT_NE(log.warnings[0].find("rec"), std::string::npos);

            r->data()["eggs"] = {4};
            // These files could be read and held no valid record, so saving over them is allowed,
            // unlike a file that could not be read.
            ASSERT_TRUE(r->flush());
        }
        LogCatcher log;
        auto reread = *Record::open("rec");
        EXPECT_EQ(reread->data()["eggs"], json({4}));
        EXPECT_TRUE(log.warnings.empty());
    }
}

TEST_F(RecordTest, AnUnreadableRecordIsEmptyWithOneWarning) {
    // Also creates the data folder on the way.
    fs::create_directories(dataPath("rec.json"));  // a folder where the file should be
    LogCatcher log;
    auto r = *Record::open("rec");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->data().empty());
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_FALSE(r->writable());
}

TEST_F(RecordTest, FlushRefusesFieldsItCannotWriteAndKeepsTheOldFile) {
    auto r = *Record::open("rec");
    r->data()["a"] = 1;
    ASSERT_TRUE(r->flush());
    const std::string before = readText(dataPath("rec.json"));

    struct Case {
        const char* what;
        json data;
    };
    // The library's dump throws by default on text that is not UTF-8; flush has to answer with a
    // failed Status instead.
    const Case cases[] = {
        {"not an object", json::array({1, 2})},
        {"a number", json(5)},
        {"text that is not UTF-8", json{{"name", std::string("\xff\xfe")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCatcher log;
        // Replaces the whole root value, so nothing from the previous round remains.
        r->data() = c.data;
        platform::Status saved = r->flush();
        EXPECT_FALSE(saved);
        EXPECT_FALSE(saved.error().empty());
        EXPECT_EQ(log.warnings.size(), 1u);
        // Byte for byte the file from the one good save.
        EXPECT_EQ(readText(dataPath("rec.json")), before);
    }
}

TEST_F(RecordTest, WithoutADataFolderRecordsLiveForTheRunOnly) {
    EnvGuard env;
    env.set("HOME", nullptr);
    env.set("XDG_DATA_HOME", nullptr);
    // With the setting cleared, the folder would come from the environment, which is why both
    // variables are unset first.
    platform::storage::setDataDir("");

    auto r = *Record::open("rec");
    ASSERT_TRUE(r);
    // An empty path marks a record with no file behind it; its fields can still be used in memory.
    EXPECT_TRUE(r->path().empty());
    r->data()["a"] = 1;
    platform::Status saved = r->flush();
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.error().find("no data folder"), std::string::npos);
}

}  // namespace
