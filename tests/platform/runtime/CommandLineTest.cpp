/*
 * Splits short command lines into words, parses them, and checks either the options filled in or
 * the error text. A parse that fails is told by ok() and a message in the result, so tests of good
 * lines assert ok() before they look at the options. Bad lines sit mainly in a table that runs one
 * test per row. A program can pass in options of its own, which come out as ordinary settings next
 * to those given with --setting.
 */
#include "platform/runtime/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

using platform::runtime::Options;
using platform::runtime::parseCommandLine;
using platform::runtime::WindowSize;
using ::testing::HasSubstr;

namespace {

// Splits at white space only and knows no quotes, so a value with a space in it cannot be written
// this way. Runs of spaces give no empty words: a value left out is really absent from the list.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

TEST(CommandLine, ScriptedPlayOptions) {
    // Values come in both spellings, as the next word (--assets a) and after an equals sign
    // (--data-dir=d).
    const auto r = parseCommandLine(
        words("--headless --size 1280x720 --touch --lang zh-TW --script s.txt --out outdir "
              "--assets a --data-dir=d"));
    ASSERT_TRUE(r.ok()) << r.error;
    const Options& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.size, (WindowSize{1280, 720}));
    EXPECT_TRUE(o.touch);
    // The language is stored in lower case, however it was typed.
    EXPECT_EQ(o.lang, "zh-tw");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.out, "outdir");
    EXPECT_EQ(o.assets, "a");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.tool, Options::Tool::None);
}

TEST(CommandLine, SettingsRepeatAndKeepTheirOrder) {
    const auto r = parseCommandLine(
        words("--setting outreach.siteRoot=https://a.example --setting=outreach.siteRoot=https://b.example "
              "--setting net.x="));
    ASSERT_TRUE(r.ok()) << r.error;
    using Pair = std::pair<std::string, std::string>;
    // Both values for the same key stay, in the order given; the parser does not choose between
    // them. In --setting=KEY=VALUE the first equals sign ends the option and the second ends the
    // key. An empty value is allowed, as net.x shows.
    EXPECT_EQ(r.options.settings, (std::vector<Pair>{{"outreach.siteRoot", "https://a.example"},
                                                     {"outreach.siteRoot", "https://b.example"},
                                                     {"net.x", ""}}));
    // Refused in turn: no equals sign, an empty key, an empty part between two dots, and a slash
    // in the key.
    for (const char* bad : {"--setting noequals", "--setting =x", "--setting a..b=1", "--setting a/b=1"}) {
        EXPECT_FALSE(parseCommandLine(words(bad)).ok()) << bad;
    }
}

TEST(CommandLine, TheProgramsOwnOptionsSetTheirSettingsAndShowInTheHelp) {
    // In order: the option, the word for its value in the help, the setting it fills, and its help
    // text, which may hold line breaks.
    const std::vector<platform::runtime::SettingOption> own = {
        {"--cartoon-library", "ADDRESS", "cartoon.library", "the player's art\nlibrary"}};
    const auto r = parseCommandLine(words("--cartoon-library movies/player.json --setting a.b=1"), own);
    ASSERT_TRUE(r.ok()) << r.error;
    using Pair = std::pair<std::string, std::string>;
    // Own options and --setting feed one list, in command line order.
    EXPECT_EQ(r.options.settings, (std::vector<Pair>{{"cartoon.library", "movies/player.json"}, {"a.b", "1"}}));
    EXPECT_EQ(parseCommandLine(words("--cartoon-library=x.json"), own).options.settings, (std::vector<Pair>{{"cartoon.library", "x.json"}}));
    // Unlike --setting, such an option may be given only once, and its value may be neither
    // missing nor empty.
    for (const char* bad : {"--cartoon-library", "--cartoon-library a --cartoon-library b", "--cartoon-library="}) {
        EXPECT_FALSE(parseCommandLine(words(bad), own).ok()) << bad;
    }
    EXPECT_FALSE(parseCommandLine(words("--cartoon-library a")).ok()) << "unknown to a program without it";
    const std::string help = platform::runtime::usage(own);
    EXPECT_NE(help.find("  --cartoon-library ADDRESS\n"), std::string::npos) << help;
    // A line break in the help text continues under the text column, not at the left margin.
    EXPECT_NE(help.find("the player's art\n                         library\n"), std::string::npos) << help;
    EXPECT_EQ(platform::runtime::usage().find("cartoon"), std::string::npos);
}

