/*
 * Holds the one shared clock, created as a system clock on first use and replaceable through
 * setClock().
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace platform {

namespace {
double steadyNs() {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

std::shared_ptr<Clock>& current() {
    static std::shared_ptr<Clock> c = std::make_shared<SystemClock>();
    return c;
}
}  // namespace

SystemClock::SystemClock() : startNs_(steadyNs()) {}

double SystemClock::nowMs() const { return (steadyNs() - startNs_) / 1e6; }

Clock& clock() { return *current(); }

// A reference from clock() must not be kept across this call, which may destroy the old clock. A
// new SystemClock counts from 0 again.
void setClock(std::shared_ptr<Clock> c) {
    current() = c ? std::move(c) : std::make_shared<SystemClock>();
}

}  // namespace platform
