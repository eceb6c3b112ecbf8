/*
 * Gives native extensions a common front: calls go in through call(), and status events come back
 * to listeners by way of the main queue. Listener entries are shared objects with a removed flag,
 * so a delivery working on its own copy of the list still sees removals made meanwhile. Disposal
 * is final: later calls return null and later events are dropped. Contexts come from one installed
 * factory, guarded by a mutex.
 */
#include "platform/native/ExtensionContext.h"

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"

#include <algorithm>
#include <mutex>

namespace platform::native {

namespace {

struct FactoryState {
    std::mutex mutex;
    ContextFactory factory;
};

FactoryState& factoryState() {
    static FactoryState s;
    return s;
}

}  // namespace

ExtensionContext::ExtensionContext(std::string id, std::string type)
    : id_(std::move(id)), type_(std::move(type)) {}

nlohmann::json ExtensionContext::call(const std::string& name, const nlohmann::json& args) {
    if (disposed_) {
        log::warn("native extension " + id_ + ": call \"" + name + "\" after dispose");
        return nullptr;
    }
    // doCall() is always handed an array: [1, 2] passes unchanged, null becomes [] and a single 5
    // becomes [5].
    if (args.is_array()) return doCall(name, args);
    if (args.is_null()) return doCall(name, nlohmann::json::array());
    return doCall(name, nlohmann::json::array({args}));
}

void ExtensionContext::addStatusListener(const Trackable& owner, Listener listener) {
    addStatusListener(owner.lifetime(), std::move(listener));
}

void ExtensionContext::addStatusListener(std::weak_ptr<const void> owner, Listener listener) {
    if (disposed_ || !listener || owner.expired()) return;
    auto entry = std::make_shared<Entry>();
    entry->owner = std::move(owner);
    entry->listener = std::move(listener);
    listeners_.push_back(std::move(entry));
}

void ExtensionContext::removeStatusListeners(const Trackable& owner) {
    auto token = owner.lifetime().lock();
    for (auto& e : listeners_) {
        auto o = e->owner.lock();
        // Two expired pointers both lock to null, so the test of o keeps an entry whose owner is
        // gone from matching an owner without a live token.
        if (o && o == token) e->removed = true;
    }
    std::erase_if(listeners_, [](const std::shared_ptr<Entry>& e) { return e->removed; });
}

std::size_t ExtensionContext::listenerCount() const {
    return static_cast<std::size_t>(std::count_if(
        listeners_.begin(), listeners_.end(),
        [](const std::shared_ptr<Entry>& e) { return !e->removed && !e->owner.expired(); }));
}

void ExtensionContext::dispose() {
    if (disposed_) return;
    // Set before doDispose(), so a dispose() made from inside it returns at once and a call() from
    // there is refused.
    disposed_ = true;
    // Clearing the list does not reach the copy a running deliver() holds; the flags do.
    for (auto& e : listeners_) e->removed = true;
    listeners_.clear();
    doDispose();
}

void ExtensionContext::sendStatus(StatusEvent event) {
    std::weak_ptr<ExtensionContext> self = weak_from_this();
    mainqueue::post([self, event = std::move(event)] {
        // The locked pointer keeps the context alive through the whole delivery, even if a
        // listener lets go of the last other reference.
        if (auto context = self.lock()) context->deliver(event);
    });
}

void ExtensionContext::deliver(const StatusEvent& event) {
    if (disposed_) return;
    // Listeners may add or remove entries while they run, which would upset a loop over listeners_
    // itself. One added during a delivery first hears the next event.
    const auto snapshot = listeners_;
    for (const auto& e : snapshot) {
        // Tested on each turn, as the listener just called may have disposed the context.
        if (disposed_) break;
        if (e->removed) continue;
        if (e->owner.expired()) {
            e->removed = true;
            continue;
        }
        e->listener(event);
    }
    std::erase_if(listeners_, [](const std::shared_ptr<Entry>& e) { return e->removed; });
}

std::shared_ptr<ExtensionContext> createContext(const std::string& id, const std::string& type) {
    ContextFactory factory;
    {
        // The factory is copied under the lock and called after it is released, so a factory that
        // itself calls setContextFactory() or createContext() does not deadlock.
        std::lock_guard lock(factoryState().mutex);
        factory = factoryState().factory;
    }
    // The result is null when no factory is set or the factory declines, so callers must test it.
    std::shared_ptr<ExtensionContext> context = factory ? factory(id, type) : nullptr;
    if (!context) log::debug("native extension " + id + " is not available on this platform");
    return context;
}

void setContextFactory(ContextFactory factory) {
    std::lock_guard lock(factoryState().mutex);
    factoryState().factory = std::move(factory);
}

}  // namespace platform::native
