#pragma once
// Opening an address with the system (the browser, a store page). Only https:, market:
// and the app's own scheme pass; the address must be printable ASCII without spaces.
// Anything else (file:, javascript:, data:, plain http: ...) is refused with a warning.
// An address that passes is handed to xdg-open as one argument, spawned directly (no
// shell), so nothing in it is ever interpreted.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::system {

// Whether the address may be opened; when not, `reason` says why.
bool isAllowedUrl(std::string_view url, std::string* reason = nullptr);

// Opens the address; false when it was refused or could not be handed over.
bool openUrl(std::string_view url);

// What starts the opener: receives the argument vector (["xdg-open", url]) and says whether
// it started. The default spawns it with posix_spawnp; tests install a recorder.
using UrlLauncher = std::function<bool(const std::vector<std::string>& argv)>;
// nullptr restores the default.
void setUrlLauncher(UrlLauncher launcher);

// The app's own scheme (default: the app descriptor's). An empty text returns to the
// descriptor's; a scheme that is not one of our own (see isOwnSchemeName) is refused.
bool setAppScheme(const std::string& scheme);
std::string appScheme();

}  // namespace platform::system
