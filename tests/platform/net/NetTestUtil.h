#pragma once
// Helpers of the net tests: bounded polling and a recorder of results.
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "platform/net/Http.h"

namespace nettest {

using Ms = std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;

inline double msSince(SteadyClock::time_point t) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - t).count();
}

// Polls every 2 ms until done() holds or limitMs passed; returns done().
template <class Done>
bool pollUntil(platform::net::Http& http, Done done, int limitMs = 5000) {
    const auto start = SteadyClock::now();
    for (int i = 0; i < 1000000 && msSince(start) < limitMs; ++i) {
        http.poll();
        if (done()) return true;
        std::this_thread::sleep_for(Ms(2));
    }
    return done();
}

// Polls for a while (bounded) whatever happens.
inline void pollFor(platform::net::Http& http, int ms) {
    pollUntil(http, [] { return false; }, ms);
}

template <class R>
struct Recorder {
    std::vector<R> results;
    std::function<void(R)> callback() {
        return [this](R r) { results.push_back(std::move(r)); };
    }
    bool done() const { return !results.empty(); }
    const R& only() const { return results.at(0); }
};

}  // namespace nettest
