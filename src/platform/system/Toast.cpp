/*
 * Keeps the newest toast behind a mutex, each one replacing the last, and hands out copies.
 */
#include "platform/system/Toast.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <mutex>

namespace platform::system {

namespace {
struct State {
    std::mutex mutex;
    std::optional<Toast> last;
    unsigned serial = 0;
};

State& state() {
    static State s;
    return s;
}
}  // namespace

void showToast(std::string_view text) {
    log::info("toast: " + std::string(text));
    State& s = state();
    std::lock_guard lock(s.mutex);
    // The serial is raised under the lock, so no two toasts share one.
    s.last = Toast{std::string(text), ++s.serial, platform::nowMs()};
}

std::optional<Toast> lastToast() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.last;
}

void clearToast() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // The serial keeps counting, so a toast after clearing still gets a new number.
    s.last.reset();
}

}  // namespace platform::system
