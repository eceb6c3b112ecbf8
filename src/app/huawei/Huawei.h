#pragma once
// The store extension's wrapper: opens an app's page in the store of the "huawei"
// channel. Only on Android, and only when the extension's context could be made; in every
// other case the wrapper is inert (gotoMarket does nothing) and says why once in the log.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"
#include "platform/native/ExtensionContext.h"

namespace app::huawei {

class Huawei : public platform::EventDispatcher, public platform::Trackable {
public:
    static constexpr const char* EXTENSION_ID = "com.riloworks.anes.huawei3";
    static constexpr const char* CREATE_FAILED = "cant create huawei extension";
    // The name the town map finds the wrapper by.
    static constexpr const char* CLASS_NAME = "com.riloworks.anes.huawei3_0.Huawei";

    // The one wrapper, made on first use; never throws.
    static Huawei& getInstance();
    static void resetForTests();

    // The fixed registry of store wrappers by class name: the one wrapper for CLASS_NAME,
    // nullptr for any other name (nothing is looked up in a library).
    static Huawei* byClassName(std::string_view name);

    // True when the device's maker string contains "Android".
    static bool isSupported();

    Huawei();
    Huawei(const Huawei&) = delete;
    Huawei& operator=(const Huawei&) = delete;

    // Opens the store's page for the address ("market://details?id=" and a package id, or a
    // link of the remote configuration as it came). The address goes to the extension as
    // one argument of its call, never to a shell or the system's opener.
    void gotoMarket(const std::string& marketUrl);

    bool isActive() const { return context_ != nullptr; }

private:
    std::shared_ptr<platform::native::ExtensionContext> context_;
};

}  // namespace app::huawei
