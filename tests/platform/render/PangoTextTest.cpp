// The pango text back-end: glyphs that show (Chinese and Latin, no boxes), the language's
// Han forms, wrapping, alignment, leading, bold, outline, clipping to the box, bad input
// and missing font files; text drawn through the compositor and into bitmaps.
#include "platform/render/PangoText.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>

#include "RenderFixture.h"
#include "platform/core/Log.h"
#include "platform/render/FontSetup.h"

namespace rendertest {
namespace {

// Pixels in `area` darker than the white page (a channel below 160).
int ink(const BitmapData& b, const Rect& area) {
    // The corners are cut to whole pixels and the right and bottom edges are left out, so an area
    // may end exactly at the bitmap's size, as Rect{121, 0, 179, 80} does at 300 x 80.
    int n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
            const uint32_t c = rgb(b, x, y);
            // The darkest channel decides, so strongly coloured ink counts too: pure red has a
            // lowest channel of 0, the white page 255.
            if (std::min({red(c), green(c), blue(c)}) < 160) ++n;
        }
    }
    return n;
}

// The mean x of the ink, or -1 without ink.
double inkCentreX(const BitmapData& b) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const uint32_t c = rgb(b, x, y);
            if (std::min({red(c), green(c), blue(c)}) < 160) {
                sum += x;
                ++n;
            }
        }
    }
    // A field that drew nothing gives -1, which lies below every lower bound in the alignment
    // cases, so it fails there instead of dividing by zero.
    return n ? sum / n : -1;
}

// Black text by default, in a 300 x 80 box without word wrap; the bitmap checks below take their
// areas and ranges from that size.
TextFieldPtr field(const std::string& text, double size = 48, double w = 300, double h = 80) {
    auto tf = make<TextField>();
    TextFormat f;
    f.size = size;
    f.color = 0x000000;
    tf->setFormat(f);
    tf->setText(text);
    tf->setWidth(w);
    tf->setHeight(h);
    return tf;
}

// The field drawn into a white bitmap of its box through BitmapData::draw.
BitmapDataPtr drawn(const TextField& tf) {
    // Opaque white, because the ink count treats whatever is dark as text; the bitmap has the
    // box's size, so its coordinates are the field's own.
    auto bd = std::make_shared<BitmapData>(static_cast<int>(tf.boxWidth()),
                                           static_cast<int>(tf.boxHeight()), false, 0xFFFFFFFF);
    bd->draw(tf);
    return bd;
}

class Text : public ::testing::Test {
protected:
    void SetUp() override { installTextBackend(); }
    // The cast is unchecked: it holds only while the installed back-end is a PangoText, which the
    // first test proves with a dynamic_cast.
    PangoText& backend() { return *static_cast<PangoText*>(TextField::backend()); }
};

TEST_F(Text, TheProgramsFontsAreTheOnlyOnes) {
    for (const std::string& f : render::appFontFiles()) {
        // The skip leaves the whole test at the first absent file, since a back-end without its
        // files falls back to other fonts and usesOwnFonts() is then false.
        if (!std::filesystem::exists(f)) GTEST_SKIP() << f << " is not installed";
    }
    ASSERT_NE(dynamic_cast<PangoText*>(TextField::backend()), nullptr);
    EXPECT_TRUE(backend().usesOwnFonts());
}

TEST_F(Text, ChineseAndLatinGlyphsShowInTheCompositorAndInBitmaps) {
    Surface surface(Target::Software, 320, 100);
    for (const char* text : {"园", "A", "乐园 Park"}) {
        auto stage = make<Stage>();
        auto tf = field(text);
        stage->addChild(tf);
        auto frame = frameOf(surface.renderer(), *stage);
        ASSERT_TRUE(frame);
        // The first glyph's box: 2 units in from the box, one em wide.
        EXPECT_GT(ink(*frame, Rect{2, 2, 48, 70}), 80) << text;
        const Comparison c =
            compare(*frame, *reference(*stage, 320, 100), 40, 10, testName() + text);
        EXPECT_LE(c.badPixels, 10) << text << ": " << c.report;
        // The same field again, this time drawn straight into a bitmap without the stage or the
        // renderer.
        EXPECT_GT(ink(*drawn(*tf), Rect{2, 2, 48, 70}), 80) << text;
    }
}

TEST_F(Text, MixedTextHasAGlyphForEveryCharacter) {
    EXPECT_EQ(backend().missingGlyphs(*field("Hello 乐园 ABC 中文 123！，。")), 0);
    EXPECT_EQ(backend().missingGlyphs(*field("繁體字 臺灣")), 0);
    // A private-use character has no glyph anywhere: the count is real.
    EXPECT_GT(backend().missingGlyphs(*field("\xEE\x80\x80")), 0);
}

