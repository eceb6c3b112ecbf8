#pragma once
// The arrangement of the thirteen characters in one scene, as the drawer saved it when the
// scene was left: the drawer's row (`cur`, in the row's depth order) and every other character
// (`others`, in roster order) with a placeholder standing at its place while the scene is not
// shown.
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace app::ui::base {
class SmallPerson;
}

namespace app::ui {

struct PersonPanelInfo {
    struct InRow {
        std::shared_ptr<base::SmallPerson> view;
        double x = 0;
        double y = 0;
    };
    struct Elsewhere {
        std::shared_ptr<base::SmallPerson> view;
        bool visible = true;
        int status = 0;
        // An empty container at the character's index in its parent, at its x and y; null only
        // for a character that had no parent when the arrangement was saved.
        std::shared_ptr<platform::Sprite> holder;
    };

    std::vector<InRow> cur;
    std::vector<Elsewhere> others;
};

}  // namespace app::ui
