#pragma once
// Named text settings of the program: the code that reads one gives its default; a value
// set here (the command line's "--setting NAME=VALUE", or a test) overrides it. Names are
// dot-separated identifiers ("net.allowLoopbackHttp"); values are any text.
#include <optional>
#include <string>
#include <string_view>

namespace platform::system {

// Whether the name is a dot-separated identifier of letters, digits and '_'.
bool isSettingName(std::string_view name);

// Sets a value (false, and nothing changes, for a malformed name).
bool setSetting(const std::string& name, const std::string& value);
void clearSetting(const std::string& name);
void clearSettings();

// The value set, or nullopt.
std::optional<std::string> setting(std::string_view name);
// The value set, or the default.
std::string setting(std::string_view name, std::string_view fallback);
// "1", "true", "yes", "on" are true; "0", "false", "no", "off" false; anything else (or
// nothing set) the default.
bool settingFlag(std::string_view name, bool fallback);

}  // namespace platform::system
