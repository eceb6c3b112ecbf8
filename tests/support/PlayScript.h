#pragma once
// A scripted-play script (docs/scripted-play.md) written a step at a time, as a child plays:
// taps, the scene dragged and held still before the lift, things carried, characters pulled
// out of the open drawer, doors and the back button; and the look-ups the end-to-end runs make
// in its dumps. Positions are window pixels of a 1920 x 1080 window, where the game scene has
// scale 1; every time is on the manual clock, so a script gives the same run each time.
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ScriptedRun.h"

namespace testsupport {

struct PlayScript {
    std::string text;

    static std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
    PlayScript& line(const std::string& s) {
        text += s + "\n";
        return *this;
    }
    PlayScript& wait(int ms) { return line("wait " + std::to_string(ms)); }
    PlayScript& press(int x, int y) { return line("press mouse " + at(x, y)); }
    // To (x, y) at once, or over `ms`.
    PlayScript& move(int x, int y, int ms = 0) {
        return line("move mouse " + at(x, y) + (ms > 0 ? " " + std::to_string(ms) : ""));
    }
    PlayScript& release(int x, int y) { return line("release mouse " + at(x, y)); }
    PlayScript& tap(int x, int y) { return press(x, y).release(x, y); }
    // A picture and a dump under one name.
    PlayScript& shot(const std::string& name) { return line("shot " + name).line("dump " + name); }
    PlayScript& dump(const std::string& name) { return line("dump " + name); }

    // From the start scene into the park, at its left end: the play button is armed at the
    // end of the intro, the fade into the game scene takes 2.6 s.
    PlayScript& intoThePark() { return wait(10500).tap(960, 760).wait(2600); }
    // A tap opens a door, a second enters its venue once the cover has faded.
    PlayScript& enter(int x, int y, const std::string& name) {
        tap(x, y).wait(500).shot(name + "-open");
        return tap(x, y).wait(2500).shot(name);
    }
    PlayScript& back(const std::string& name) { return tap(87, 86).wait(2500).shot(name); }

    // The scene dragged by about dx from near the window's edge at height y and held still
    // before the lift (it may glide on a little).
    PlayScript& drag(int dx, int y = 400) {
        const int from = dx < 0 ? 1850 : 70;
        press(from, y).move(from + dx, y, std::abs(dx) * 5 / 6).wait(300);
        return release(from + dx, y).wait(1500);
    }
    // The scene dragged by exactly dx: the finger stays on the spot for a few frames before
    // the lift, so the scene does not glide on. y 250 lies above the park attractions' parts
    // that take presses and below the corner buttons.
    PlayScript& scroll(int dx, int y = 250) {
        const int from = dx < 0 ? 1850 : 70;
        press(from, y).move(from + dx, y, std::abs(dx) * 5 / 6).move(from + dx, y, 300);
        return release(from + dx, y).wait(1000);
    }
    // The scene dragged at height y from x0 to x1 (on something that does not move), held
    // still before the lift, and left to settle.
    PlayScript& scrollFrom(int x0, int x1, int y = 300) {
        press(x0, y).move(x1, y, std::abs(x1 - x0) * 5 / 6);
        return wait(300).release(x1, y).wait(1500);
    }

    // What lies under (x0, y0) carried to (x1, y1) over `ms` and let go.
    PlayScript& carry(int x0, int y0, int x1, int y1, int ms = 300) {
        return press(x0, y0).move(x1, y1, ms).release(x1, y1);
    }
    // What lies under (x0, y0) carried by way of (x1, y1) to (x2, y2), held there `hold` ms
    // and let go.
    PlayScript& carryVia(int x0, int y0, int x1, int y1, int x2, int y2, int hold = 100) {
        press(x0, y0).move(x1, y1, 300).move(x2, y2, 300);
        if (hold) wait(hold);
        return release(x2, y2);
    }
    // Pressed at (x0, y0), pulled 100 up first (off its place), carried to (x1, y1) over `ms`
    // and held there `hold` ms; let go after when `letGo`.
    PlayScript& liftCarry(int x0, int y0, int x1, int y1, int ms = 600, int hold = 100, bool letGo = true) {
        press(x0, y0).move(x0, y0 - 100, 200).move(x1, y1, ms).wait(hold);
        return letGo ? release(x1, y1) : *this;
    }
    // The held pointer on to (x, y) over `ms` and let go there.
    PlayScript& carryOn(int x, int y, int ms = 600) { return move(x, y, ms).wait(100).release(x, y); }
    // Takes it to (x1, y1) at once and lets it go there after `hold` ms (0: at once, so no
    // frame runs with the finger near an edge of the window).
    PlayScript& jump(int x0, int y0, int x1, int y1, int hold = 0) {
        press(x0, y0).move(x1, y1);
        if (hold) wait(hold);
        return release(x1, y1);
    }

