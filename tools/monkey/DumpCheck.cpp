#include "DumpCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

namespace monkey {

namespace {

using nlohmann::json;

constexpr const char* kCharacterClass = "ui.base.SmallPerson";
constexpr double kTolerance = 0.5;

// A 2-D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Matrix then(const Matrix& inner) const {  // this * inner
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,
                a * inner.c + c * inner.d, b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

double number(const json& node, const char* key, double fallback) {
    auto it = node.find(key);
    return it != node.end() && it->is_number() ? it->get<double>() : fallback;
}

// The node's own transform in its parent's space.
Matrix local(const json& node) {
    const double r = number(node, "rotation", 0) * M_PI / 180;
    const double sx = number(node, "scaleX", 1), sy = number(node, "scaleY", 1);
    return {std::cos(r) * sx, std::sin(r) * sx, -std::sin(r) * sy, std::cos(r) * sy, number(node, "x", 0),
            number(node, "y", 0)};
}

const json* child(const json& node, const std::string& name) {
    auto it = node.find("children");
    if (it == node.end()) return nullptr;
    for (const json& c : *it) {
        if (c.value("name", "") == name) return &c;
    }
    return nullptr;
}

bool isCharacter(const json& node) {
    const std::string name = node.value("name", "");
    return node.value("class", "") == kCharacterClass && name.rfind("person", 0) == 0;
}

// Where a character was found.
struct Seen {
    std::string path;
    std::string place;  // "drawer", "drag layer", "floor <name>" or "elsewhere"
    const json* floor = nullptr;
    Matrix inFloor;     // the character's transform in its floor's space
    const json* node = nullptr;
};

struct Walker {
    std::map<std::string, std::vector<Seen>> seen;