TEST_F(Text, TheLanguagePicksTheHanForms) {
    // 骨 is drawn differently in Simplified and Traditional Chinese.
    auto cn = field("骨", 64, 80, 100);
    cn->setLanguage("zh-cn");
    auto tw = field("骨", 64, 80, 100);
    tw->setLanguage("zh-tw");
    const auto a = drawn(*cn), b = drawn(*tw);
    int differ = 0;
    for (int y = 0; y < a->height(); ++y) {
        // Each pixel that differs adds one, as the comparison yields 0 or 1.
        for (int x = 0; x < a->width(); ++x) differ += rgb(*a, x, y) != rgb(*b, x, y);
    }
    EXPECT_GT(differ, 40);
    // A field without a language follows the program's.
    auto plain = field("骨", 64, 80, 100);
    TextField::setDefaultLanguage("zh-tw");
    // The text was set before the default language changed, so it is changed and set back, which
    // gives the field two real changes before it is drawn.
    plain->setText("骨 ");
    plain->setText("骨");
    const auto c = drawn(*plain);
    // The default is static and outlives this test, so it is put back, but only after the drawing
    // that depends on it.
    TextField::setDefaultLanguage("en");
    int differFromTw = 0;
    for (int y = 0; y < c->height(); ++y) {
        for (int x = 0; x < c->width(); ++x) differFromTw += rgb(*c, x, y) != rgb(*b, x, y);
    }
    EXPECT_EQ(differFromTw, 0);
}

TEST_F(Text, WordWrapBreaksLinesAtTheBoxWidth) {
    const std::string english = "The little train goes round and round the park all day";
    const std::string chinese = "小火车整天绕着乐园一圈又一圈地跑个不停";
    for (const std::string& text : {english, chinese}) {
        auto tf = field(text, 24, 200, 300);
        // Measured before wrapping is turned on, so this is the height of a single line.
        const double oneLine = tf->textHeight();
        EXPECT_GT(tf->textWidth(), 196) << text;
        tf->setWordWrap(true);
        // The box keeps 2 units free on each side, so 200 leaves 196 for the text.
        EXPECT_LE(tf->textWidth(), 196) << text;
        // Two lines would be about twice the height; more than 2.5 times needs at least three.
        EXPECT_GT(tf->textHeight(), 2.5 * oneLine) << text;
    }
}

TEST_F(Text, LineBreaksAndLeadingMakeLines) {
    auto one = field("Park", 24);
    auto two = field("Park\nRide", 24);
    EXPECT_NEAR(two->textHeight(), 2 * one->textHeight(), 1);
    TextFormat f = two->format();
    f.leading = 10;
    two->setFormat(f);
    // Leading goes between lines, not after the last: two lines gain 10 once, not 20.
    EXPECT_NEAR(two->textHeight(), 2 * one->textHeight() + 10, 1);
}

TEST_F(Text, AlignmentPlacesTheLineInTheBox) {
    struct Case {
        TextFormat::Align align;
        bool wrap;
        double lo, hi;  // where the ink's centre may be in a 300-wide box
    };
    // "Park" fits on one line, so wrapping must not move it: the wrapped rows keep the ranges of
    // the unwrapped ones.
    const Case cases[] = {
        {TextFormat::Align::Left, false, 0, 60},     {TextFormat::Align::Center, false, 140, 160},
        {TextFormat::Align::Right, false, 240, 300}, {TextFormat::Align::Center, true, 140, 160},
        {TextFormat::Align::Right, true, 240, 300},
    };
    for (const Case& c : cases) {
        auto tf = field("Park", 32);
        TextFormat f = tf->format();
        f.align = c.align;
        tf->setFormat(f);
        tf->setWordWrap(c.wrap);
        const double x = inkCentreX(*drawn(*tf));
        EXPECT_GE(x, c.lo) << static_cast<int>(c.align) << " wrap " << c.wrap;
        EXPECT_LE(x, c.hi) << static_cast<int>(c.align) << " wrap " << c.wrap;
    }
}

TEST_F(Text, BoldAndOutlineChangeTheInk) {
    auto regular = field("乐园 Park", 40);
    auto bold = field("乐园 Park", 40);
    TextFormat f = bold->format();
    f.bold = true;
    bold->setFormat(f);
    const Rect all{0, 0, 300, 80};
    // The product is taken before the division, so 1000 regular pixels ask for more than 1250; 5 /
    // 4 on its own would be 1 in integers.
    EXPECT_GT(ink(*drawn(*bold), all), ink(*drawn(*regular), all) * 5 / 4);

    auto outlined = field("乐园 Park", 40);
    // The format is read afresh, so the bold set above does not carry over to the outlined field.
    f = outlined->format();
    f.outlineWidth = 3;
    f.outlineColor = 0xFF0000;
    outlined->setFormat(f);
    auto countRed = [](const BitmapData& b) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y) {
            for (int x = 0; x < b.width(); ++x) {
                const uint32_t c = rgb(b, x, y);
                // Only nearly pure red counts: an edge pixel half blended with white, about (255,
                // 128, 128), is left out.
                n += red(c) > 200 && green(c) < 60 && blue(c) < 60;
            }
        }
        return n;
    };
    EXPECT_GT(countRed(*drawn(*outlined)), 200);
    EXPECT_EQ(countRed(*drawn(*regular)), 0);
}

