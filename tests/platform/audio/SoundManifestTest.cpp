/*
 * Feeds JSON text and single entries to a sound manifest and checks what it keeps, refuses and
 * reports. Parsing gathers its complaints in a list the caller passes in, so the tests look at
 * both the resulting manifest and that list. A damaged entry costs only itself, while input that
 * cannot be read as a whole leaves an empty manifest. Entries added by hand face the same kind of
 * file name check as parsed ones.
 */
#include "platform/audio/SoundManifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::audio::SoundKind;
using platform::audio::SoundManifest;

TEST(SoundManifest, ReadsEntriesWithTheirFileLengthAndKind) {
    const char* json = R"({ "format": 1, "sounds": {
        "FX_CLICK": { "file": "fx/FX_CLICK.ogg", "ms": 60, "kind": "effect" },
        "BG_GAME":  { "file": "music/BG_GAME.ogg", "ms": 30720.5, "kind": "music" },
        "sd_10":    { "file": "speech/sd_10.wav", "ms": 494 } } })";
    std::vector<std::string> problems;
    SoundManifest m = SoundManifest::parse(json, &problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(m.size(), 3u);
    const auto* bg = m.find("BG_GAME");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->file, "music/BG_GAME.ogg");
    EXPECT_DOUBLE_EQ(bg->lengthMs, 30720.5);
    EXPECT_EQ(bg->kind, SoundKind::Music);
    // This entry has no "kind" in the JSON above, unlike the other two.
    EXPECT_EQ(m.find("sd_10")->kind, SoundKind::Effect) << "kind defaults to effect";
    EXPECT_EQ(m.find("FX_NONE"), nullptr);
}

TEST(SoundManifest, ADamagedEntryIsReportedAndTheOthersKept) {
    struct Case {
        const char* entry;
        const char* problemMentions;
    };
    const Case cases[] = {
        {R"("FX_BAD": 3)", "not an object"},
        {R"("FX_BAD": { "ms": 10 })", "\"file\""},
        {R"("FX_BAD": { "file": 7, "ms": 10 })", "\"file\""},
        {R"("FX_BAD": { "file": "../../etc/passwd.ogg", "ms": 10 })", "inside the sounds folder"},
        {R"("FX_BAD": { "file": "/abs/a.ogg", "ms": 10 })", "inside the sounds folder"},
        {R"("FX_BAD": { "file": "fx/a.mp3", "ms": 10 })", "inside the sounds folder"},
        {R"("FX_BAD": { "file": "fx/a.ogg" })", "\"ms\""},
        {R"("FX_BAD": { "file": "fx/a.ogg", "ms": -5 })", "\"ms\""},
        {R"("FX_BAD": { "file": "fx/a.ogg", "ms": "long" })", "\"ms\""},
        {R"("FX_BAD": { "file": "fx/a.ogg", "ms": 10, "kind": "noise" })", "\"kind\""},
        {R"("FX BAD": { "file": "fx/a.ogg", "ms": 10 })", "the id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The entry under test is spliced in after a good one, and the closing " } }" ends the
        // "sounds" object and then the root. Each case must therefore bring balanced braces of its
        // own. There is no "format" key here, and the count of exactly one problem below shows
        // that its absence is not reported.
        const std::string json = std::string(R"({ "sounds": { "FX_GOOD": { "file": "fx/g.ogg", "ms": 5 }, )") +
                                 c.entry + " } }";
        std::vector<std::string> problems;
        SoundManifest m = SoundManifest::parse(json, &problems);
        EXPECT_TRUE(m.contains("FX_GOOD"));
        EXPECT_EQ(m.size(), 1u);
        // Must be an ASSERT: the next line indexes problems[0], which would be out of range on an
        // empty list.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.problemMentions), std::string::npos) << problems[0];
    }
}

TEST(SoundManifest, UnreadableInputGivesAnEmptyManifestAndOneProblem) {
    const char* inputs[] = {"", "{ not json", "[1, 2]", R"({ "sounds": [] })", R"({ "format": 1 })"};
    for (const char* in : inputs) {
        SCOPED_TRACE(in);
        std::vector<std::string> problems;
        EXPECT_TRUE(SoundManifest::parse(in, &problems).empty());
        EXPECT_EQ(problems.size(), 1u);
    }
    std::vector<std::string> problems;
    EXPECT_TRUE(SoundManifest::load("/nonexistent/manifest.json", &problems).empty());
    ASSERT_EQ(problems.size(), 1u);
    // The problem has to name the path, so that a log line tells which manifest failed to load.
    EXPECT_NE(problems[0].find("/nonexistent/manifest.json"), std::string::npos);
}

TEST(SoundManifest, FileNamesStayInsideTheSoundsFolder) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Accepted names are relative, use single forward slashes and end in .ogg or .wav. The refused
    // ones each bend one of these rules or hold a character such as a space, a colon or a dollar
    // sign; "fx/a.ogg.exe" shows that the extension counts only at the very end.
    const Case cases[] = {
        {"fx/FX_CLICK.ogg", true},  {"a.wav", true},           {"music/deep/x-1.ogg", true},
        {"", false},                {"../a.ogg", false},       {"fx/../../a.ogg", false},
        {"/a.ogg", false},          {"fx//a.ogg", false},      {"./a.ogg", false},
        {"fx\\a.ogg", false},       {"fx/a.ogg/", false},      {"fx/a b.ogg", false},
        {"fx/a.ogg.exe", false},    {"c:/a.ogg", false},       {"fx/$(x).ogg", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SoundManifest::isSafeFileName(c.name), c.safe) << c.name;
    }
}

TEST(SoundManifest, AddReplacesAnEntryOfTheSameId) {
    SoundManifest m;
    EXPECT_TRUE(m.add({"FX_A", "a.ogg", 10, SoundKind::Effect}));
    EXPECT_TRUE(m.add({"FX_A", "b.ogg", 20, SoundKind::Speech}));
    // A new id with a refused file name, so the size of 1 below proves two things: the second FX_A
    // replaced the first, and FX_B left nothing behind.
    EXPECT_FALSE(m.add({"FX_B", "../b.ogg", 20, SoundKind::Effect}));
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m.find("FX_A")->file, "b.ogg");
    EXPECT_EQ(m.find("FX_A")->kind, SoundKind::Speech);
}

}  // namespace
