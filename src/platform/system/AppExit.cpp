/*
 * Keeps an exit request as two process-wide atomics, a flag and a code. The code is written before
 * the flag, so a thread that sees the request also sees its code.
 */
#include "platform/system/AppExit.h"

#include "platform/core/Log.h"

#include <atomic>
#include <string>

namespace platform::system {

namespace {
std::atomic<bool>& requested() {
    static std::atomic<bool> flag {false};
    return flag;
}
std::atomic<int>& code() {
    static std::atomic<int> value {0};
    return value;
}
}  // namespace

void requestExit(int exitCode) {
    if (exitCode != 0) {
        int none = 0;
        // Swaps only while the code is still 0: requests with 1, then 2, leave 1.
        code().compare_exchange_strong(none, exitCode);
    }
    if (!requested().exchange(true)) {
        log::info(exitCode == 0 ? std::string("exit requested")
                                : "exit requested with exit code " + std::to_string(exitCode));
    }
}

bool exitRequested() { return requested().load(); }

int exitCode() { return code().load(); }

void clearExitRequest() {
    requested().store(false);
    code().store(0);
}

}  // namespace platform::system