TEST_F(Text, TextStaysInsideItsBox) {
    auto tf = field("A very long line of text for a small box", 32, 120, 50);
    // The page is larger than the 120 x 50 box, so text running past the box would show on it.
    auto page = std::make_shared<BitmapData>(300, 80, false, 0xFFFFFFFF);
    page->draw(*tf);
    EXPECT_GT(ink(*page, Rect{0, 0, 120, 50}), 100);
    // Column 120 and, below, row 50 are not checked; from 121 and 51 to the page's edges there
    // must be no ink at all.
    EXPECT_EQ(ink(*page, Rect{121, 0, 179, 80}), 0);
    EXPECT_EQ(ink(*page, Rect{0, 51, 300, 29}), 0);
}

TEST_F(Text, BadUtf8IsDrawnAsFarAsItGoes) {
    // The bytes ff and fe never occur in UTF-8, and c3 opens a two-byte character that the space
    // after it cuts short.
    auto tf = field("Park\xff\xfe\xc3 乐园", 32);
    EXPECT_GT(tf->textWidth(), 100);
    EXPECT_GT(ink(*drawn(*tf), Rect{0, 0, 300, 80}), 100);
}

TEST_F(Text, AutoSizeFitsTheBoxToTheMeasuredText) {
    auto tf = field("Ticket", 30);
    // This replaces the 300 x 80 box that field() set.
    tf->setAutoSize(TextField::AutoSize::Left);
    EXPECT_NEAR(tf->boxWidth(), tf->textWidth() + 4, 1e-9);
    // Six letters at size 30 must average between 10 and about 21.7 units each, which catches a
    // measurement at the wrong scale.
    EXPECT_GT(tf->textWidth(), 60);
    EXPECT_LT(tf->textWidth(), 130);
    EXPECT_NEAR(tf->boxHeight(), tf->textHeight() + 4, 1e-9);
}

TEST_F(Text, ScaledTextIsDrawnForItsScale) {
    Surface surface(Target::Software, 320, 200);
    auto stage = make<Stage>();
    auto tf = field("园A", 24, 120, 40);
    // The 120 x 40 box becomes 300 x 100 and, placed at (10, 20), ends at (310, 120), inside the
    // 320 x 200 surface.
    tf->setScale(2.5);
    tf->setPosition(10, 20);
    stage->addChild(tf);
    auto frame = frameOf(surface.renderer(), *stage);
    ASSERT_TRUE(frame);
    const Comparison c = compare(*frame, *reference(*stage, 320, 200), 40, 40, testName());
    EXPECT_LE(c.badPixels, 40) << "worst " << c.worstDelta << "; " << c.report;
}

TEST(TextFonts, MissingFontFilesFallBackAfterOneWarning) {
    int warnings = 0;
    log::setSink([&](log::Level level, std::string_view line) {
        // Only warnings that name this path count, so other log lines cannot upset the total.
        if (level == log::Level::Warn && line.find("/nowhere/NoSuch.ttc") != std::string::npos) {
            ++warnings;
        }
    });
    PangoText a({"/nowhere/NoSuch.ttc"});
    // The second back-end has the same missing file and must stay silent, so what has been warned
    // about is remembered beyond one object.
    PangoText b({"/nowhere/NoSuch.ttc"});
    // The sink refers to the local counter and must be taken out before the test ends.
    log::setSink(nullptr);
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(a.usesOwnFonts());
    auto tf = make<TextField>();
    tf->setText("Park");
    // Starting from zero makes a measurement that writes nothing fail the checks below.
    double w = 0, h = 0;
    a.measure(*tf, w, h);
    EXPECT_GT(w, 10);
    EXPECT_GT(h, 10);
}

TEST(TextFonts, FontPathsAreEscapedForTheConfiguration) {
    // Each special character is replaced once: the ampersands that the other replacements bring in
    // are not escaped again.
    EXPECT_EQ(render::xmlEscape("/a&b/<c>\"d'.ttc"), "/a&amp;b/&lt;c&gt;&quot;d&apos;.ttc");
    std::string why;
    // Unescaped, this path would close one element and open another; as no such file exists, the
    // call fails and the reason says so.
    EXPECT_FALSE(render::restrictFontsTo({"/nowhere/x</dir><dir>/etc"}, &why));
    EXPECT_NE(why.find("missing"), std::string::npos);
    // An empty list is refused as well; the reason is not checked here.
    EXPECT_FALSE(render::restrictFontsTo({}, &why));
}

}  // namespace
}  // namespace rendertest
