#pragma once
// Facts about the device the program runs on: the operating system's description, the
// maker string, touch support, the screen's dots per inch and size. Each fact has a
// setting that overrides what the system reports (tests, scripted play, command-line
// options); an empty or unset setting gives back the system's own answer.
#include <optional>
#include <string>

namespace platform::system {

// "Linux 6.1.0-18-amd64" style: the kernel's name and release (or the override).
std::string osDescription();
// "Linux PC" style (or the override).
std::string manufacturer();
// True when the maker string contains "Android": never here, unless a test says so.
bool isAndroid();
// Pretends to be another system, e.g. setOsOverride("Android 13") for the Android paths
// of the app's tests. The maker string becomes `manufacturerText`, or the same text when
// that is empty. An empty `os` restores the real system.
void setOsOverride(const std::string& os, const std::string& manufacturerText = "");

// Touch support: the setting when set (the scripted-play option --touch sets true), else
// whether SDL's video knows a touch device.
bool touchSupported();
void setTouchSetting(std::optional<bool> supported);

// Dots per inch: the setting when set, else SDL_GetDisplayDPI once video is up, else 96.
double screenDpi();
void setDpiSetting(std::optional<double> dpi);
constexpr double kDefaultDpi = 96;

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};
// The screen in pixels: the setting when set, else the desktop mode of the first display
// once video is up, else 1920 x 1080.
ScreenSize screenSize();
void setScreenSizeSetting(std::optional<ScreenSize> size);

}  // namespace platform::system
