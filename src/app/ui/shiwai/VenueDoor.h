#pragma once
// What the five entrances of the outdoor park share: a door clip (frame 1 closed, frame 2
// open) that a tap opens for 10000 ms of Ticker time, on screen or not; a tap on the open door
// sends the bubbling "EnterStore" with the venue's key; a character dropped into the open
// doorway box is taken in front of the door art, falls to the settle line when it is above
// it, and goes up as "PersonInDoor" with the key.
//
// The tap is judged here from the press and the release of the same finger on the door clip:
// at most 800 ms apart and at most `tapLimit` / scale window units apart (scale: the screen
// fitting's). A press replaces the previous press's record; a release that fails changes
// nothing. Presses are not consumed. Taps on an open door never move its closing time.
#include <memory>
#include <optional>
#include <string>

#include "app/core/TickVo.h"
#include "app/ui/base/DropContainer.h"
#include "platform/display/Geometry.h"

namespace app::ui::shiwai {

class VenueDoor : public base::DropContainer {
public:
    static constexpr const char* ENTER_STORE = "EnterStore";
    static constexpr const char* PERSON_IN_DOOR = "PersonInDoor";
    static constexpr int OPEN_MS = 10000;
    static constexpr double TAP_MS = 800;
    static constexpr double TAP_LIMIT = 50;

    // One entrance's values: its store key, the name of its door clip, the sound played when
    // the door opens (none: nullptr), the tap limit in design units, the doorway box
    // (x0 < x < x1 and y < yMax, strict, in the entrance's space) and the settle line.
    struct Spec {
        const char* store;
        const char* doorName;
        const char* openSound;
        double tapLimit;
        double x0, x1, yMax;
        double settle;
    };

    // The last press on the door clip.
    struct TouchInfo {
        int id = 0;
        double stamp = 0;
        platform::Point pt;
    };

    explicit VenueDoor(Spec spec) : spec_(spec) {}

    const Spec& spec() const { return spec_; }
    // The door clip, once it exists.
    std::shared_ptr<platform::MovieClip> doorClip() const;
    bool isDoorOpen() const;
    // The tap limit in window units now.
    double tapLimitNow() const;

    int openTimes = 0;
    std::optional<TouchInfo> touchInfo;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

    // Finds the door clip by its name, shows it closed and listens to its presses.
    void attachDoor();
    // A character's position point, converted into this entrance's space, when the open
    // doorway holds it.
    std::optional<platform::Point> doorwayPoint(const vo::TouchedPointItem& item) const;
    void takePerson(vo::TouchedPointItem& item);

private:
    void onDoorDown(platform::Event& e);
    void onDoorUp(platform::Event& e);
    void onTick(core::TickVo& tick);

    Spec spec_;
    std::weak_ptr<platform::MovieClip> door_;
};

}  // namespace app::ui::shiwai
