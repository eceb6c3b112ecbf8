#pragma once
// The monkey's scripts: from a seed, a scripted-play file (docs/scripted-play.md) of random
// play. It goes into the park, then presses, moves (at once and over time) and releases up
// to ten fingers and the mouse, biased to the drawer at the bottom and to the characters it
// pulls out of it; clicks the drawer's button; sends back and home keys; goes to the
// background and back; resizes the window from 320 x 240 to 3000 x 2000; and waits. It
// dumps the tree now and then, for the checker (DumpCheck.h): some dumps while every
// finger and the button are up, some while fingers are down. The same seed always gives
// the same script.
#include <cstdint>
#include <string>
#include <vector>

namespace monkey {

struct ScriptOptions {
    std::uint64_t seed = 1;
    bool touch = true;        // run with --touch: fingers are touches; else they speak as the mouse
    double minutes = 3;       // simulated play after reaching the park
    double dumpEveryMs = 5000;  // at most one dump of each kind per this much simulated time
};

struct Dump {
    std::string name;
    bool allUp = true;  // taken while every finger and the mouse button are up
};

struct MonkeyScript {
    std::string text;         // the script
    std::vector<Dump> dumps;  // its dumps, in order ("start" first)
    double endMs = 0;                // the game time at its end
};

MonkeyScript makeScript(const ScriptOptions& options);

// The window size at start, and where the park is entered and the drawer opened, in
// window pixels of that size.
inline constexpr int kStartWidth = 1920, kStartHeight = 1080;

}  // namespace monkey
