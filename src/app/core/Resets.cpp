/*
 * Collects named reset callbacks in one list and runs them sorted by layer, highest value first.
 */
#include "app/core/Resets.h"

#include <algorithm>

namespace app::core {

namespace {

struct Entry {
    ResetLayer layer;
    std::string name;
    std::function<void()> reset;
};

// A local static, so the list is built on first use, even when a static initialiser of another
// source file registers first.
std::vector<Entry>& entries() {
    static std::vector<Entry> e;
    return e;
}

// The pointers go into the vector itself, so a reset must not register another entry while
// resetAll walks them.
std::vector<const Entry*> inRunOrder() {
    std::vector<const Entry*> order;
    for (const auto& e : entries()) order.push_back(&e);
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return static_cast<int>(a->layer) > static_cast<int>(b->layer); });
    return order;
}

}  // namespace

bool Resets::add(ResetLayer layer, std::string name, std::function<void()> reset) {
    entries().push_back({layer, std::move(name), std::move(reset)});
    return true;
}

void Resets::resetAll() {
    for (const Entry* e : inRunOrder()) {
        if (e->reset) e->reset();
    }
}

std::vector<std::string> Resets::names() {
    std::vector<std::string> out;
    for (const Entry* e : inRunOrder()) out.push_back(e->name);
    return out;
}

}  // namespace app::core
