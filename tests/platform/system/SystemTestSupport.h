#pragma once
// Shared pieces of the system tests: environment variables set for one test, and a log
// catcher.
#include "platform/core/Log.h"
#include "support/EnvGuard.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace system_test {

using testsupport::EnvGuard;


// Collects warnings and info lines while alive.
class LogCatcher {
public:
    LogCatcher() {
        platform::log::setSink([this](platform::log::Level level, std::string_view line) {
            if (level == platform::log::Level::Warn) warnings.emplace_back(line);
            if (level == platform::log::Level::Info) infos.emplace_back(line);
        });
    }
    ~LogCatcher() { platform::log::setSink(nullptr); }
    LogCatcher(const LogCatcher&) = delete;
    LogCatcher& operator=(const LogCatcher&) = delete;

    std::vector<std::string> warnings;
    std::vector<std::string> infos;
};

}  // namespace system_test
