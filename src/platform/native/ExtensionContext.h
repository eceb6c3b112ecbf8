#pragma once
// A native extension's context: the door to closed native code (ads, runtime permissions,
// store pages on Android). Functions are called by name with a list of arguments and
// answer with a value; the extension reports back through status events (a code and a
// level text), which reach the listeners on the frame loop: sendStatus may come from any
// thread, and the event is delivered on the next drain of platform::mainqueue.
#include "platform/core/Lifetime.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::native {

struct StatusEvent {
    std::string code;
    std::string level;
    bool operator==(const StatusEvent&) const = default;
};

class ExtensionContext : public std::enable_shared_from_this<ExtensionContext> {
public:
    using Listener = std::function<void(const StatusEvent&)>;

    virtual ~ExtensionContext() = default;
    ExtensionContext(const ExtensionContext&) = delete;
    ExtensionContext& operator=(const ExtensionContext&) = delete;

    const std::string& id() const { return id_; }
    const std::string& type() const { return type_; }

    // Calls the extension's function `name`. `args` is the argument list, a JSON array
    // (null means no arguments; any other value is the one argument). After dispose it
    // answers null and warns.
    nlohmann::json call(const std::string& name, const nlohmann::json& args = nlohmann::json::array());

    // Listens for status events for as long as the owner lives: a listener whose owner is
    // gone is skipped and dropped. Listeners added while an event is delivered hear the
    // next one; removed ones hear nothing more.
    void addStatusListener(const Trackable& owner, Listener listener);
    void addStatusListener(std::weak_ptr<const void> owner, Listener listener);
    void removeStatusListeners(const Trackable& owner);
    // Listeners whose owner is still alive.
    std::size_t listenerCount() const;

    // Ends the context: no more calls or events; pending events are dropped.
    void dispose();
    bool isDisposed() const { return disposed_; }

protected:
    ExtensionContext(std::string id, std::string type);

    virtual nlohmann::json doCall(const std::string& name, const nlohmann::json& args) = 0;
    virtual void doDispose() {}

    // Queues a status event for the listeners (thread-safe).
    void sendStatus(StatusEvent event);

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        Listener listener;
        bool removed = false;
    };
    void deliver(const StatusEvent& event);

    std::string id_;
    std::string type_;
    std::vector<std::shared_ptr<Entry>> listeners_;
    bool disposed_ = false;
};

// Makes the context for an extension id, or gives nullptr when that extension is not
// available (on this platform: always, unless a test installed another factory).
std::shared_ptr<ExtensionContext> createContext(const std::string& id, const std::string& type = "");

using ContextFactory =
    std::function<std::shared_ptr<ExtensionContext>(const std::string& id, const std::string& type)>;
// Selects what createContext uses; nullptr restores "unavailable".
void setContextFactory(ContextFactory factory);

}  // namespace platform::native
