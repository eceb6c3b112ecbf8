#pragma once
// The runtime-permission extension's wrapper: asks for Android permissions and sends one
// "permission_result_event" per answer the extension reports. Calls reach the extension
// only on Android; elsewhere requestPermission does nothing and checkPermission answers
// DENIED.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"
#include "platform/native/ExtensionContext.h"

namespace app::permissionreq {

class PermissionRequest : public platform::EventDispatcher, public platform::Trackable {
public:
    static constexpr const char* EXTENSION_ID = "com.riloworks.anes.permissionreq.PermissionRequest";
    static constexpr const char* CREATE_FAILED =
        "Cant create extension with ID com.riloworks.anes.permissionreq.PermissionRequest";
    static constexpr int GRANTED = 0;
    static constexpr int DENIED = -1;

    // The one wrapper, made on first use. On Android, when the extension context cannot be
    // made, this throws std::runtime_error(CREATE_FAILED) and no instance remains.
    static PermissionRequest& getInstance();
    static void resetForTests();

    // True when the device's maker string contains "Android".
    static bool isSupport();

    PermissionRequest();
    ~PermissionRequest() override;
    PermissionRequest(const PermissionRequest&) = delete;
    PermissionRequest& operator=(const PermissionRequest&) = delete;

    // Asks for the permissions in one call; the answers come later as events.
    void requestPermission(const std::vector<std::string>& permissions);
    // The extension's answer, GRANTED or DENIED (DENIED off Android or for a bad answer).
    int checkPermission(const std::string& permission);

    // One status report of the extension, as it arrives.
    void onStatus(const platform::native::StatusEvent& report);

private:
    std::shared_ptr<platform::native::ExtensionContext> context_;
};

}  // namespace app::permissionreq
