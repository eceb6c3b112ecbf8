// The authoring tools: the sample library checks clean and every symbol of it renders; a
// rendered symbol has the pixels of its art; bad requests fail with a reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Assets.h"
#include "platform/library/LibraryTestUtil.h"
#include "platform/library/Tools.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::library;

// The assets folder and the symbol domain belong to the whole process. Each test therefore notes
// the folder it found, works on its own, and puts the old one back with an empty domain, so that
// no symbols reach the tests after it.
class Tools : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before useAssets, which replaces the folder that TearDown restores.
        before_ = platform::assets::dir();
        out_ = fs::path(::testing::TempDir()) / "playpark-library-tools";
        fs::create_directories(out_);
        useAssets(PLAYPARK_SOURCE_DIR "/assets");
    }
    void TearDown() override {
        platform::assets::setDir(before_);
        domain().clear();
    }
    // Clearing goes with each change of folder, or symbols loaded from the old one would still be
    // found. The tools load the libraries themselves when they need them, so most tests call them
    // straight after this.
    void useAssets(const std::string& dir) {
        platform::assets::setDir(dir);
        domain().clear();
    }
    std::string out(const std::string& name) const { return (out_ / name).string(); }

    // Whether any pixel differs from the light checker the tools draw under the art.
    static bool drawsSomething(const platform::BitmapData& img) {
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const uint32_t p = img.getPixel32(x, y);
                // These are the two colours of the checker, as alpha, red, green, blue. Art in
                // exactly one of them counts as nothing drawn.
                if (p != 0xFFFFFFFFu && p != 0xFFEDEDEDu) return true;
            }
        }
        return false;
    }

    std::string before_;
    fs::path out_;
};

TEST_F(Tools, TheSampleLibraryChecksCleanAndEveryFrameOfEverySymbolRenders) {
    EXPECT_EQ(checkLibrary(), 0);
    const auto errors = loadStartupLibraries();
    ASSERT_TRUE(errors.empty()) << describe(errors);
    const auto names = domain().symbolNames();
    ASSERT_GE(names.size(), 8u);
    for (const std::string& name : names) {
        if (domain().find(name)->file != "shell.json") continue;  // the sample library
        // A symbol that is not a MovieClip has no frames to step through, so only frame 1 is
        // rendered.
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(domain().create(name, true));
        const int frames = clip ? clip->totalFrames() : 1;
        for (int f = 1; f <= frames; ++f) {
            auto img = renderSymbolImage(name, f, 1.0);
            ASSERT_TRUE(img) << name << " frame " << f << ": " << img.error();
            EXPECT_TRUE(drawsSomething(**img) || name == "ComingSoonLabel") << name << " frame " << f;
        }
        platform::Status rendered = renderSymbol(name, 1, 0.5, out(name + ".png"));
        EXPECT_TRUE(rendered) << rendered.error();
    }
    platform::Status sheetDone = contactSheet(out("sheet.png"), "shell.json");
    ASSERT_TRUE(sheetDone) << sheetDone.error();
    auto sheet = platform::BitmapData::fromPng(out("sheet.png"));
    ASSERT_TRUE(sheet) << sheet.error();
    size_t shellSymbols = 0;
    for (const std::string& name : names) shellSymbols += domain().find(name)->file == "shell.json";
    // The sheet is a grid about as wide as it is high, with cells 240 pixels wide. With 8 symbols
    // the root is 2.83, so 3 columns and a width of 720.
    const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(shellSymbols))));
    EXPECT_EQ((*sheet)->width(), cols * 240);
}

