#pragma once
// Listener lists and dispatch. A listener is identified by (owner, member function) or by
// (owner, tag), so adding the same one twice keeps one and removal finds it. An owner that
// derives from platform::Trackable is watched: once it is gone its listeners are skipped and
// dropped. Dispatch walks a snapshot of the propagation path (capture from the top, the
// target, then bubbling up); listeners added during a dispatch run from the next one on,
// listeners removed during a dispatch are not called after their removal.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/events/Event.h"

namespace platform {

// Identity of a listener: who registered it, and which of its functions (or a tag).
struct ListenerKey {
    const void* owner = nullptr;
    std::string method;
    bool operator==(const ListenerKey&) const = default;

    template <class T, class M>
    static ListenerKey of(const T* owner, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        ListenerKey k;
        k.owner = static_cast<const void*>(owner);
        k.method.assign(reinterpret_cast<const char*>(&method), sizeof(method));
        return k;
    }
    static ListenerKey tagged(const void* owner, std::string tag) {
        ListenerKey k;
        k.owner = owner;
        k.method = "#" + std::move(tag);
        return k;
    }
};

struct ListenerOptions {
    bool useCapture = false;
    int priority = 0;  // higher runs first; equal priorities run in the order added
};

class EventDispatcher {
public:
    using Handler = std::function<void(Event&)>;

    EventDispatcher() = default;
    virtual ~EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // owner->method(event) for events of this type. E may be Event or a subclass; an event
    // of another class does not reach a listener that asks for a subclass.
    template <class T, class E>
    void addEventListener(const std::string& type, T* owner, void (T::*method)(E&),
                          ListenerOptions options = {}) {
        static_assert(std::is_base_of_v<Event, E>);
        Handler h = [owner, method](Event& ev) {
            if constexpr (std::is_same_v<E, Event>) {
                (owner->*method)(ev);
            } else if (auto* typed = dynamic_cast<E*>(&ev)) {
                (owner->*method)(*typed);
            }
        };
        addListener(type, ListenerKey::of(owner, method), std::move(h), options, lifeOf(owner));
    }
    template <class T, class E>
    void removeEventListener(const std::string& type, T* owner, void (T::*method)(E&),
                             bool useCapture = false) {
        removeListener(type, ListenerKey::of(owner, method), useCapture);
    }

    // A handler with an explicit identity (owner and tag); the owner is watched when it is
    // a Trackable.
    template <class T>
    void addEventListener(const std::string& type, T* owner, const std::string& tag, Handler h,
                          ListenerOptions options = {}) {
        addListener(type, ListenerKey::tagged(owner, tag), std::move(h), options, lifeOf(owner));
    }
    void removeEventListener(const std::string& type, const void* owner, const std::string& tag,
                             bool useCapture = false) {
        removeListener(type, ListenerKey::tagged(owner, tag), useCapture);
    }

    // The general forms.
    void addListener(const std::string& type, ListenerKey key, Handler h, ListenerOptions options,
                     std::weak_ptr<const void> life = {}, bool watchLife = false);
    void removeListener(const std::string& type, const ListenerKey& key, bool useCapture);
    // Every listener this owner registered here, of any type.
    void removeListenersOf(const void* owner);
    void removeAllListeners();

    bool hasEventListener(const std::string& type) const;
    // Whether this object or one on its propagation path listens for the type.
    bool willTrigger(const std::string& type) const;

    // Returns false when a listener prevented the default.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

protected:
    // The next object up the propagation path (the display tree's parent).
    virtual EventDispatcher* propagationParent() const { return nullptr; }
    // Keeps this object alive while an event travels through it (display nodes).
    virtual std::shared_ptr<const void> keepAlive() const { return nullptr; }
    // Told when the first listener of a type arrives or the last one leaves.
    virtual void listenersChanged(const std::string& /*type*/, bool /*has*/) {}

private:
    struct Entry {
        ListenerKey key;
        Handler handler;
        ListenerOptions options;
        std::weak_ptr<const void> life;
        bool watchLife = false;
        bool removed = false;
        bool expired() const { return watchLife && life.expired(); }
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    template <class T>
    static std::pair<std::weak_ptr<const void>, bool> lifeOfImpl(T* owner) {
        if constexpr (std::is_base_of_v<Trackable, T>) {
            return {owner ? owner->lifetime() : std::weak_ptr<const void>{}, owner != nullptr};
        } else {
            return {{}, false};
        }
    }
    struct Life {
        std::weak_ptr<const void> life;
        bool watch;
    };
    template <class T>
    static Life lifeOf(T* owner) {
        auto [l, w] = lifeOfImpl(owner);
        return {l, w};
    }
    void addListener(const std::string& type, ListenerKey key, Handler h, ListenerOptions options,
                     Life life) {
        addListener(type, std::move(key), std::move(h), options, std::move(life.life), life.watch);
    }

    void invoke(Event& event, bool capturePhase);
    void dropExpired(const std::string& type);

    std::unordered_map<std::string, EntryList> listeners_;
};

}  // namespace platform
