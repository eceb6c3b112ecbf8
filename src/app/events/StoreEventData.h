#pragma once
// The data of the entrances' bubbling events: "EnterStore" carries the venue's store key,
// "PersonInDoor" the store key and the character that was dropped into the doorway.
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace app::events {

struct StoreEventData {
    std::string store;
    // The character ("PersonInDoor" only; empty for "EnterStore").
    std::shared_ptr<platform::DisplayObject> person;
};

}  // namespace app::events
