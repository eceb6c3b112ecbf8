/*
 * Checks the script parser without running anything: text goes in, and either a Script with its
 * commands or one ScriptError comes out. The good script covers the commands and the loose
 * spelling the parser accepts, while the table of bad ones pins the line number and the wording of
 * each error. Loading from a file shares the same result type.
 */
#include "platform/runtime/Script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/events/PointerEvent.h"
#include "platform/input/InputMode.h"

using namespace platform;
using platform::runtime::parseScript;
using platform::runtime::Script;
using platform::runtime::ScriptCommand;
using platform::runtime::ScriptError;
using Kind = ScriptCommand::Kind;

namespace {

// For scripts meant to be valid. A parse error is recorded as a failure and an empty Script
// returned, because a fatal assertion can't be used in a function that returns a value.
Script parsed(const std::string& text) {
    auto r = parseScript(text, "play.txt");
    if (auto* e = std::get_if<ScriptError>(&r)) {
        ADD_FAILURE() << e->message();
        return {};
    }
    return std::get<Script>(r);
}

TEST(Script, ReadsEveryCommand) {
    // Besides the commands, the text has a comment line, a blank line, a trailing comment,
    // indentation, a CRLF ending and a last line without a newline. Its 16 lines hold 14 commands.
    const Script s = parsed(
        "# a comment line\n"
        "\n"
        "wait 500\n"
        "press mouse 10 20.5   # a comment after a command\n"
        "move mouse 30 40 250\n"
        "release mouse 30 40\n"
        "  press 2 -5 +7\r\n"
        "move 2 8 9\n"
        "release 2 8 9\n"
        "key back\n"
        "key home\n"
        "background\n"
        "foreground\n"
        "resize 1280 720\n"
        "shot first-look\n"
        "dump state_1.v2");
    // Fatal, because the checks below index up to c[13].
    ASSERT_EQ(s.commands.size(), 14u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].ms, 500);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::Press);
    EXPECT_EQ(c[1].pointer, input::kMouseId);
    EXPECT_EQ(c[1].x, 10);
    EXPECT_EQ(c[1].y, 20.5);
    // The stored text has lost the comment and the spaces before it.
    EXPECT_EQ(c[1].text, "press mouse 10 20.5");
    EXPECT_EQ(c[2].kind, Kind::Move);
    EXPECT_EQ(c[2].ms, 250);
    EXPECT_EQ(c[3].kind, Kind::Release);
    EXPECT_EQ(c[4].pointer, 2);
    EXPECT_EQ(c[4].x, -5);
    EXPECT_EQ(c[4].y, 7);
    EXPECT_EQ(c[4].line, 7);
    // A move without a time gets 0, where the mouse move above has 250.
    EXPECT_EQ(c[5].ms, 0);
    EXPECT_EQ(c[7].keyCode, KeyboardEvent::BACK);
    EXPECT_EQ(c[8].keyCode, KeyboardEvent::HOME);
    EXPECT_EQ(c[9].kind, Kind::Background);
    EXPECT_EQ(c[10].kind, Kind::Foreground);
    EXPECT_EQ(c[11].width, 1280);
    EXPECT_EQ(c[11].height, 720);
    EXPECT_EQ(c[12].kind, Kind::Shot);
    EXPECT_EQ(c[12].name, "first-look");
    EXPECT_EQ(c[13].kind, Kind::Dump);
    EXPECT_EQ(c[13].name, "state_1.v2");
}

// One script that must be rejected: the line to be blamed and a part of the reason, not all of it.
struct BadLine {
    const char* text;
    int line;
    const char* reason;
};

class ScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, GiveTheLineAndTheReason) {
    auto r = parseScript(GetParam().text, "play.txt");
    // Null if the text parsed after all, hence the fatal check before e is used.
    auto* e = std::get_if<ScriptError>(&r);
    ASSERT_NE(e, nullptr) << GetParam().text;
    EXPECT_EQ(e->line, GetParam().line);
    EXPECT_THAT(e->message(), ::testing::StartsWith("play.txt:" + std::to_string(GetParam().line) + ": "));
    EXPECT_THAT(e->reason, ::testing::HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrors,
    ::testing::Values(
        BadLine{"wait 10\njump 1 2\n", 2, "unknown command 'jump'"},
        BadLine{"wait\n", 1, "expected 'wait MS'"},
        BadLine{"wait 10 20\n", 1, "expected 'wait MS'"},
        BadLine{"wait -5\n", 1, "a time in milliseconds"},
        BadLine{"wait soon\n", 1, "a time in milliseconds"},
        BadLine{"wait inf\n", 1, "a time in milliseconds"},
        BadLine{"press 1 10\n", 1, "expected 'press ID X Y'"},
        BadLine{"press pen 10 10\n", 1, "ID must be 'mouse' or a finger number"},
        BadLine{"press 100 10 10\n", 1, "ID must be 'mouse' or a finger number"},
        BadLine{"press 1 ten 10\n", 1, "X must be a number"},
        BadLine{"press 1 10 nan\n", 1, "Y must be a number"},
        BadLine{"move 1 10 10 20 30\n", 1, "expected 'move ID X Y [MS]'"},
        BadLine{"move 1 10 10\n", 1, "finger 1 is not down"},
        BadLine{"press 1 0 0\npress 1 5 5\n", 2, "finger 1 is already down"},
        BadLine{"release 3 0 0\n", 1, "finger 3 is not down"},
        BadLine{"press mouse 0 0\nrelease mouse 0 0\nrelease mouse 0 0\n", 3,
                "the mouse button is not down"},
        BadLine{"key menu\n", 1, "unknown key 'menu'"},
        BadLine{"background now\n", 1, "expected 'background'"},
        BadLine{"resize 0 10\n", 1, "resize wants whole sides"},
        BadLine{"resize 10.5 10\n", 1, "resize wants whole sides"},
        BadLine{"shot ../escape\n", 1, "bad name '../escape'"},
        BadLine{"dump .hidden\n", 1, "bad name '.hidden'"},
        BadLine{"shot a/b\n", 1, "bad name"},
        BadLine{"shot\n", 1, "expected 'shot NAME'"}),
    [](const ::testing::TestParamInfo<BadLine>& p) { return "case" + std::to_string(p.index); });

TEST(Script, AnUnreadableFileIsAnErrorOfTheWholeFile) {
    auto r = platform::runtime::loadScript("/nonexistent/play.txt");
    auto* e = std::get_if<ScriptError>(&r);
    ASSERT_NE(e, nullptr);
    // No line is to blame, so the message has only the path and the reason, without the number
    // other errors carry.
    EXPECT_EQ(e->message(), "/nonexistent/play.txt: cannot read the script");
}

}  // namespace
