#pragma once
// The marker clips of a floor's "areaViews" layer, drawn in the editor over the floor and
// never shown: the six no-go area markers (their bounds and class give an area and its
// push-out rules) and the ground-line marker DisableLine, whose point children p1, p2, ...
// are the vertices of a polyline. Any other clip there is an area without rules.
#include <string>

#include "platform/display/Geometry.h"
#include "platform/library/MovieClip.h"

namespace app::ui::disableShapes {

class DisableShape : public platform::MovieClip {
public:
    std::string className() const override { return "ui.disableShapes.DisableShape"; }
    // The marker's own push; (0, 0). Nothing asks it.
    virtual platform::Point adjust(const platform::Rect&) const { return {0, 0}; }
};

class DisableLine : public DisableShape {
public:
    std::string className() const override { return "ui.disableShapes.DisableLine"; }
};

// A foot inside goes below the area.
class Disable2Bottom : public platform::MovieClip {
public:
    std::string className() const override { return "ui.disableShapes.Disable2Bottom"; }
};

// A foot inside goes above the area.
class Disable2Up : public platform::MovieClip {
public:
    std::string className() const override { return "ui.disableShapes.Disable2Up"; }
};

// An object overlapping the area goes to its left.
class Disable2Left : public platform::MovieClip {
public:
    std::string className() const override { return "ui.disableShapes.Disable2Left"; }
};

// An object whose left edge is inside goes to its right.
class Disable2Right : public platform::MovieClip {
public:
    std::string className() const override { return "ui.disableShapes.Disable2Right"; }
};

// Below, then left.
class Disable2BottomLeft : public platform::MovieClip {
public:
    std::string className() const override { return "ui.disableShapes.Disable2BottomLeft"; }
};

// Below, then right.
class Disable2BottomRight : public platform::MovieClip {
public:
    std::string className() const override { return "ui.disableShapes.Disable2BottomRight"; }
};

}  // namespace app::ui::disableShapes
