/*
 * Captures the lines of both logging calls through a sink and checks their exact text and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Log.h"
#include "app/LogApp.h"
#include "platform/core/Log.h"

namespace {

TEST(Log, DebugLinesAndAnalyticsEvents) {
    std::vector<std::string> lines;
    platform::log::setSink([&](platform::log::Level, std::string_view l) { lines.emplace_back(l); });
    app::LogApp::getInstance().logEvent("开始");
    app::log("ui.StartScene", "intro", 3, "done");
    // The sink refers to the local lines, so it is removed first.
    platform::log::setSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"[LOG]开始", "[ui.StartScene] intro,3,done"}));
}

}  // namespace