TEST_F(Tools, ARenderedSymbolHasThePixelsOfItsArt) {
    const fs::path dir = out_ / "assets-pixels";
    fs::create_directories(dir / "library");
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before the library is loaded.
    std::ofstream(dir / "library" / "a.json") << R"({"symbols": {
      "Box": {"content": [{"rect": [10, 20, 10, 5], "fill": "#E84A5F"}]},
      "Two": {"frames": 2, "layers": [{"keyframes": [{"frame": 2, "content": [{"symbol": "Box", "x": 100}]}]}]}
    }})";
    useAssets(dir.string());
    auto rendered = renderSymbolImage("Box", 1, 2.0);
    ASSERT_TRUE(rendered) << rendered.error();
    const auto& img = *rendered;
    // The image is cut to the art, so the rect's offset of 10,20 does not count. At scale 2 the 10
    // by 5 rect is 20 by 10 pixels, and the margin is not scaled: 36 by 26.
    EXPECT_EQ(img->width(), 2 * 10 + 16) << "the symbol's bounds at the scale, 8 units of margin each side";
    EXPECT_EQ(img->height(), 2 * 5 + 16);
    // The art starts at pixel 8,8, so 18,13 is in its middle. Pixel 2,2 is in the margin, where
    // the white of the checker shows.
    EXPECT_EQ(img->getPixel32(8 + 10, 8 + 5), 0xFFE84A5Fu);
    EXPECT_EQ(img->getPixel32(2, 2), 0xFFFFFFFFu);
    // Frame 1 of "Two" is empty and frame 2 has the box at x 100. The width of 26 shows that the
    // bounds are those of the frame asked for and do not reach back to the origin.
    auto renderedTwo = renderSymbolImage("Two", 2, 1.0);
    ASSERT_TRUE(renderedTwo) << renderedTwo.error();
    const auto& two = *renderedTwo;
    EXPECT_EQ(two->width(), 10 + 16);
    EXPECT_EQ(two->getPixel32(8 + 5, 8 + 2), 0xFFE84A5Fu);
}

TEST_F(Tools, BadRequestsFailWithAReason) {
    struct Case {
        const char* name;
        int frame;
        double scale;
        const char* error;
    };
    // A request is refused before anything is drawn: an unknown name, a frame past the last, a
    // frame other than 1 for a symbol without frames, and a scale of 0.
    const Case cases[] = {
        {"NoSuchSymbol", 1, 1, "no symbol \"NoSuchSymbol\" in the loaded libraries"},
        {"LoadingSpinner", 13, 1, "\"LoadingSpinner\" has frames 1 to 12, not 13"},
        {"Sparkle", 2, 1, "\"Sparkle\" is a picture: it has frame 1 only"},
        {"PlayButton", 1, 0, "the scale must be above 0"},
    };
    for (const Case& c : cases) {
        platform::Status r = renderSymbol(c.name, c.frame, c.scale, out("x.png"));
        EXPECT_FALSE(r) << c.name;
        EXPECT_EQ(r.error(), c.error);
    }
    // The symbol is good, but its folder does not exist and is not created, so the failure comes
    // from writing the file.
    platform::Status r = renderSymbol("PlayButton", 1, 1, out("no/such/dir/x.png"));
    EXPECT_FALSE(r);
    EXPECT_NE(r.error().find("cannot write"), std::string::npos) << r.error();
    r = contactSheet(out("s.png"), "nothing.json");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error(), "no symbols in nothing.json");
}

TEST_F(Tools, CheckingABrokenLibraryFails) {
    const fs::path dir = out_ / "assets-broken";
    fs::create_directories(dir / "library");
    std::ofstream(dir / "library" / "a.json") << R"({"symbols": {"A": {"content": [{"symbol": "B"}]}}})";
    useAssets(dir.string());
    // Must start before the check, which reports its findings on stderr, and end before the text
    // is compared.
    testing::internal::CaptureStderr();
    EXPECT_EQ(checkLibrary(), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(R"(a.json:1: symbol "A", frame 1, field content[0].symbol: unknown symbol "B")"), std::string::npos) << err;
    // "A" itself exists; the unknown symbol inside it is enough to make rendering fail, with the
    // same reason as the check gives.
    platform::Status r = renderSymbol("A", 1, 1, out("a.png"));
    EXPECT_FALSE(r);
    EXPECT_NE(r.error().find("unknown symbol \"B\""), std::string::npos) << r.error();
}

}  // namespace
