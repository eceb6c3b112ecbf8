#pragma once
// The program's log: debug traces, warnings and errors, one line each. Lines go to
// stderr and, when set, to a log file (the scripted-play run writes DIR/log.txt).
#include <functional>
#include <string>
#include <string_view>

namespace platform::log {

enum class Level { Debug, Info, Warn, Error };

void write(Level level, std::string_view line);
inline void debug(std::string_view line) { write(Level::Debug, line); }
inline void info(std::string_view line) { write(Level::Info, line); }
inline void warn(std::string_view line) { write(Level::Warn, line); }
inline void error(std::string_view line) { write(Level::Error, line); }
// Warns the first time a key is seen, and never again for that key in this run.
void warnOnce(std::string_view key, std::string_view line);

// Mirrors every line into this file (truncated at open). Empty path closes it.
bool setFile(const std::string& path);
// Lines at or above this level go to stderr (default: Info; Debug with PLAYPARK_DEBUG=1).
void setStderrLevel(Level level);
// A sink that sees every line (tests); nullptr removes it.
void setSink(std::function<void(Level, std::string_view)> sink);

}  // namespace platform::log
