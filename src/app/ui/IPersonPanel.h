#pragma once
// What the game scene asks of the character drawer. The drawer is also a display object,
// which sends "PersonPanelMove" (an ExEvent, not bubbling, data -1 when it starts to open
// and 1 when it starts to close) from itself.
#include <memory>

namespace app::ui {

namespace base {
class InteractiveObj;
}

class IPersonPanel {
public:
    static constexpr const char* PERSON_PANEL_MOVE = "PersonPanelMove";

    virtual ~IPersonPanel() = default;
    // Takes a character released by a finger back into its row; false when it refuses.
    virtual bool handlePerson(const std::shared_ptr<base::InteractiveObj>& person) = 0;
    // No character left in the row.
    virtual bool isEmpty() const = 0;
    // Untouched for more than 10000 ms.
    virtual bool isIdle() const = 0;
    virtual void closePanel() = 0;
};

}  // namespace app::ui
