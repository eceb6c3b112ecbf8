#pragma once
// Helpers for the clip-library tests: compile a library from text, capture the log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/library/Domain.h"
#include "platform/library/MovieClip.h"

namespace libtest {

// A domain holding one library compiled from `json` (the test fails on errors).
inline std::unique_ptr<platform::library::Domain> domainOf(const std::string& json,
                                                           const std::string& name = "test.json") {
    auto d = std::make_unique<platform::library::Domain>();
    const auto errors = d->loadBytes(json, name);
    EXPECT_TRUE(errors.empty()) << platform::library::describe(errors);
    return d;
}

// The errors of compiling `json` on its own.
inline std::vector<platform::library::Error> errorsOf(const std::string& json,
                                                      const std::string& name = "test.json") {
    platform::library::Domain d;
    return d.loadBytes(json, name);
}

inline std::shared_ptr<platform::MovieClip> clipOf(const platform::library::Domain& d,
                                                   const std::string& name) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(d.create(name));
    EXPECT_TRUE(clip) << name;
    return clip;
}

// The log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        platform::log::setSink([this](platform::log::Level level, std::string_view line) {
            if (level >= platform::log::Level::Warn) lines.emplace_back(line);
        });
    }
    ~LogCapture() { platform::log::setSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    int count(const std::string& part) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
};

// Names of a container's children, in drawing order ("" for unnamed ones).
inline std::vector<std::string> childNames(const platform::DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (const auto& ch : c.children()) out.push_back(ch->name());
    return out;
}

}  // namespace libtest