    // `place`: "" for the game scene's own children, then "scene" (its view or store
    // layer), "floor NAME", "drawer", "drag layer" or "other".
    void walk(const json& node, const std::string& path, const std::string& place, const json* floor,
              const Matrix& inFloor) {
        auto kids = node.find("children");
        if (kids == node.end()) return;
        for (const json& c : *kids) {
            const std::string name = c.value("name", "");
            const std::string p = path + "." + name;
            std::string cPlace = place;
            const json* cFloor = floor;
            Matrix m = floor ? inFloor.then(local(c)) : Matrix{};
            if (place.empty()) {
                cPlace = name == "view" || name == "storeLayer" ? "scene" : name == "dragLayer" ? "drag layer" : "other";
            }
            if (cPlace == "other" && name == "personList") cPlace = "drawer";
            if (cPlace == "scene" && !floor && child(c, "containerView")) {
                cPlace = "floor " + name;
                cFloor = &c;
                m = Matrix{};
            }
            if (isCharacter(c)) {
                const bool known = cFloor || cPlace == "drawer" || cPlace == "drag layer";
                seen[name].push_back({p, known ? cPlace : "elsewhere", cFloor, m, &c});
                continue;  // a character holds no characters
            }
            walk(c, p, cPlace, cFloor, m);
        }
    }
};

std::string fmt(double v) {
    std::ostringstream s;
    s.precision(1);
    s << std::fixed << v;
    return s.str();
}

const json* findGameScene(const json& node) {
    if (node.value("class", "") == "GameApp") return &node;
    auto kids = node.find("children");
    if (kids == node.end()) return nullptr;
    for (const json& c : *kids) {
        if (const json* g = findGameScene(c)) return g;
    }
    return nullptr;
}

Walker walkScene(const json& scene) {
    Walker w;
    w.walk(scene, "gameApp", "", nullptr, Matrix{});
    return w;
}

// The nodes from the stage down to `target`, both included (empty when it is not there).
std::vector<const json*> chainTo(const json& dump, const json& target) {
    std::vector<const json*> chain;
    std::function<bool(const json&)> find = [&](const json& n) {
        chain.push_back(&n);
        if (&n == &target) return true;
        if (auto kids = n.find("children"); kids != n.end()) {
            for (const json& c : *kids) {
                if (find(c)) return true;
            }
        }
        chain.pop_back();
        return false;
    };
    find(dump["stage"]);
    return chain;
}

// The node's transform on the window: the product of the transforms from the stage down.
Matrix onWindow(const json& dump, const json& node) {
    Matrix m;
    for (const json* n : chainTo(dump, node)) m = m.then(local(*n));
    return m;
}

// The floor's width in its own units: its bounds on the window, over its scale there.
double floorWidth(const json& dump, const json& floor) {
    const double scale = std::abs(onWindow(dump, floor).a);
    const double w = floor.contains("bounds") ? number(floor["bounds"], "width", 0) : 0;
    return scale > 0 ? w / scale : 0;
}

// The share of a character's height above its floor's bottom edge (0 when the dump does not
// give its bounds): its bounds on the window, taken into the floor's units. Floors are
// neither turned nor mirrored upside down.
double shownAboveFloor(const json& dump, const Seen& s) {
    if (!s.node->contains("bounds")) return 0;
    const json& b = (*s.node)["bounds"];
    const Matrix floor = onWindow(dump, *s.floor);
    const double scale = std::abs(floor.d);
    const double height = number(b, "height", 0) / scale;
    if (!(height > 0)) return 0;
    const double top = (number(b, "y", 0) - floor.ty) / scale;
    return std::clamp((kFloorHeight - top) / height, 0.0, 1.0);
}

}  // namespace

const json* gameScene(const json& dump) {
    if (!dump.contains("stage")) return nullptr;
    return findGameScene(dump["stage"]);
}

std::set<std::string> rosterOf(const json& dump) {
    std::set<std::string> out;
    const json* scene = gameScene(dump);
    if (!scene) return out;
    for (const auto& [name, list] : walkScene(*scene).seen) out.insert(name);
    return out;
}

std::vector<std::string> checkDump(const json& dump, const std::set<std::string>& roster, bool allUp) {
    std::vector<std::string> problems;
    const json* scene = gameScene(dump);
    if (!scene) return problems;
    const Walker w = walkScene(*scene);
    for (const std::string& name : roster) {
        auto it = w.seen.find(name);
        if (it == w.seen.end()) {
            problems.push_back(name + " is nowhere in the tree");
            continue;
        }
        if (it->second.size() > 1) {
            std::string where;
            for (const Seen& s : it->second) where += (where.empty() ? "" : ", ") + s.path;
            problems.push_back(name + " is in the tree " + std::to_string(it->second.size()) + " times: " + where);
        }
    }
    for (const auto& [name, list] : w.seen) {
        if (!roster.count(name)) problems.push_back(name + " is a character that was not in the roster: " + list[0].path);
        for (const Seen& s : list) {
            if (s.place == "drag layer") {
                if (allUp) problems.push_back(name + " stays in the drag layer with every finger up (" + s.path + ")");
            } else if (s.place == "elsewhere") {
                problems.push_back(name + " is neither in the drawer, a floor nor the drag layer: " + s.path);
            } else if (s.floor) {
                const double x = s.inFloor.tx, y = s.inFloor.ty;
                const double width = floorWidth(dump, *s.floor);
                const bool sunk = y > kFloorHeight + kTolerance && shownAboveFloor(dump, s) < kLeastShown;
                if (x < -kTolerance || x > width + kTolerance || y < -kTolerance || sunk) {
                    problems.push_back(name + " stands outside its floor at (" + fmt(x) + ", " + fmt(y) +
                                       "); the floor is 0 to " + fmt(width) + " by 0 to " + fmt(kFloorHeight) +
                                       " (" + s.path + ")");
                }
            }
        }
    }
    if (const json* drag = allUp ? child(*scene, "dragLayer") : nullptr) {
        for (const json& c : drag->value("children", json::array())) {
            if (!isCharacter(c)) {
                problems.push_back("the drag layer still holds " + c.value("name", std::string("an unnamed ")) + " (" +
                                   c.value("class", "") + ") with every finger up");
            }
        }
    }
    return problems;
}

}  // namespace monkey
