/*
 * Keeps named callbacks sorted by order and calls them once per run(). Entries are held by shared
 * pointer, while add() and remove() put a new vector in place of the old. A callback may therefore
 * change the list during run(): a removal reaches the walked copy through the removed flag, an
 * addition does not.
 */
#include "platform/runtime/FrameServices.h"

#include <algorithm>

namespace platform::runtime {

void FrameServices::add(const std::string& name, int order, Update update) {
    remove(name);
    auto e = std::make_shared<Entry>();
    e->name = name;
    e->order = order;
    e->update = std::move(update);
    // A new vector, so a run in progress keeps walking its own snapshot.
    auto next = entries_;
    // upper_bound lands behind equal orders: among 100, 300 and 400, a new 300 goes just before
    // 400.
    auto at = std::upper_bound(next.begin(), next.end(), e, [](const auto& a, const auto& b) {
        return a->order < b->order;
    });
    next.insert(at, std::move(e));
    entries_ = std::move(next);
}

bool FrameServices::remove(const std::string& name) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const auto& e) { return e->name == name; });
    if (it == entries_.end()) return false;
    (*it)->removed = true;
    auto next = entries_;
    next.erase(next.begin() + (it - entries_.begin()));
    entries_ = std::move(next);
    return true;
}

bool FrameServices::has(const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->name == name; });
}

std::vector<std::string> FrameServices::names() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e->name);
    return out;
}

void FrameServices::run(const FrameTick& tick) {
    const auto snapshot = entries_;
    for (const auto& e : snapshot) {
        // The flag is read right before the call, since an earlier service may have set it.
        if (!e->removed && e->update) e->update(tick);
    }
}

}  // namespace platform::runtime
