#pragma once
// Named callback lists. A callback registers under a list name with its owner and a
// priority bucket (1 to 10, default 5); the pair (owner, member function) identifies it, so
// a second registration of a live pair is ignored and one whose removal is pending revives
// it in place. Removal only marks; a marked entry is skipped at once and dropped at the end
// of the next broadcast of its list (the outermost one, when a broadcast re-enters itself).
// A broadcast calls bucket 1 to 10, each in order of registration, reading the bucket's
// length afresh, so entries added meanwhile to the bucket being walked (or a later one) are
// called in the same broadcast. Owners are watched through their lifetime token: an owner
// that dies while registered is skipped and dropped, never called.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "app/core/BroadcastVo.h"
#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"

namespace app::core {

class Listener {
public:
    static constexpr int DEFAULT_PRIORITY = 5;

    // owner->method(payload); the payload is handed as the method's own record type
    // (a callback asking for a TickVo is only called with one). A payload of another type
    // skips the callback, and the first such skip of each entry is a warning in the log.
    template <class T, class V>
    void addListener(const std::string& name, void (T::*method)(V&), T* owner,
                     int priority = DEFAULT_PRIORITY) {
        static_assert(std::is_base_of_v<platform::Trackable, T>,
                      "a callback's owner must be a platform::Trackable");
        static_assert(std::is_base_of_v<BroadcastVo, V>);
        add(name, platform::ListenerKey::of(owner, method), wrap(owner, method),
            owner->lifetime(), priority);
    }
    template <class T, class V>
    void removeListener(const std::string& name, void (T::*method)(V&), T* owner) {
        remove(name, platform::ListenerKey::of(owner, method));
    }
    template <class T, class V>
    bool findListener(const std::string& name, void (T::*method)(V&), T* owner) const {
        return find(name, platform::ListenerKey::of(owner, method)) != nullptr;
    }

    // Calls every live entry of the list with `payload` (a fresh record when null), its
    // message set to the list's name. A name nobody registered on does nothing.
    void broadcast(const std::string& name, BroadcastVo* payload = nullptr);

    // Live (unmarked, owner alive) entries of a list.
    int count(const std::string& name) const;

private:
    // False when the payload is not of the callback's record type (it was not called).
    using Callback = std::function<bool(BroadcastVo&)>;
    struct Entry {
        platform::ListenerKey key;
        Callback callback;
        std::weak_ptr<const void> life;
        bool removed = false;
        bool mismatchLogged = false;
    };
    struct List {
        std::array<std::vector<std::shared_ptr<Entry>>, 10> buckets;
        int depth = 0;  // broadcasts of this list under way
    };

    template <class T, class V>
    static Callback wrap(T* owner, void (T::*method)(V&)) {
        return [owner, method](BroadcastVo& vo) {
            if constexpr (std::is_same_v<V, BroadcastVo>) {
                (owner->*method)(vo);
            } else if (auto* typed = dynamic_cast<V*>(&vo)) {
                (owner->*method)(*typed);
            } else {
                return false;
            }
            return true;
        };
    }

    void add(const std::string& name, platform::ListenerKey key, Callback cb,
             std::weak_ptr<const void> life, int priority);
    void remove(const std::string& name, const platform::ListenerKey& key);
    Entry* find(const std::string& name, const platform::ListenerKey& key) const;
    static void sweep(List& list);

    std::unordered_map<std::string, std::shared_ptr<List>> lists_;
};

}  // namespace app::core
