#pragma once
// Collects every log line while it lives (it is the log's sink), for tests that look for
// what was logged. Header-only, so every test program can use it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace testsupport {

class LogLines {
public:
    LogLines() {
        platform::log::setSink([this](platform::log::Level, std::string_view line) {
            lines.emplace_back(line);
        });
    }
    ~LogLines() { platform::log::setSink(nullptr); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // Lines holding `text`.
    int count(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }
    bool has(const std::string& text) const { return count(text) > 0; }
    std::vector<std::string> lines;
};

}  // namespace testsupport
