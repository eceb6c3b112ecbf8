#include "platform/system/AppExit.h"

#include "platform/core/Log.h"

#include <atomic>

namespace platform::system {

namespace {
std::atomic<bool>& requested() {
    static std::atomic<bool> flag {false};
    return flag;
}
}  // namespace

void requestExit() {
    if (!requested().exchange(true)) log::info("exit requested");
}

bool exitRequested() { return requested().load(); }

void clearExitRequest() { requested().store(false); }

}  // namespace platform::system
