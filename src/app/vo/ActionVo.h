#pragma once
// A notification to a draggable object (InteractiveObj::doAction): what just happened to it.
#include <string>
#include <utility>

namespace app::vo {

struct ActionVo {
    // The object's own press, or a dispenser or the drawer handing it to a finger.
    static constexpr const char* SELECTED = "SELECTED";
    // The game scene takes, moves, releases and has routed a finger's drag.
    static constexpr const char* DRAG_START = "DragStart";
    static constexpr const char* DRAG_MOVE = "DragMove";
    static constexpr const char* DRAG_STOP = "DragStop";
    static constexpr const char* HANDLED = "Handled";
    // The drawer: a finger was lifted inside it.
    static constexpr const char* RELEASED = "RELEASED";
    // A character put the object into one of its hands / at a holder point.
    static constexpr const char* IN_HAND = "inHand";
    static constexpr const char* IN_LEFT_HAND = "inLeftHand";
    static constexpr const char* IN_RIGHT_HAND = "inRightHand";

    ActionVo() = default;
    explicit ActionVo(std::string t) : type(std::move(t)) {}

    std::string type;
};

}  // namespace app::vo
