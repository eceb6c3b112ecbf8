#pragma once
// Shared pieces of the system tests: environment variables set for one test, and a log
// catcher.
#include "platform/core/Log.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace system_test {

// Sets (or, with nullptr, removes) environment variables, and puts them back afterwards.
class EnvGuard {
public:
    EnvGuard() = default;
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;
    ~EnvGuard() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
    }
    void set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) ::setenv(name.c_str(), value, 1);
        else ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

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
