#pragma once
// The payload a callback list hands to its callbacks: `message` (the list's name) and the
// fields the sender put in. One record is shared by every callback of a broadcast.
#include <any>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace app::core {

struct BroadcastVo {
    virtual ~BroadcastVo() = default;
    std::string message;
    // The fields of the app's lists: "FOOD_MOVE"/"FLOUR_OBJ" carry obj, "MOVE_CHECK" view,
    // "DAYNIGHT" day, "Escalator" data.
    std::shared_ptr<platform::DisplayObject> obj;
    std::shared_ptr<platform::DisplayObject> view;
    bool day = false;
    std::any data;
};

}  // namespace app::core
