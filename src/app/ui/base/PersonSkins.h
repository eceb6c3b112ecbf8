#pragma once
// Where each of the thirteen skins wears things: the hat and glasses views' placement, the
// head holder's place and the mouth point, all in the character's own space (origin at its
// feet, heights negative).
#include <optional>

#include "platform/display/Geometry.h"

namespace app::ui::base::personskins {

constexpr int FIRST_SKIN = 1;
constexpr int LAST_SKIN = 13;
// Skin 8 is the tall character: its mouth and chewing mouth sit higher.
constexpr int TALL_SKIN = 8;
constexpr double TALL_EAT_VIEW_Y = -380;
// The hedgehog's head is tilted: its chewing mouth shows under its snout, where its faces
// draw their mouth, turned and scaled with the head (its eating point stays the shared one).
constexpr int HEDGEHOG_SKIN = 6;
struct EatPlace {
    double x, y, rotation, scale;
};
constexpr EatPlace HEDGEHOG_EAT_VIEW{15.8, -150.9, 32, 0.77};

struct HatPlace {
    double x = 0;
    double y = 0;
    // Left empty: the placed value stays.
    std::optional<double> rotation;
    std::optional<double> scale;
};

bool validSkin(int skin);
// The hat and glasses views' placement for a skin (skin 1's row for an unknown skin).
HatPlace hatPlace(int skin);
// The head holder's place.
platform::Point headPlace(int skin);
// The point where food is eaten.
platform::Point mouthPoint(int skin);

}  // namespace app::ui::base::personskins
