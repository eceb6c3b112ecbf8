/*
 * Answers placement questions from fixed per-skin tables without keeping state; a skin with no
 * case of its own gets the default row, so a lookup cannot fail.
 */
#include "app/ui/base/PersonSkins.h"

namespace app::ui::base::personskins {

// Both ends count: 1 and 13 pass, 0 and 14 do not.
bool validSkin(int skin) { return skin >= FIRST_SKIN && skin <= LAST_SKIN; }

HatPlace hatPlace(int skin) {
    switch (skin) {
        case 5: return {0, -175, {}, {}};
        case 6: return {4, -132, 32, 0.77};
        // The last two values are rotation and scale, and {} leaves one empty: this skin sets its
        // scale but keeps the placed rotation.
        case 7: return {0, -192, {}, 0.87};
        case 8: return {0.6, -328, {}, 0.768};
        case 9: return {-1, -156, {}, 0.823};
        case 10:
        case 11: return {3, -182, {}, {}};
        case 12: return {3, -192, {}, {}};
        case 13: return {3, -232, {}, {}};
        default: return {2, -196, {}, {}};  // 1 to 4
    }
}

platform::Point headPlace(int skin) {
    switch (skin) {
        case 5: return {1, -210};
        case 6: return {-3, -160};
        case 7: return {-3, -220};
        case 8: return {0, -349};
        case 9: return {-2, -177};
        case 13: return {-6, -241};
        default: return {1, -222};  // 1 to 4, 10, 11, 12
    }
}

platform::Point mouthPoint(int skin) { return skin == TALL_SKIN ? platform::Point{0, -251} : platform::Point{1, -98}; }

}  // namespace app::ui::base::personskins
