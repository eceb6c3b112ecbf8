/*
 * Keeps named numbers, each reached through a getter and a setter, in a list searched from the
 * front. find() serves the lookups, and an unknown name is reported by a false result, leaving it
 * to the caller to log.
 */
#include "platform/tween/Tweenable.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

bool TweenProperties::add(std::string name, Getter get, Setter set) {
    if (name.empty() || !get || !set) {
        log::warn("[tween] refused property '" + name + "': a name, a getter and a setter are needed");
        return false;
    }
    // A known name keeps its place and takes the new accessors, so names stay unique and find()
    // can stop at the first match.
    for (auto& e : entries_) {
        if (e.name == name) {
            e.get = std::move(get);
            e.set = std::move(set);
            return true;
        }
    }
    entries_.push_back({std::move(name), std::move(get), std::move(set)});
    return true;
}

bool TweenProperties::add(std::string name, double& field) {
    // The accessors hold the field's address, so the field must neither move nor die while this
    // entry can still be used.
    double* p = &field;
    return add(std::move(name), [p] { return *p; }, [p](double v) { *p = v; });
}

bool TweenProperties::remove(std::string_view name) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.name == name; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

const TweenProperties::Entry* TweenProperties::find(std::string_view name) const {
    for (const auto& e : entries_) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

bool TweenProperties::has(std::string_view name) const { return find(name) != nullptr; }

bool TweenProperties::get(std::string_view name, double& out) const {
    const Entry* e = find(name);
    if (!e) return false;
    out = e->get();
    return true;
}

bool TweenProperties::set(std::string_view name, double value) const {
    const Entry* e = find(name);
    if (!e) return false;
    // The setter may replace this registry's entries (it is the owner's code); keep it alive.
    Setter s = e->set;
    s(value);
    return true;
}

}  // namespace platform
