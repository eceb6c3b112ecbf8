/*
 * Checks parsing and loading of the app descriptor. Parsing returns a value and changes nothing
 * global, whereas loading replaces the descriptor behind appId() and aspectRatio(). A failed load
 * puts the built-in values back and warns, so no value from an earlier load survives it.
 */
#include "platform/system/AppDescriptor.h"

#include "SystemTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

namespace sys = platform::system;
using namespace system_test;

TEST(AppDescriptor, TheShippedDescriptorLoads) {
    std::string error;
    // Built from the source folder, so the working directory of the run does not matter.
    ASSERT_TRUE(sys::loadAppDescriptor(std::string(PLAYPARK_SOURCE_DIR) + "/assets/app.json",
                                       &error))
        << error;
    EXPECT_EQ(sys::appId(), "org.playpark.park");
    EXPECT_EQ(sys::aspectRatio(), "landscape");
    EXPECT_EQ(sys::appDescriptor().urlScheme, "playpark");
}

TEST(AppDescriptor, ReadsItsFieldsAndKeepsBuiltInsForAbsentOnes) {
    // The unknown "extra" field is ignored, and the absent urlScheme keeps its built-in value.
    auto d = sys::parseAppDescriptor(R"({"id":"org.example.other","aspectRatio":"portrait",
                                          "extra":[1,2]})");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->id, "org.example.other");
    EXPECT_EQ(d->aspectRatio, "portrait");
    EXPECT_EQ(d->urlScheme, "playpark");
    EXPECT_TRUE(sys::parseAppDescriptor("{}"));
}

TEST(AppDescriptor, RefusesBadDescriptors) {
    // One bad field refuses the whole descriptor. An id needs non-empty parts joined by dots, and
    // "https" and "file" are refused although they are well-formed schemes.
    const char* bad[] = {
        "",
        "not json",
        "[]",
        R"({"id": 5})",
        R"({"id": ""})",
        R"({"id": "noDots"})",
        R"({"id": "org..park"})",
        R"({"id": ".org.park"})",
        R"({"id": "org.park/evil"})",
        R"({"id": "org.park evil"})",
        R"({"aspectRatio": "sideways"})",
        R"({"aspectRatio": true})",
        R"({"urlScheme": "https"})",
        R"({"urlScheme": "file"})",
        R"({"urlScheme": "Play Park"})",
        R"({"urlScheme": ""})",
    };
    for (const char* text : bad) {
        // Fresh for each text, so a message from the previous one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(sys::parseAppDescriptor(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(AppDescriptor, AMissingOrBadFileGivesTheBuiltInValuesWithAWarning) {
    // The process id keeps test processes running side by side from sharing the file.
    const std::string path =
        ::testing::TempDir() + "playpark-app-descriptor-" + std::to_string(::getpid()) + ".json";
    {
        // The temporary stream closes at the end of the statement, so the text is on file before
        // the load.
        std::ofstream(path) << R"({"id":"org.example.custom"})";
    }
    ASSERT_TRUE(sys::loadAppDescriptor(path));
    EXPECT_EQ(sys::appId(), "org.example.custom");

    {
        std::ofstream(path) << R"({"id":"org.example.custom", "aspectRatio": 4})";
    }
    LogCatcher log;
    EXPECT_FALSE(sys::loadAppDescriptor(path));
    // The id in this file is valid, but the numeric aspectRatio spoils the whole, so the built-in
    // id is back.
    EXPECT_EQ(sys::appId(), "org.playpark.park");
    EXPECT_EQ(log.warnings.size(), 1u);
    std::remove(path.c_str());

    EXPECT_FALSE(sys::loadAppDescriptor(path));
    EXPECT_EQ(sys::aspectRatio(), "landscape");
    // The same catcher is still in place: one warning for the bad file and one for the deleted
    // file.
    EXPECT_EQ(log.warnings.size(), 2u);
}

}  // namespace
