// The loaded libraries: start-up files loaded together, libraries added at run time (or
// rejected whole, leaving the loaded ones as they were), pictures beside a library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Assets.h"
#include "platform/display/Bitmap.h"
#include "platform/library/LibraryTestUtil.h"

namespace {

namespace fs = std::filesystem;
using platform::library::Domain;

// Runs Domain against small libraries given inline or written to a temporary folder: one library
// using another's symbols, refused loads, pictures, and the start-up folder. TempDir supplies the
// files and removes them when it leaves scope. Three tests use Domains of their own, while the
// start-up test works through the process-wide domain() and assets directory, so it clears and
// restores them. In the first two tests the order of loads matters, because a later load is
// checked against what is already there.
class TempDir {
public:
    TempDir() {
        // The process id keeps test programs running side by side apart, and the counter separates
        // folders within one process: process 4242 gets playpark-lib-4242-0, then
        // playpark-lib-4242-1.
        path_ = fs::temp_directory_path() / ("playpark-lib-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // Passing an error_code selects the overload that reports failure instead of throwing; an
        // exception leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would share the folder, and whichever object died first would delete it under the
    // other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path(const std::string& rel = "") const { return rel.empty() ? path_.string() : (path_ / rel).string(); }
    void write(const std::string& rel, const std::string& text) const {
        fs::create_directories((path_ / rel).parent_path());
        // The unnamed stream closes at the end of the statement, so the text is written out before
        // a later load reads it.
        std::ofstream(path_ / rel, std::ios::binary) << text;
    }
    // A small PNG with one red pixel at (1, 1).
    void picture(const std::string& rel, int w, int h) const {
        fs::create_directories((path_ / rel).parent_path());
        platform::BitmapData b(w, h, true, 0xFF00FF00);
        // w and h must be at least 2 for this pixel to exist.
        b.setPixel32(1, 1, 0xFFFF0000);
        // ASSERT returns only from this helper: a failed save marks the test as failed, but the
        // calling test runs on.
        ASSERT_TRUE(b.savePng(path(rel)));
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    fs::path path_;
};

TEST(Domain, ALibraryLoadedLaterAddsSymbolsThatMayUseTheLoadedOnes) {
    Domain d;
    ASSERT_TRUE(d.loadBytes(R"({"symbols": {"Frame": {"content": [{"rect": [0, 0, 200, 200], "fill": "#FFFFFF"}]}}})", "shell.json").empty());
    const auto errors = d.loadBytes(R"({"root": "Res", "symbols": {
        "Thumb1": {"content": [{"symbol": "Frame", "name": "f"}]},
        "Res": {"content": [{"symbol": "Thumb1", "name": "t1"}]}}})", "remote.json");
    ASSERT_TRUE(errors.empty()) << platform::library::describe(errors);
    // Names from both libraries come back in one sorted list: Res precedes Thumb1 although the
    // file lists it second.
    EXPECT_EQ(d.symbolNames(), (std::vector<std::string>{"Frame", "Res", "Thumb1"}));
    EXPECT_EQ(d.rootOf("remote.json"), "Res");
    auto root = std::dynamic_pointer_cast<platform::MovieClip>(d.create(d.rootOf("remote.json")));
    ASSERT_TRUE(root);
    auto t1 = root->getChild<platform::MovieClip>("t1");
    ASSERT_TRUE(t1);
    EXPECT_TRUE(t1->getChildByName("f"));
}

TEST(Domain, ABrokenLibraryIsRejectedWholeAndTheLoadedOnesStayAsTheyWere) {
    Domain d;
    // Lamp's class x.Lamp is a taken name as well; the cases below collide with it and with Frame.
    ASSERT_TRUE(d.loadBytes(R"({"symbols": {"Frame": {}, "Lamp": {"class": "x.Lamp"}}})", "shell.json").empty());
    struct Case {
        const char* what;
        const char* json;
        const char* part;
    };
    const Case cases[] = {
        {"one bad symbol among good ones",
         R"({"symbols": {"Good": {}, "Bad": {"content": [{"symbol": "Nope"}]}}})", "unknown symbol \"Nope\""},
        {"a name that is loaded already", R"({"symbols": {"Good": {}, "Frame": {}}})",
         "symbol \"Frame\" is loaded already (from shell.json)"},
        {"a name that is a loaded symbol's class", R"({"symbols": {"Good": {}, "x.Lamp": {}}})",
         "is the class of symbol \"Lamp\""},
        {"a class that is a loaded symbol's name", R"({"symbols": {"Good": {"class": "Frame"}}})",
         "is also the name of a symbol loaded from shell.json"},
        {"not JSON at all", "<html>502 Bad Gateway</html>", "invalid JSON"},
        {"cut short", R"({"symbols": {"Good": {})", "invalid JSON"},
    };
    for (const Case& c : cases) {
        // One Domain takes every case, so anything a refused load left behind would also show in
        // the checks after later cases. Good is the witness: where a case declares it, it must
        // still not be found.
        const auto errors = d.loadBytes(c.json, "remote.json");
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_NE(errors[0].text().find(c.part), std::string::npos) << c.what << ": " << errors[0].text();
        EXPECT_EQ(d.symbolNames(), (std::vector<std::string>{"Frame", "Lamp"})) << c.what;
        EXPECT_EQ(d.find("Good"), nullptr) << c.what;
        EXPECT_EQ(d.libraries().size(), 1u) << c.what;
    }
    EXPECT_TRUE(d.create("Frame"));
}

TEST(Domain, PicturesBesideALibraryAreCheckedAndShownAsBitmaps) {
    TempDir dir;
    dir.picture("pics/star.png", 4, 3);
    dir.write("lib.json", R"({"symbols": {
        "Star": {"bitmap": "pics/star.png"},
        "Star2": {"bitmap": "pics/star.png"},
        "Sign": {"content": [{"symbol": "Star", "name": "s", "x": 10}]}}})");
    Domain d;
    auto errors = d.loadFiles({dir.path("lib.json")});
    ASSERT_TRUE(errors.empty()) << platform::library::describe(errors);
    auto data = d.bitmapData("Star");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->width(), 4);
    EXPECT_EQ(data->height(), 3);
    EXPECT_EQ(data->getPixel32(1, 1), 0xFFFF0000u);
    EXPECT_EQ(d.bitmapData("Star2"), data) << "one file is read once";
    EXPECT_EQ(d.bitmapData("Sign"), nullptr);
    auto bmp = std::dynamic_pointer_cast<platform::Bitmap>(d.create("Star"));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->bitmapData(), data);
    auto sign = std::dynamic_pointer_cast<platform::MovieClip>(d.create("Sign"));
    auto s = sign->getChild<platform::Bitmap>("s");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->x(), 10);
    auto copy = std::dynamic_pointer_cast<platform::Bitmap>(platform::library::cloneOf(*s));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->bitmapData(), data);

    dir.write("broken.png", "not a png at all");
    dir.write("bad.json", R"({"symbols": {
        "Missing": {"bitmap": "missing.png"},
        "Broken": {"bitmap": "broken.png"}}})");
    errors = Domain().loadFiles({dir.path("bad.json")});
    // Both symbols are reported, in file order; a sorted order would put Broken first.
    ASSERT_EQ(errors.size(), 2u) << platform::library::describe(errors);
    EXPECT_EQ(errors[0].symbol, "Missing");
    EXPECT_EQ(errors[0].field, "bitmap");
    EXPECT_NE(errors[0].message.find("picture file \"missing.png\" not found beside the library"), std::string::npos);
    EXPECT_EQ(errors[1].symbol, "Broken");
    EXPECT_NE(errors[1].message.find("is not a readable PNG"), std::string::npos) << errors[1].message;

    // From bytes, pictures come from the reader the caller gives.
    std::string pngBytes(static_cast<size_t>(fs::file_size(dir.path("pics/star.png"))), '\0');
    std::ifstream(dir.path("pics/star.png"), std::ios::binary).read(pngBytes.data(), static_cast<std::streamsize>(pngBytes.size()));
    Domain remote;
    errors = remote.loadBytes(R"({"symbols": {"Thumb": {"bitmap": "thumb.png"}}})", "res.json",
                              [&](const std::string& name) -> platform::Result<std::string> {
                                  if (name != "thumb.png") return platform::fail("no " + name);
                                  return pngBytes;
                              });
    ASSERT_TRUE(errors.empty()) << platform::library::describe(errors);
    // Width 4 is that of star.png. No thumb.png was ever written, so the pixels can only have come
    // through the reader.
    EXPECT_EQ(remote.bitmapData("Thumb")->width(), 4);
}

