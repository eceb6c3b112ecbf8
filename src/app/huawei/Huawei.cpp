/*
 * Holds one lazily made store wrapper and forwards page addresses to the native extension. The
 * constructor tries for the context a single time and logs when there is none; after that
 * gotoMarket tests the context before use, so callers need no check of their own.
 */
#include "app/huawei/Huawei.h"

#include "app/Log.h"
#include "app/core/Resets.h"
#include "platform/core/Log.h"
#include "platform/system/DeviceInfo.h"

namespace app::huawei {

namespace {
std::unique_ptr<Huawei>& slot() {
    static std::unique_ptr<Huawei> s;
    return s;
}
}  // namespace

Huawei& Huawei::getInstance() {
    if (!slot()) slot() = std::make_unique<Huawei>();
    return *slot();
}

// The next getInstance builds a new wrapper and tries for the context again; references taken
// before the reset dangle.
void Huawei::resetForTests() { slot().reset(); }

Huawei* Huawei::byClassName(std::string_view name) { return name == CLASS_NAME ? &getInstance() : nullptr; }

bool Huawei::isSupported() { return platform::system::isAndroid(); }

Huawei::Huawei() {
    // The store extension exists only on Android; elsewhere no context is asked for.
    if (isSupported()) context_ = platform::native::createContext(EXTENSION_ID, "");
    if (context_) return;
    if (isSupported()) {
        platform::log::error(std::string("[huawei.Huawei] ") + CREATE_FAILED + "; store pages open nothing");
    } else {
        app::log("huawei.Huawei", std::string(CREATE_FAILED) + " (not Android); store pages open nothing");
    }
}

void Huawei::gotoMarket(const std::string& marketUrl) {
    if (!isSupported() || !context_) return;
    context_->call("gotoMarket", nlohmann::json::array({marketUrl}));
}

APP_REGISTER_RESET(Services, "huawei.Huawei", &Huawei::resetForTests)

}  // namespace app::huawei
