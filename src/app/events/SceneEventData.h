#pragma once
// The data of the bubbling scene events the game scene hears (each sent as an ExEvent).
// Points are window points (stage pixels); the game scene converts them into its layers.
#include <memory>
#include <string>

#include "platform/display/Geometry.h"

namespace platform {
class DisplayObject;
}

namespace app::events {

// "EnterStore": a door asks for the switch to the scene of `store` ("" is the outdoor park).
// A plain std::string as the data is taken as the key too.
struct EnterStoreData {
    std::string store;
};

// "PersonInDoor": a character (an InteractiveObj) was dropped into the open doorway of `store`.
struct PersonInDoorData {
    std::shared_ptr<platform::DisplayObject> person;
    std::string store;
};

// "BalloonBombed": a balloon of colour `colorId` burst at `pt`.
struct BalloonBombedData {
    int colorId = 1;
    platform::Point pt;
};

// "ShowSmoke": a puff of smoke at `pt`.
struct ShowSmokeData {
    platform::Point pt;
};

// "ShowEgg": an easter egg by name ("mht").
struct ShowEggData {
    std::string egg;
};

// "PlayAnimation": a show by name ("LionPlay", "mouse", "TreasureMap"), from `pt`.
struct PlayAnimationData {
    std::string animation;
    platform::Point pt;
};

}  // namespace app::events
