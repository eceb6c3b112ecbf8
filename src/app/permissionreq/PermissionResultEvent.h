#pragma once
// The event that carries one permission answer. It does not bubble and cannot be
// cancelled; a copy carries the same type, permission and flags.
#include <memory>

#include "app/permissionreq/Permission.h"
#include "platform/events/Event.h"

namespace app::permissionreq {

class PermissionResultEvent : public platform::Event {
public:
    static constexpr const char* PERMISSION_RESULT = "permission_result_event";

    explicit PermissionResultEvent(Permission p, std::string type = PERMISSION_RESULT,
                                   bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable), permission(std::move(p)) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<PermissionResultEvent>(*this);
    }

    Permission permission;
};

// A report of the extension that is not an answer, passed on as it came.
class PermissionStatusEvent : public platform::Event {
public:
    static constexpr const char* STATUS = "status";

    PermissionStatusEvent(std::string reportCode, std::string reportLevel)
        : platform::Event(STATUS), code(std::move(reportCode)), level(std::move(reportLevel)) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<PermissionStatusEvent>(*this);
    }

    std::string code;
    std::string level;
};

}  // namespace app::permissionreq
