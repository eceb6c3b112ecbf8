/*
 * Works out the data and pictures folders afresh on each call: an override set at run time wins,
 * then the XDG variable, then a path under HOME. The overrides share one mutex, which is released
 * before the environment is read. An empty string means "not known" all the way through.
 */
#include "platform/storage/UserDirs.h"

#include <cstdlib>
#include <mutex>

namespace platform::storage {

namespace {

struct Settings {
    std::mutex mutex;
    std::string dataDir;
    std::string picturesDir;
};

Settings& settings() {
    static Settings s;
    return s;
}

std::string absoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    // A relative path would depend on the working directory, so it is treated like an unset
    // variable.
    if (!v || v[0] != '/') return {};
    return v;
}

std::string home() { return absoluteEnv("HOME"); }

// "/a//" becomes "/a", the root stays "/", and an empty path stays empty, which the setters rely
// on to clear an override.
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string join(const std::string& dir, const char* name) {
    return dir == "/" ? dir + name : dir + "/" + name;
}

}  // namespace

std::string dataDir() {
    {
        std::lock_guard lock(settings().mutex);
        if (!settings().dataDir.empty()) return settings().dataDir;
    }
    std::string base = absoluteEnv("XDG_DATA_HOME");
    if (base.empty()) {
        std::string h = home();
        if (h.empty()) return {};
        base = join(withoutTrailingSlash(h), ".local/share");
    }
    return join(withoutTrailingSlash(base), "playpark");
}

void setDataDir(const std::string& dir) {
    std::lock_guard lock(settings().mutex);
    settings().dataDir = withoutTrailingSlash(dir);
}

std::string picturesDir() {
    {
        std::lock_guard lock(settings().mutex);
        if (!settings().picturesDir.empty()) return settings().picturesDir;
    }
    std::string dir = absoluteEnv("XDG_PICTURES_DIR");
    if (!dir.empty()) return withoutTrailingSlash(dir);
    std::string h = home();
    if (h.empty()) return {};
    return join(withoutTrailingSlash(h), "Pictures");
}

void setPicturesDir(const std::string& dir) {
    std::lock_guard lock(settings().mutex);
    settings().picturesDir = withoutTrailingSlash(dir);
}

}  // namespace platform::storage
