#include "app/controller/Awards.h"

#include "app/controller/CaiDanController.h"
#include "app/core/Resets.h"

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

void Awards::onEggGot(int egg) {
    if (const auto& c = installed(); c.onEggGot) c.onEggGot(egg);
}

// The easter eggs' controller, which awards through here.
APP_REGISTER_RESET(Services, "controller.CaiDanController", &CaiDanController::resetForTests)

}  // namespace app::controller
