// Library input no author would write but a damaged or hostile file may hold: names of any
// length cost next to nothing to report, and a library file that cannot be read (a link to
// nothing, a device, a FIFO, a folder) is an error naming it, never skipped or waited on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Assets.h"
#include "platform/library/LibraryTestUtil.h"
#include "platform/library/Names.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::library;
using Clock = std::chrono::steady_clock;

// The clock is a steady one, so a change of the system time during a test cannot distort the
// result.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Many names, so that a lookup without a bound would have real work to do.
std::string libraryWithSymbols(int n, const std::string& extra) {
    // Each generated symbol ends in a comma, so extra has to be one last member without a comma of
    // its own; an empty extra would leave invalid JSON.
    std::string json = R"({"symbols": {)";
    for (int i = 0; i < n; ++i) json += "\"Symbol" + std::to_string(i) + "\": {},";
    return json + extra + "}}";
}

TEST(LongNames, AHundredThousandCharacterUnknownSymbolIsReportedAtOnce) {
    const std::string longName(100000, 'Q');
    const auto start = Clock::now();
    const auto errors =
        libtest::errorsOf(libraryWithSymbols(300, R"("User": {"content": [{"symbol": ")" + longName + "\"}]}"));
    // The time includes parsing the 300 symbols, so the bound is on the whole load and not just on
    // the lookup.
    EXPECT_LT(secondsSince(start), 0.5);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text().find("unknown symbol: a name of 100000 characters (the limit is 256)"),
              std::string::npos)
        << errors[0].text().substr(0, 300);
    EXPECT_LT(errors[0].text().size(), 300u) << "the name is not echoed whole";
}

TEST(LongNames, CreateRefusesAMegabyteNameAtOnce) {
    // Lamp and 300 other symbols are there to be compared with, so a search for similar names
    // would have candidates.
    auto d = libtest::domainOf(libraryWithSymbols(300, R"("Lamp": {})"));
    libtest::LogCapture log;
    const auto start = Clock::now();
    EXPECT_EQ(d->create(std::string(1 << 20, 'L')), nullptr);
    // One character past the limit of 256, which pins the boundary, while the megabyte name above
    // tests the cost.
    EXPECT_EQ(d->create(std::string(257, 'L')), nullptr);
    EXPECT_LT(secondsSince(start), 0.5);
    EXPECT_EQ(log.count("a name of 1048576 characters (the limit is 256)"), 1) << log.lines.size();
    EXPECT_EQ(log.count("a name of 257 characters"), 1);
}

TEST(LongNames, SuggestionsStayCheapForAnyWordAndStillFindTheCloseName) {
    std::vector<std::string> names;
    for (int i = 0; i < 2000; ++i) names.push_back("canting.Lamp" + std::to_string(i));
    names.push_back(std::string(200, 'a'));
    const auto start = Clock::now();
    EXPECT_EQ(closest(std::string(256, 'a'), names), "");  // 56 edits away
    // One edit away, so a long name still gets its suggestion as long as it is within the limit of
    // 256.
    EXPECT_EQ(closest(std::string(201, 'a'), names), std::string(200, 'a'));
    // Over the limit, so the answer is empty whatever the list holds.
    EXPECT_EQ(closest(std::string(100000, 'a'), names), "");
    // Fifty searches through 2001 names, with a word long enough that full edit distances to the
    // 200-character name would add up.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(closest(std::string(180, 'b'), names), "");
    EXPECT_LT(secondsSince(start), 0.5);

    struct Case {
        const char* word;
        const char* meant;
    };
    // The words meant to match are one edit away. "canting.Lamp17x" is also one edit from
    // "canting.Lamp170", yet the answer has to be "canting.Lamp17".
    const Case cases[] = {
        {"canting.lamp17", "canting.Lamp17"},  // case alone
        {"canting.Lamp17x", "canting.Lamp17"},
        {"canting.Lmp17", "canting.Lamp17"},
        {"cantingLamp1", "canting.Lamp1"},
        {"scal", "scale"},
        {"zzzzzzzzzz", ""},
    };
    std::vector<std::string> fields = names;
    fields.push_back("scale");
    for (const Case& c : cases) EXPECT_EQ(closest(c.word, fields), c.meant) << c.word;
}

// Runs against a scratch asset folder that starts with one good library, a.json. The process id in
// the folder's name keeps test runs side by side apart.
class UnreadableLibraryFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset folder and the domain are shared by the whole process, so the old folder is
        // kept for TearDown and the domain is emptied both before and after a test.
        before_ = platform::assets::dir();
        root_ = fs::path(::testing::TempDir()) / ("playpark-bad-library-" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left behind.
        fs::remove_all(root_);
        fs::create_directories(root_ / "library");
        std::ofstream(root_ / "library" / "a.json") << R"({"symbols": {"Good": {}}})";
        platform::assets::setDir(root_.string());
        domain().clear();
    }
    void TearDown() override {
        platform::assets::setDir(before_);
        domain().clear();
        fs::remove_all(root_);
    }
    fs::path lib(const std::string& name) const { return root_ / "library" / name; }

    fs::path root_;
    std::string before_;
};

TEST_F(UnreadableLibraryFiles, EachIsAnErrorNamingIt) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*make)(const fs::path&);
        const char* reason;
    };
    const Case cases[] = {
        {"a dangling link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone.json", p); },
         "dangling symbolic link"},
        {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, "it is a device"},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "it is a FIFO"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path bad = lib("b.json");
        c.make(bad);
        // Opening a FIFO for reading normally blocks until there is a writer, so a loader that
        // opened b.json without looking at its kind would hang here.
        const auto errors = loadStartupLibraries();
        ASSERT_EQ(errors.size(), 1u) << describe(errors);
        EXPECT_EQ(errors[0].file, bad.string());
        EXPECT_NE(errors[0].text().find(bad.string()), std::string::npos);
        EXPECT_NE(errors[0].message.find(c.reason), std::string::npos) << errors[0].message;
        EXPECT_TRUE(domain().symbolNames().empty()) << "a set with a bad file loads nothing";
        // Frees the path for the next case. For a link this removes the link itself and not what
        // it points to.
        fs::remove(bad);
    }
    // With b.json gone the same folder loads, which shows that a.json was fine and had been held
    // back by its neighbour.
    EXPECT_TRUE(loadStartupLibraries().empty());
    EXPECT_TRUE(domain().find("Good"));
}

TEST_F(UnreadableLibraryFiles, APictureBesideTheLibraryThatIsNotAFileIsNamed) {
    // Replaces the good library from SetUp. This one is readable and valid; only the picture it
    // names is not.
    std::ofstream(lib("a.json")) << R"({"symbols": {"Sun": {"bitmap": "sun.png"}}})";
    fs::create_symlink(root_ / "nowhere.png", lib("sun.png"));
    const auto errors = loadStartupLibraries();
    ASSERT_EQ(errors.size(), 1u) << describe(errors);
    EXPECT_NE(errors[0].message.find("picture file \"sun.png\" cannot be read"), std::string::npos)
        << errors[0].message;
    EXPECT_NE(errors[0].message.find("dangling symbolic link"), std::string::npos) << errors[0].message;
}

}  // namespace
