#pragma once
// A scripted-play script (docs/scripted-play.md) written a step at a time, as a child plays:
// taps, the park dragged and held still before the lift, things carried, characters pulled
// out of the open drawer, doors and the back button; and what the end-to-end runs read back
// from a dump. Every time is on the manual clock, so a script gives the same run each time.
#include <cstdlib>
#include <filesystem>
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
    PlayScript& move(int x, int y, int ms = 0) {
        return line("move mouse " + at(x, y) + (ms > 0 ? " " + std::to_string(ms) : ""));
    }
    PlayScript& release(int x, int y) { return line("release mouse " + at(x, y)); }
    PlayScript& tap(int x, int y) { return press(x, y).release(x, y); }
    // A picture and a dump under one name.
    PlayScript& shot(const std::string& name) { return line("shot " + name).line("dump " + name); }
    PlayScript& dump(const std::string& name) { return line("dump " + name); }
    // The scene dragged by about `dx` window pixels from near the window's edge at height y
    // (negative: towards its right end), held still before the lift so it does not glide on.
    PlayScript& drag(int dx, int y = 400) {
        const int from = dx < 0 ? 1850 : 70;
        press(from, y).move(from + dx, y, std::abs(dx) * 5 / 6).wait(300);
        return release(from + dx, y).wait(1500);
    }
    // What lies under (x0, y0) carried by way of (x1, y1) to (x2, y2), held there `hold` ms
    // and let go.
    PlayScript& carry(int x0, int y0, int x1, int y1, int x2, int y2, int hold = 100) {
        press(x0, y0).move(x1, y1, 300).move(x2, y2, 300);
        if (hold) wait(hold);
        return release(x2, y2);
    }
    // A character pulled up out of the open drawer's row at (x0, y0), taken at once to
    // (x1, y1) and let go there.
    PlayScript& outOfDrawer(int x0, int y0, int x1, int y1, int hold = 100) {
        press(x0, y0).move(x0, y0 - 250, 200).move(x1, y1);
        if (hold) wait(hold);
        return release(x1, y1);
    }
    // The drawer's button, closed and open (the open drawer lifts it).
    PlayScript& openDrawer() { return tap(1175, 1050).wait(800); }
    PlayScript& closeDrawer() { return tap(1175, 752).wait(800); }
    // A tap opens a door, a second enters its venue once the cover has faded.
    PlayScript& enter(int x, int y, const std::string& name) {
        tap(x, y).wait(500).shot(name + "-open");
        return tap(x, y).wait(2500).shot(name);
    }
    PlayScript& back(const std::string& name) { return tap(87, 86).wait(2500).shot(name); }
    // From the start scene into the park.
    PlayScript& intoThePark() { return wait(10500).tap(960, 760).wait(2600).shot("00-park"); }
};

// A text field of a dumped node ("name", "class"), empty when it has none.
inline std::string textOf(const nlohmann::json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The first node of a dump (or of a node) named `name`, depth first.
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

// The child of a node named `name` (nullptr when `node` is).
inline const nlohmann::json* childNamed(const nlohmann::json* node, const std::string& name) {
    return node ? dumpChild(*node, name) : nullptr;
}

// With PLAYPARK_KEEP_SHOTS set, the run's pictures are copied there, named prefix + name.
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
