#pragma once
// One answer of the runtime-permission extension: the Android permission's name and
// whether it was granted.
#include <string>

namespace app::permissionreq {

struct Permission {
    Permission(std::string permissionName, bool isGranted)
        : name(std::move(permissionName)), granted(isGranted) {}
    std::string name;
    bool granted;
};

}  // namespace app::permissionreq
