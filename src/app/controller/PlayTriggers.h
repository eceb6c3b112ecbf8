#pragma once
// What the play counts toward a medal and an ad: gift wraps and openings (the fifth of a run
// awards the food medal when it is missing) and ride starts (every fourth of the run waits
// for a full-screen ad). The counts are GameData's.
#include <functional>

namespace app::controller {

struct PlayTriggers {
    // Counts one gift wrap or opening; the fifth of a run awards the food medal if missing.
    static void doPack();
    // A ride is switched on: runs `start` at once, or, on every fourth call of the run (all
    // rides together), only once the full-screen ad asked for has closed (or at once when
    // none is shown).
    static void onSwitcherOn(std::function<void()> start);
};

}  // namespace app::controller
