#pragma once
// The one millisecond clock everything is timed by. The app runs on the system clock;
// tests and headless runs on a manual clock that only moves when told.
#include <memory>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; never goes backwards.
    virtual double nowMs() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double nowMs() const override;

private:
    double startNs_;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(double startMs = 0) : now_(startMs) {}
    double nowMs() const override { return now_; }
    void advance(double ms) { if (ms > 0) now_ += ms; }
    void set(double ms) { if (ms > now_) now_ = ms; }

private:
    double now_;
};

// The clock the running program uses (the system clock unless a manual one was installed).
Clock& clock();
// Installs a clock (tests, headless runs). Passing nullptr restores the system clock.
void setClock(std::shared_ptr<Clock> c);
// Shortcut for clock().nowMs().
inline double nowMs() { return clock().nowMs(); }

}  // namespace platform
