/*
 * Sends each line to stderr, an optional file and an optional sink, with shared state guarded by
 * one mutex. Only stderr is filtered by level; the file and the sink get every line.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>

namespace platform::log {

namespace {
struct State {
    std::mutex mutex;
    std::ofstream file;
    // Being set is enough: even an empty PLAYPARK_DEBUG turns debug output on.
    Level stderrLevel = std::getenv("PLAYPARK_DEBUG") ? Level::Debug : Level::Info;
    std::function<void(Level, std::string_view)> sink;
    std::set<std::string, std::less<>> warned;
};

State& state() {
    static State s;
    return s;
}

const char* prefix(Level level) {
    switch (level) {
        case Level::Debug: return "";
        case Level::Info: return "";
        case Level::Warn: return "warning: ";
        case Level::Error: return "error: ";
    }
    return "";
}
}  // namespace

void write(Level level, std::string_view line) {
    State& s = state();
    std::function<void(Level, std::string_view)> sink;
    {
        std::lock_guard lock(s.mutex);
        if (level >= s.stderrLevel) {
            // The precision bounds the read, because a string_view need not end in a null
            // character.
            std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()),
                         line.data());
        }
        if (s.file.is_open()) {
            s.file << prefix(level) << line << '\n';
            // Flushed per line so that the log is complete up to a crash.
            s.file.flush();
        }
        // Copied under the lock but called after it is released, so a sink may itself log or call
        // setSink() without deadlock.
        sink = s.sink;
    }
    if (sink) sink(level, line);
}

void warnOnce(std::string_view key, std::string_view line) {
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        // The scope ends before warn() because write() locks this same non-recursive mutex.
        if (!s.warned.emplace(key).second) return;
    }
    warn(line);
}

bool setFile(const std::string& path) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    // An empty path just closes the current file and counts as success.
    if (path.empty()) return true;
    s.file.open(path, std::ios::out | std::ios::trunc);
    return s.file.is_open();
}

void setStderrLevel(Level level) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

void setSink(std::function<void(Level, std::string_view)> sink) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

}  // namespace platform::log