TEST(CommandLine, ScriptImpliesHeadless) {
    // --out is here only because --script is refused without it.
    const auto r = parseCommandLine(words("--script s.txt --out o"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
}

TEST(CommandLine, LibraryTools) {
    auto r = parseCommandLine(words("--render-symbol park.Door --frame 3 --scale 0.5 --out d.png"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.tool, Options::Tool::RenderSymbol);
    EXPECT_EQ(r.options.symbol, "park.Door");
    EXPECT_EQ(r.options.frame, 3);
    EXPECT_DOUBLE_EQ(r.options.scale, 0.5);
    EXPECT_EQ(r.options.out, "d.png");

    // The .png ending is matched whatever its case, and the name is kept as typed.
    r = parseCommandLine(words("--contact-sheet sheet.PNG"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.tool, Options::Tool::ContactSheet);
    EXPECT_EQ(r.options.contactSheet, "sheet.PNG");

    r = parseCommandLine(words("--check-library"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.tool, Options::Tool::CheckLibrary);
}

TEST(CommandLine, HelpWinsOverEverythingElse) {
    // The unknown option comes first, so the parser must not give up on it before it has seen
    // --help.
    const auto r = parseCommandLine(words("--bogus --help"));
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.options.help);
}

// One line that must fail, with a part of the message it must give; the rest of the wording is
// free to change.
struct BadCase {
    const char* args;
    const char* error;
};

class CommandLineErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineErrors, AreReportedClearly) {
    const auto r = parseCommandLine(words(GetParam().args));
    EXPECT_FALSE(r.ok()) << GetParam().args;
    EXPECT_THAT(r.error, HasSubstr(GetParam().error)) << GetParam().args;
}

// Several rows mark a border. A single dash (-x) makes a stray argument, not an unknown option. An
// option is not swallowed as a value (--size --headless), yet -1 is taken as the value of --scale
// and then refused, as is nan, though it can be read as a number. Frame 0 is refused. The rows are
// named by index because test names may not hold dashes or spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    ::testing::Values(
        BadCase{"--bogus", "unknown option '--bogus'"},
        BadCase{"-x", "unexpected argument '-x'"},
        BadCase{"stray", "unexpected argument 'stray'"},
        BadCase{"--size", "--size needs a value"},
        BadCase{"--size --headless", "--size needs a value"},
        BadCase{"--size=", "--size needs a value"},
        BadCase{"--size 1280", "--size wants WxH"},
        BadCase{"--size 0x720", "--size wants WxH"},
        BadCase{"--size 1280x720x3", "--size wants WxH"},
        BadCase{"--size 99999x720", "--size wants WxH"},
        BadCase{"--lang fr", "--lang wants en, zh-cn or zh-tw"},
        BadCase{"--headless=yes", "--headless takes no value"},
        BadCase{"--headless --headless", "--headless is given twice"},
        BadCase{"--script s.txt", "--script needs --out DIR"},
        BadCase{"--out dir", "--out goes with --script or --render-symbol"},
        BadCase{"--render-symbol X", "--render-symbol needs --out FILE.png"},
        BadCase{"--render-symbol X --out x.jpg", "writes a .png file"},
        BadCase{"--render-symbol X --frame 0 --out x.png", "--frame wants a frame number"},
        BadCase{"--render-symbol X --scale -1 --out x.png", "--scale wants a number"},
        BadCase{"--render-symbol X --scale nan --out x.png", "--scale wants a number"},
        BadCase{"--frame 2", "--frame and --scale go with --render-symbol"},
        BadCase{"--contact-sheet sheet.txt", "--contact-sheet writes a .png file"},
        BadCase{"--check-library --contact-sheet s.png", "one at a time"},
        BadCase{"--headless --fullscreen", "--fullscreen needs a window"}),
    [](const ::testing::TestParamInfo<BadCase>& p) { return "case" + std::to_string(p.index); });

}  // namespace
