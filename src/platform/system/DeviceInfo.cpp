/*
 * Answers questions about the device by looking first at an override and then at the system. The
 * overrides share one mutex-guarded Settings object; uname supplies the system and maker texts,
 * SDL the touch and display facts. Each getter holds the lock only while it looks at its override
 * and releases it before asking the system. SDL is queried only once its video part is running, so
 * answers can change after start-up.
 */
#include "platform/system/DeviceInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <mutex>

namespace platform::system {

namespace {

struct Settings {
    std::mutex mutex;
    std::string os;
    std::string manufacturer;
    // For the optional fields nullopt means "ask the system", so an explicit false for touch
    // differs from no setting.
    std::optional<bool> touch;
    std::optional<double> dpi;
    std::optional<ScreenSize> screen;
};

Settings& settings() {
    static Settings s;
    return s;
}

struct Uname {
    std::string sysname = "Unknown";
    std::string release;
};

// uname runs once, on first use, and the result is kept. If it fails, sysname stays "Unknown" and
// release stays empty, which osDescription then leaves out.
const Uname& kernel() {
    static const Uname u = [] {
        Uname out;
        struct utsname buf {};
        if (::uname(&buf) == 0) {
            out.sysname = buf.sysname;
            out.release = buf.release;
        }
        return out;
    }();
    return u;
}

bool videoUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string osDescription() {
    {
        std::lock_guard lock(settings().mutex);
        if (!settings().os.empty()) return settings().os;
    }
    const Uname& k = kernel();
    return k.release.empty() ? k.sysname : k.sysname + " " + k.release;
}

std::string manufacturer() {
    {
        std::lock_guard lock(settings().mutex);
        if (!settings().manufacturer.empty()) return settings().manufacturer;
    }
    return kernel().sysname + " PC";
}

// Follows the maker string, not the OS text: setOsOverride("Android 13", "Acme") gives false here,
// while setOsOverride("Android 13") gives true.
bool isAndroid() { return manufacturer().find("Android") != std::string::npos; }

void setOsOverride(const std::string& os, const std::string& manufacturerText) {
    std::lock_guard lock(settings().mutex);
    settings().os = os;
    // An empty `os` clears both fields even if a maker text was given, so the two overrides end
    // together.
    settings().manufacturer = os.empty() ? std::string() : manufacturerText.empty() ? os
                                                                                    : manufacturerText;
}

bool touchSupported() {
    {
        std::lock_guard lock(settings().mutex);
        if (settings().touch) return *settings().touch;
    }
    return videoUp() && SDL_GetNumTouchDevices() > 0;
}

void setTouchSetting(std::optional<bool> supported) {
    std::lock_guard lock(settings().mutex);
    settings().touch = supported;
}

double screenDpi() {
    {
        std::lock_guard lock(settings().mutex);
        if (settings().dpi) return *settings().dpi;
    }
    float ddpi = 0;
    // SDL can succeed and still report no useful density, hence the test for a positive value
    // before the default is used.
    if (videoUp() && SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
        return static_cast<double>(ddpi);
    }
    return kDefaultDpi;
}

void setDpiSetting(std::optional<double> dpi) {
    std::lock_guard lock(settings().mutex);
    // Zero, negative and NaN values fail the comparison and clear the setting, so screenDpi never
    // returns them from here.
    settings().dpi = dpi && *dpi > 0 ? dpi : std::nullopt;
}

ScreenSize screenSize() {
    {
        std::lock_guard lock(settings().mutex);
        if (settings().screen) return *settings().screen;
    }
    SDL_DisplayMode mode {};
    if (videoUp() && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        return {mode.w, mode.h};
    }
    return {1920, 1080};
}

void setScreenSizeSetting(std::optional<ScreenSize> size) {
    std::lock_guard lock(settings().mutex);
    // Both sides must be positive; a size such as 800 x 0 removes the override instead of being
    // stored.
    settings().screen = size && size->width > 0 && size->height > 0 ? size : std::nullopt;
}

}  // namespace platform::system