TEST(Domain, StartUpLoadsEveryFileOfTheLibraryFolderTogether) {
    TempDir dir;
    // The assets directory is global to the process, so the old value is kept and put back at the
    // end for tests that run later.
    const std::string before = platform::assets::dir();
    platform::assets::setDir(dir.path());
    platform::library::domain().clear();
    // a.json refers to FromB, which only b.json defines: loading the files one by one in name
    // order would fail with an unknown symbol.
    dir.write("library/a.json", R"({"symbols": {"UsesB": {"content": [{"symbol": "FromB", "name": "b"}]}}})");
    dir.write("library/b.json", R"({"symbols": {"FromB": {}}})");
    // Must be passed over: read as a library, this text would be invalid JSON and give an error.
    dir.write("library/notes.txt", "not a library");
    auto errors = platform::library::loadStartupLibraries();
    EXPECT_TRUE(errors.empty()) << platform::library::describe(errors);
    EXPECT_TRUE(platform::library::create("UsesB"));
    // Without this the next start-up load would meet UsesB and FromB as already loaded.
    platform::library::domain().clear();

    // One bad file must keep the valid a.json and b.json out too, while the single error names
    // c.json alone.
    dir.write("library/c.json", R"({"symbols": {"Broken": {"frames": -1}}})");
    errors = platform::library::loadStartupLibraries();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text(), R"(c.json:1: symbol "Broken", field frames: out of range: -1 (allowed 1 to 100000))");
    EXPECT_TRUE(platform::library::domain().symbolNames().empty()) << "nothing of a broken start-up set is loaded";

    platform::assets::setDir(dir.path("nowhere"));
    errors = platform::library::loadStartupLibraries();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text().find("the library folder is missing"), std::string::npos);
    platform::assets::setDir(before);
    platform::library::domain().clear();
}

}  // namespace
