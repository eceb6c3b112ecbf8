/*
 * Keeps one process-wide folder string, initially PLAYPARK_ASSETS_DIR; setDir() changes what later
 * path() calls and held dir() references see.
 */
#include "platform/core/Assets.h"

namespace platform::assets {

namespace {
std::string& current() {
    static std::string d = PLAYPARK_ASSETS_DIR;
    return d;
}
}  // namespace

const std::string& dir() { return current(); }
void setDir(const std::string& d) { current() = d; }
std::string path(const std::string& relative) { return current() + "/" + relative; }

}  // namespace platform::assets
