/*
 * Keeps named lists of callbacks and calls them in priority order, while letting a callback
 * register, remove or broadcast again in the middle of a walk. Registering appends an entry or
 * revives a marked one, removing only sets a mark, and the erasing waits until no broadcast of
 * that list is running. Each list sits behind a shared pointer, which the walk holds for its whole
 * length.
 */
#include "app/core/Listener.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/Log.h"

namespace app::core {

Listener::Entry* Listener::find(const std::string& name, const platform::ListenerKey& key) const {
    auto it = lists_.find(name);
    if (it == lists_.end()) return nullptr;
    for (const auto& bucket : it->second->buckets) {
        for (const auto& e : bucket) {
            if (e->key == key && !e->life.expired()) return e.get();
        }
    }
    return nullptr;
}

void Listener::add(const std::string& name, platform::ListenerKey key, Callback cb,
                   std::weak_ptr<const void> life, int priority) {
    auto& slot = lists_[name];
    if (!slot) slot = std::make_shared<List>();
    // All buckets are searched, so a live pair registered again with another priority keeps its
    // first bucket. An entry whose owner has died is no match, even if a new owner's key compares
    // equal to it.
    for (auto& bucket : slot->buckets) {
        for (auto& e : bucket) {
            if (e->key == key && !e->life.expired()) {
                e->removed = false;  // live again in its place (or already live)
                return;
            }
        }
    }
    auto entry = std::make_shared<Entry>();
    entry->key = std::move(key);
    entry->callback = std::move(cb);
    entry->life = std::move(life);
    // Priorities 1 to 10 become indexes 0 to 9; a priority of 0 lands in the first bucket and 15
    // in the last.
    const int b = std::clamp(priority, 1, 10) - 1;
    slot->buckets[static_cast<size_t>(b)].push_back(std::move(entry));
}

void Listener::remove(const std::string& name, const platform::ListenerKey& key) {
    auto it = lists_.find(name);
    if (it == lists_.end()) return;
    for (auto& bucket : it->second->buckets) {
        for (auto& e : bucket) {
            if (e->key == key) e->removed = true;
        }
    }
}

void Listener::sweep(List& list) {
    for (auto& bucket : list.buckets) {
        std::erase_if(bucket, [](const std::shared_ptr<Entry>& e) {
            return e->removed || e->life.expired();
        });
    }
}

void Listener::broadcast(const std::string& name, BroadcastVo* payload) {
    auto it = lists_.find(name);
    if (it == lists_.end()) return;
    // Held so that a callback that drops the last reference to this Listener is safe.
    std::shared_ptr<List> list = it->second;
    ++list->depth;
    for (auto& bucket : list->buckets) {
        for (size_t i = 0; i < bucket.size(); ++i) {
            // The index and the counted copy of the entry are needed because a callback may
            // register another one and make the vector reallocate under the walk.
            std::shared_ptr<Entry> e = bucket[i];
            if (e->removed || !e->callback) continue;
            if (e->life.expired()) {
                e->removed = true;
                continue;
            }
            BroadcastVo fresh;
            BroadcastVo& vo = payload ? *payload : fresh;
            vo.message = name;
            if (!e->callback(vo) && !e->mismatchLogged) {
                e->mismatchLogged = true;
                platform::log::warn("[core.Listener] list \"" + name + "\": a callback for another record type was not called with a " +
                                    typeid(vo).name() + " payload");
            }
        }
    }
    // Only the outermost broadcast erases; an inner one would shift entries under the outer walk's
    // index.
    if (--list->depth == 0) sweep(*list);
}

int Listener::count(const std::string& name) const {
    auto it = lists_.find(name);
    if (it == lists_.end()) return 0;
    int n = 0;
    for (const auto& bucket : it->second->buckets) {
        for (const auto& e : bucket) n += (!e->removed && !e->life.expired()) ? 1 : 0;
    }
    return n;
}

}  // namespace app::core
