#pragma once
// Where the play's triggers (the gift count, the ride starts) award medals. The medal
// collection is a panel, a layer above the controllers: it installs its entry points here
// (ui/MedalAwards.cpp does so when the program starts). Until then nothing is owned and
// nothing is shown.
#include <functional>

namespace app::controller {

class Awards {
public:
    // The food medal, awarded by the fifth gift wrap or opening of a run.
    static constexpr int MEDAL_FOOD = 2;

    struct Collection {
        std::function<bool(int medal)> hasGot;
        std::function<void(int medal)> show;
    };
    static void install(Collection collection);

    static bool hasGot(int medal);
    // Shows the medal being awarded.
    static void show(int medal);

private:
    static Collection& installed();
};

}  // namespace app::controller
