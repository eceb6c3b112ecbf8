#pragma once
// The app descriptor: the program's own small settings file (assets/app.json), read at
// start: its application id, the initial window's aspect ratio and the address scheme
// that opens the app. A missing or bad file gives the built-in values with one warning.
#include <optional>
#include <string>
#include <string_view>

namespace platform::system {

struct AppDescriptor {
    std::string id = "org.playpark.park";  // reverse-domain application id
    std::string name = "Play Park";
    std::string aspectRatio = "landscape";  // "landscape", "portrait" or "any"
    std::string urlScheme = "playpark";     // addresses "playpark:..." open the app
};

// Reads the JSON text of a descriptor. Absent fields keep the built-in values; a field of
// the wrong form, an unknown aspect ratio, an id that is not reverse-domain or a scheme
// that is not ours (one of the well-known schemes) makes it fail with the reason.
std::optional<AppDescriptor> parseAppDescriptor(std::string_view text, std::string* error = nullptr);
// True for a scheme the app may claim as its own: [a-z][a-z0-9+.-]* and not one of the
// well-known schemes (http, https, file, javascript, data, market ...).
bool isOwnSchemeName(std::string_view scheme);

// Loads the descriptor from a file (default: the assets folder's app.json) and makes it
// current. On failure the built-in values become current, with a warning, and it returns
// false.
bool loadAppDescriptor(const std::string& path = "", std::string* error = nullptr);
// The current descriptor; loads the default file on first use.
const AppDescriptor& appDescriptor();
const std::string& appId();
const std::string& aspectRatio();

}  // namespace platform::system
