#pragma once
// One particle: a picture launched on a straight line with constant acceleration, its alpha
// and scale ramped evenly over its life span, then an optional fade, and ended at the first
// step after that, or at a step at which it leaves a kill bound in the direction it moves.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

namespace app::effect {

// A particle picture that wants to start afresh each time it is taken from the pool.
class IParticleView {
public:
    virtual ~IParticleView() = default;
    virtual void reset() = 0;
};

class Particle {
public:
    struct Bounds {
        std::optional<double> minX, minY, maxX, maxY;
    };

    // angle in radians, speed in units a second, gravity in units a second squared, lifes in
    // milliseconds (at least 1), fadeOut in milliseconds (0: none).
    Particle(std::shared_ptr<platform::DisplayObject> view, double angle, double speed,
             const platform::Point& gravity, uint32_t lifes, double startAlpha, double endAlpha,
             double startScale, double endScale, int32_t fadeOut, const Bounds& bounds);

    // Advances it by dt milliseconds.
    void tick(uint32_t dt);
    bool isOver() const { return isOver_; }

    std::shared_ptr<platform::DisplayObject> view;

    // What tests read.
    double alpha() const { return alpha_; }
    double scale() const { return startScale_; }
    double xspeed() const { return xspeed_; }
    double yspeed() const { return yspeed_; }
    uint32_t lifes() const { return lifes_; }
    uint32_t life() const { return life_; }
    int32_t killOut() const { return killOut_; }

private:
    void applyBounds();

    double x_, y_;
    double xspeed_, yspeed_;
    double aXSpeed_, aYspeed_;
    uint32_t lifes_;
    uint32_t life_ = 0;
    double alpha_;
    double alphaSpeed_;
    double scaleSpeed_;
    double startScale_;
    double endScale_;
    int32_t fadeOut_;
    int32_t killOut_;
    Bounds bounds_;
    bool isOver_ = false;
};

}  // namespace app::effect
