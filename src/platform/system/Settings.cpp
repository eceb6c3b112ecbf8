/*
 * Stores named text values in one process-wide map behind a mutex. Writers check the name first;
 * readers get copies, so a result stays valid after the entry is changed or cleared. The fallback
 * and flag readers build on the optional-returning lookup, which takes the lock, so they take none
 * themselves.
 */
#include "platform/system/Settings.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

namespace platform::system {

namespace {
std::mutex& lock() {
    static std::mutex m;
    return m;
}
// The transparent std::less<> lets find() take a string_view without building a string.
std::map<std::string, std::string, std::less<>>& values() {
    static std::map<std::string, std::string, std::less<>> v;
    return v;
}
// The cast matters: isalnum is undefined for negative char values.
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
}  // namespace

bool isSettingName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    bool start = true;
    for (char c : name) {
        if (c == '.') {
            // `start` means that the current part has no character yet. "a.b" ends with it false
            // and passes; "a..b" fails at the second dot and "a." at the end.
            if (start) return false;
            start = true;
        } else if (identChar(c)) {
            start = false;
        } else {
            return false;
        }
    }
    return !start;
}

bool setSetting(const std::string& name, const std::string& value) {
    // Lookups do not check names; a malformed one is simply never found.
    if (!isSettingName(name)) return false;
    std::lock_guard g(lock());
    values()[name] = value;
    return true;
}

void clearSetting(const std::string& name) {
    std::lock_guard g(lock());
    values().erase(name);
}

void clearSettings() {
    std::lock_guard g(lock());
    values().clear();
}

std::optional<std::string> setting(std::string_view name) {
    std::lock_guard g(lock());
    auto it = values().find(name);
    if (it == values().end()) return std::nullopt;
    return it->second;
}

std::string setting(std::string_view name, std::string_view fallback) {
    auto v = setting(name);
    return v ? *v : std::string(fallback);
}

bool settingFlag(std::string_view name, bool fallback) {
    auto v = setting(name);
    if (!v) return fallback;
    std::string s = *v;
    // Ignores case but does not trim: "ON" is true, while " on" gives the fallback.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (s == "1" || s == "true" || s == "yes" || s == "on") return true;
    if (s == "0" || s == "false" || s == "no" || s == "off") return false;
    return fallback;
}

}  // namespace platform::system
