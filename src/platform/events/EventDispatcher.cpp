/*
 * Keeps listeners per event type in priority order and sends events along the parent chain.
 * Entries are shared between the lists and the snapshots that invoke() walks, so a removal also
 * sets the entry's removed flag, which a dispatch in progress checks. Whichever method takes a
 * type's last entry erases the type from the map and then calls listenersChanged(type, false).
 * Listeners of owners that are gone are cleared out late, on the next add or dispatch that meets
 * them.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>

namespace platform {

void EventDispatcher::addListener(const std::string& type, ListenerKey key, Handler h,
                                  ListenerOptions options, std::weak_ptr<const void> life,
                                  bool watchLife) {
    // Must come before the list reference is taken, as it can erase the type's map entry. It also
    // keeps a dead owner's entry from passing for a duplicate when a new owner has the same
    // address.
    dropExpired(type);
    EntryList& list = listeners_[type];
    for (const auto& e : list) {
        // The earlier registration stays, with its own handler and priority. The same key may
        // still be listed once more for the other phase.
        if (e->key == key && e->options.useCapture == options.useCapture) return;
    }
    auto entry = std::make_shared<Entry>();
    entry->key = std::move(key);
    entry->handler = std::move(h);
    entry->options = options;
    entry->life = std::move(life);
    entry->watchLife = watchLife;
    // Keep the list ordered by priority, newest last among equals.
    auto at = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<Entry>& e) {
        // The first entry of lower priority marks the spot: adding 5 to 10, 5, 0 puts it just
        // before the 0.
        return e->options.priority < options.priority;
    });
    const bool first = list.empty();
    list.insert(at, std::move(entry));
    if (first) listenersChanged(type, true);
}

void EventDispatcher::removeListener(const std::string& type, const ListenerKey& key,
                                     bool useCapture) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    EntryList& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->key == key && (*e)->options.useCapture == useCapture) {
            (*e)->removed = true;
            list.erase(e);
            break;
        }
    }
    if (list.empty()) {
        listeners_.erase(it);
        listenersChanged(type, false);
    }
}

void EventDispatcher::removeListenersOf(const void* owner) {
    // Emptied types are copied and erased in a second loop, since erasing a type inside the first
    // would break its iteration.
    std::vector<std::string> emptied;
    for (auto& [type, list] : listeners_) {
        std::erase_if(list, [&](const std::shared_ptr<Entry>& e) {
            if (e->key.owner != owner) return false;
            e->removed = true;
            return true;
        });
        if (list.empty()) emptied.push_back(type);
    }
    for (const auto& type : emptied) {
        listeners_.erase(type);
        listenersChanged(type, false);
    }
}

void EventDispatcher::removeAllListeners() {
    std::vector<std::string> types;
    for (auto& [type, list] : listeners_) {
        for (auto& e : list) e->removed = true;
        types.push_back(type);
    }
    listeners_.clear();
    for (const auto& type : types) listenersChanged(type, false);
}

void EventDispatcher::dropExpired(const std::string& type) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    std::erase_if(it->second, [](const std::shared_ptr<Entry>& e) {
        if (!e->expired()) return false;
        e->removed = true;
        return true;
    });
    if (it->second.empty()) {
        listeners_.erase(it);
        listenersChanged(type, false);
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    // Expired entries can still be listed, so finding the type is not enough.
    return std::any_of(it->second.begin(), it->second.end(),
                       [](const std::shared_ptr<Entry>& e) { return !e->expired(); });
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->propagationParent()) {
        // Neither phase nor bubbling is considered: a capture listener on an ancestor counts too.
        if (d->hasEventListener(type)) return true;
    }
    return false;
}

void EventDispatcher::invoke(Event& event, bool capturePhase) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end()) return;
    // Handlers may add or remove listeners, which can invalidate both the iterator and the list.
    // The copy also keeps an entry's handler alive while it runs, even if it removes itself.
    const EntryList snapshot = it->second;
    bool sawExpired = false;
    event.currentTarget_ = this;
    for (const auto& e : snapshot) {
        if (e->removed) continue;
        if (e->expired()) {
            sawExpired = true;
            continue;
        }
        if (e->options.useCapture != capturePhase) continue;
        e->handler(event);
        if (event.stoppedNow_) break;
    }
    if (sawExpired) dropExpired(event.type());
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event.resetDispatchState();
    event.target_ = this;

    // Snapshot the path before any listener runs; hold every node on it.
    std::vector<EventDispatcher*> path;
    std::vector<std::shared_ptr<const void>> hold;
    hold.push_back(keepAlive());
    // Nearest parent first: for a button in a box in a root the path is box, root. Capturing walks
    // it backwards and bubbling forwards. Where keepAlive() returns null, nothing here holds that
    // object.
    for (EventDispatcher* p = propagationParent(); p; p = p->propagationParent()) {
        path.push_back(p);
        hold.push_back(p->keepAlive());
    }

    event.phase_ = EventPhase::Capturing;
    for (auto it = path.rbegin(); it != path.rend() && !event.stopped_; ++it) {
        (*it)->invoke(event, true);
    }
    if (!event.stopped_) {
        event.phase_ = EventPhase::AtTarget;
        // Capture listeners on the target itself do not run; the capture pass covers just the
        // ancestors.
        invoke(event, false);
    }
    if (event.bubbles()) {
        event.phase_ = EventPhase::Bubbling;
        for (auto it = path.begin(); it != path.end() && !event.stopped_; ++it) {
            (*it)->invoke(event, false);
        }
    }
    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    return !event.isDefaultPrevented();
}

}  // namespace platform
