/*
 * Keeps one collection in a function-local static, built on first use, so install may run during
 * static initialisation; each entry point is tested before it is called.
 */
#include "app/controller/Awards.h"

namespace app::controller {

Awards::Collection& Awards::installed() {
    static Collection c;
    return c;
}

void Awards::install(Collection collection) { installed() = std::move(collection); }

bool Awards::hasGot(int medal) {
    const auto& c = installed();
    return c.hasGot && c.hasGot(medal);
}

void Awards::show(int medal) {
    if (const auto& c = installed(); c.show) c.show(medal);
}

}  // namespace app::controller
