/*
 * Passes permission requests and checks to the native extension and turns its status reports into
 * events. A check is answered in the same call, while the outcome of a request arrives later
 * through the status listener set up at construction. A "Result" report is cut into one event per
 * permission, and any other code is forwarded whole.
 */
#include "app/permissionreq/PermissionRequest.h"

#include <stdexcept>

#include "app/Log.h"
#include "app/core/Resets.h"
#include "app/permissionreq/PermissionResultEvent.h"
#include "platform/system/DeviceInfo.h"

namespace app::permissionreq {

namespace {

std::unique_ptr<PermissionRequest>& slot() {
    static std::unique_ptr<PermissionRequest> s;
    return s;
}

// Keeps empty pieces and returns at least one, even for empty text, so the first field can be read
// without a size check.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string::size_type from = 0;
    for (;;) {
        const auto at = text.find(sep, from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

}  // namespace

PermissionRequest& PermissionRequest::getInstance() {
    // If the constructor throws, the slot stays empty and the next call tries again.
    if (!slot()) slot() = std::make_unique<PermissionRequest>();
    return *slot();
}

void PermissionRequest::resetForTests() { slot().reset(); }

bool PermissionRequest::isSupport() { return platform::system::isAndroid(); }

PermissionRequest::PermissionRequest() {
    if (!isSupport()) return;
    context_ = platform::native::createContext(EXTENSION_ID, "");
    if (!context_) throw std::runtime_error(CREATE_FAILED);
    context_->addStatusListener(*this, [this](const platform::native::StatusEvent& e) { onStatus(e); });
}

PermissionRequest::~PermissionRequest() {
    // The context is shared and may outlive this object, whose address the listener captured.
    if (context_) context_->removeStatusListeners(*this);
}

void PermissionRequest::requestPermission(const std::vector<std::string>& permissions) {
    if (!isSupport() || !context_) return;
    // The whole list travels as one argument, an array inside the argument array.
    context_->call("requestPermission", nlohmann::json::array({permissions}));
}

int PermissionRequest::checkPermission(const std::string& permission) {
    if (!isSupport() || !context_) return DENIED;
    const nlohmann::json answer = context_->call("checkPermission", nlohmann::json::array({permission}));
    // Only the integer 0 grants; 1, "0" or null gives DENIED.
    return answer.is_number_integer() && answer.get<long long>() == GRANTED ? GRANTED : DENIED;
}

void PermissionRequest::onStatus(const platform::native::StatusEvent& report) {
    app::log("permissionreq.PermissionRequest", "event " + report.code);
    if (report.code != "Result") {
        dispatchEvent(PermissionStatusEvent(report.code, report.level));
        return;
    }
    // "name|code#name|code...": one answer per piece, in order; only the code "0" grants.
    for (const std::string& piece : split(report.level, '#')) {
        const auto fields = split(piece, '|');
        // "A|0#B|-1" grants A and denies B; a piece without a code is denied.
        const bool granted = fields.size() > 1 && fields[1] == "0";
        dispatchEvent(PermissionResultEvent(Permission(fields[0], granted)));
    }
}

APP_REGISTER_RESET(Services, "permissionreq.PermissionRequest", &PermissionRequest::resetForTests)

}  // namespace app::permissionreq