    // A character lifted out of the open drawer's row at (x0, y0), taken at once to (x1, y1)
    // and let go there after `hold` ms. While the drawer is open the scene stands 113 units
    // higher; a character lifted by its body hangs about 130 to 170 units below the finger,
    // depending on when it was taken.
    PlayScript& outOfDrawer(int x0, int y0, int x1, int y1, int hold = 100) {
        press(x0, y0).move(x0, y0 - 250, 200).move(x1, y1);
        if (hold) wait(hold);
        return release(x1, y1);
    }
    // The drawer's button, open and shut: below the row when it is shut, above it when open.
    PlayScript& openDrawer(int settle = 800) { return tap(1175, 1050).wait(settle); }
    PlayScript& closeDrawer(int settle = 800) { return tap(1175, 752).wait(settle); }
};

// --- dumps ---------------------------------------------------------------------------------

// A string field of a dump node ("" when it is missing or not a string). Read without
// json::value, whose inlined lookup the Release build warns about.
inline std::string textOf(const nlohmann::json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The first node of a dump (or of a node) named `name`, depth first (`node` itself included).
inline const nlohmann::json* findNamed(const nlohmann::json& node, const std::string& name) {
    if (const auto it = node.find("stage"); it != node.end()) return findNamed(*it, name);
    if (textOf(node, "name") == name) return &node;
    if (const auto it = node.find("children"); it != node.end()) {
        for (const auto& c : *it) {
            if (const nlohmann::json* hit = findNamed(c, name)) return hit;
        }
    }
    return nullptr;
}

// The first node of class `cls`, depth first.
inline const nlohmann::json* findClass(const nlohmann::json& node, const std::string& cls) {
    if (const auto it = node.find("stage"); it != node.end()) return findClass(*it, cls);
    if (textOf(node, "class") == cls) return &node;
    if (const auto it = node.find("children"); it != node.end()) {
        for (const auto& c : *it) {
            if (const nlohmann::json* hit = findClass(c, cls)) return hit;
        }
    }
    return nullptr;
}

// The node reached from `node` by instance names, each found depth first below the last.
inline const nlohmann::json* under(const nlohmann::json* node, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        if (!node) return nullptr;
        const nlohmann::json* hit = nullptr;
        if (const auto it = node->find("children"); it != node->end()) {
            for (const auto& c : *it) {
                if ((hit = findNamed(c, n))) break;
            }
        }
        node = hit;
    }
    return node;
}

// The child of a node named `name` (nullptr when `node` is).
inline const nlohmann::json* childNamed(const nlohmann::json* node, const std::string& name) {
    return node ? dumpChild(*node, name) : nullptr;
}

inline int frameOf(const nlohmann::json* n) {
    return n && n->contains("currentFrame") ? (*n)["currentFrame"].get<int>() : -1;
}
inline bool shown(const nlohmann::json* n) { return n && (*n)["visible"].get<bool>(); }
inline double alphaOf(const nlohmann::json* n) { return n ? (*n)["alpha"].get<double>() : -1; }

inline int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

inline int classCount(const nlohmann::json& node, const std::string& cls) {
    int n = textOf(node, "class") == cls;
    if (const auto it = node.find("children"); it != node.end()) {
        for (const auto& c : *it) n += classCount(c, cls);
    }
    return n;
}

// With PLAYPARK_KEEP_SHOTS set to a folder, the run's pictures are copied there, named with
// `prefix`, to be looked at.
inline void keepShots(const ScriptedRun& run, const std::string& prefix) {
    const char* keep = std::getenv("PLAYPARK_KEEP_SHOTS");
    if (!keep) return;
    std::filesystem::create_directories(keep);
    for (const auto& f : std::filesystem::directory_iterator(run.out)) {
        if (f.path().extension() != ".png") continue;
        std::filesystem::copy_file(f.path(), std::filesystem::path(keep) / (prefix + f.path().filename().string()),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace testsupport
