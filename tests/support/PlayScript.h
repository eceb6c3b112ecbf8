#pragma once
// A scripted-play text built step by step (docs/scripted-play.md), with the moves the
// end-to-end runs share: taps, carries lifted off their place first, scene scrolls and a
// picture with its dump under one name. Window pixels throughout.
#include <cstdlib>
#include <string>

namespace testsupport {

struct PlayScript {
    std::string text;

    PlayScript& line(const std::string& s) {
        text += s + "\n";
        return *this;
    }
    static std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
    PlayScript& wait(int ms) { return line("wait " + std::to_string(ms)); }
    PlayScript& tap(int x, int y) { return line("press mouse " + at(x, y)).line("release mouse " + at(x, y)); }
    // The picture and the display tree, both named `name`.
    PlayScript& shot(const std::string& name) { return line("shot " + name).line("dump " + name); }
    // Pressed at (x0, y0), pulled 100 up, carried to (x1, y1) over `ms` and held there `hold` ms
    // (let go after when `release`).
    PlayScript& carry(int x0, int y0, int x1, int y1, int ms = 600, int hold = 100, bool release = true) {
        line("press mouse " + at(x0, y0)).line("move mouse " + at(x0, y0 - 100) + " 200");
        line("move mouse " + at(x1, y1) + " " + std::to_string(ms)).wait(hold);
        return release ? line("release mouse " + at(x1, y1)) : *this;
    }
    // A character from the open drawer's row at (x0, y0), pulled out upwards and put at (x1, y1).
    PlayScript& outOfDrawer(int x0, int y0, int x1, int y1) {
        line("press mouse " + at(x0, y0)).line("move mouse " + at(x0, y0 - 250) + " 200");
        return line("move mouse " + at(x1, y1)).wait(100).line("release mouse " + at(x1, y1));
    }
    // The held pointer on to (x, y) over `ms` and let go there.
    PlayScript& carryOn(int x, int y, int ms = 600) {
        return line("move mouse " + at(x, y) + " " + std::to_string(ms)).wait(100).line("release mouse " + at(x, y));
    }
    // The scene dragged at height y from x0 to x1 (on something that does not move), held
    // still before the lift, and left to settle.
    PlayScript& scroll(int x0, int x1, int y = 300) {
        line("press mouse " + at(x0, y)).line("move mouse " + at(x1, y) + " " + std::to_string(std::abs(x1 - x0) * 5 / 6));
        return wait(300).line("release mouse " + at(x1, y)).wait(1500);
    }
};

}  // namespace testsupport
