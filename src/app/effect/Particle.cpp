/*
 * Moves, scales and fades one picture by elapsed time. The constructor turns the launch settings
 * into rates, and each tick then runs one of three phases: living, fading, or marking the particle
 * as over. The picture is neither hidden nor removed here; the owner has to poll isOver for that.
 */
#include "app/effect/Particle.h"

#include <algorithm>
#include <cmath>

namespace app::effect {

// The start position is read from the view, so the picture must be placed before this runs.
Particle::Particle(std::shared_ptr<platform::DisplayObject> view_, double angle, double speed,
                   const platform::Point& gravity, uint32_t lifes, double startAlpha, double endAlpha,
                   double startScale, double endScale, int32_t fadeOut, const Bounds& bounds)
    : view(std::move(view_)),
      x_(view ? view->x() : 0),
      y_(view ? view->y() : 0),
      xspeed_(speed * std::cos(angle)),
      yspeed_(speed * std::sin(angle)),
      aXSpeed_(gravity.x),
      aYspeed_(gravity.y),
      // A life span of 0 would divide by zero below.
      lifes_(std::max<uint32_t>(lifes, 1)),
      alpha_(startAlpha),
      alphaSpeed_((endAlpha - startAlpha) / lifes_),
      scaleSpeed_((endScale - startScale) / lifes_),
      startScale_(startScale),
      endScale_(endScale),
      fadeOut_(std::max<int32_t>(fadeOut, 0)),
      killOut_(fadeOut_),
      bounds_(bounds) {
    if (view) {
        view->setScale(startScale_);
        view->setAlpha(std::clamp(alpha_, 0.0, 1.0));
    }
}

void Particle::tick(uint32_t dt) {
    if (isOver_) return;
    const double t = dt / 1000.0;
    if (life_ < lifes_) {
        // The last step is not cut short: with a span of 5000, life 4990 and dt 20 end at 5010, so
        // alpha can pass its end value slightly and is clamped for display.
        life_ += dt;
        startScale_ += scaleSpeed_ * dt;
        alpha_ += alphaSpeed_ * dt;
        x_ += xspeed_ * t;
        y_ += yspeed_ * t;
        xspeed_ += aXSpeed_ * t;
        yspeed_ += aYspeed_ * t;
        if (view) {
            view->setPosition(x_, y_);
            view->setScale(startScale_);
            view->setAlpha(std::clamp(alpha_, 0.0, 1.0));
        }
        applyBounds();
    } else if (killOut_ > 0) {
        // Signed and stopped at 0: the fade always runs out.
        killOut_ = std::max<int32_t>(killOut_ - static_cast<int32_t>(dt), 0);
        // This branch needs killOut_ above 0, which implies the same of fadeOut_, so the division
        // is defined; 100 ms into a fade of 400 gives 0.75.
        alpha_ = static_cast<double>(killOut_) / fadeOut_;
        if (view) view->setAlpha(std::clamp(alpha_, 0.0, 1.0));
    } else {
        isOver_ = true;
    }
}

void Particle::applyBounds() {
    // A particle outside a bound but heading back lives on, so it can be launched from beyond the
    // edge.
    if ((bounds_.minX && x_ < *bounds_.minX && xspeed_ < 0) || (bounds_.maxX && x_ > *bounds_.maxX && xspeed_ > 0) ||
        (bounds_.minY && y_ < *bounds_.minY && yspeed_ < 0) || (bounds_.maxY && y_ > *bounds_.maxY && yspeed_ > 0)) {
        isOver_ = true;
    }
}

}  // namespace app::effect
