/*
 * Emits particles from a fixed pool of pictures. The overrides are merged into a configuration,
 * make() fills the pool, and start() launches the first batch and subscribes to frame events. Each
 * frame then measures the elapsed time, launches new particles if allowed, ticks the live ones and
 * returns the pictures of the ended ones to the pool. Stopping is normally a flag that the frame
 * step acts on once no particle is left; finishing is final, and a finished system cannot be
 * started again.
 */
#include "app/effect/ParticleSystem.h"

#include <cmath>
#include <numbers>
#include <set>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/library/Domain.h"
#include "platform/library/MovieClip.h"

namespace app::effect {

namespace {

// Keys that are kept without effect.
const std::set<std::string>& silentKeys() {
    static const std::set<std::string> keys = {
        "radialAccelerationVariance", "startGreen", "tangentialAccelerationVariance", "startRed",
        "emitterType", "startBlueVariance", "endRed", "maxRadiusVariance", "startBlue", "minRadius",
        "minRadiusVariance", "endRedVariance", "blendFactorSource", "rotatePerSecond", "startSizeVariance",
        "blendFactorDestination", "rotatePerSecondVariance", "endSize", "startAlphaVariance", "endBlue",
        "startRedVariance", "endGreen", "endSizeVariance", "startRotation", "endBlueVariance",
        "startRotationVariance", "tangentialAcceleration", "engGreenVariance", "endRotation",
        "endAlphaVariance", "endRotationVariance", "maxRadius", "startGreenVariance", "speedVariance",
        "radialAcceleration", "startSize", "duration"};
    return keys;
}

// A text counts only if it is a number to its last character: "20" gives 20, while "20px" gives
// nothing. A flag is not taken as a number.
std::optional<double> numberOf(const ParticleValue::Value& v) {
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* s = std::get_if<std::string>(&v)) {
        // std::stod throws on a text without a number, such as the empty one, and on a value out
        // of range; both end as no number.
        try {
            size_t used = 0;
            const double d = std::stod(*s, &used);
            if (used == s->size()) return d;
        } catch (...) {
        }
    }
    return std::nullopt;
}

void refuse(const std::string& key) {
    platform::log::warn("[effect.ParticleSystem] the value of \"" + key + "\" has the wrong type; the default stays");
}

bool mergePoint(platform::Point& into, const ParticleValue::Value& v) {
    const auto* p = std::get_if<PartialPoint>(&v);
    if (!p) return false;
    if (p->x) into.x = *p->x;
    if (p->y) into.y = *p->y;
    return true;
}

// A kill bound: a text holding a number; the empty text is none.
bool bound(std::optional<double>& into, const ParticleValue::Value& v) {
    // Tested before numberOf, which would refuse the empty text as a wrong type.
    if (const auto* s = std::get_if<std::string>(&v); s && s->empty()) {
        into.reset();
        return true;
    }
    const auto n = numberOf(v);
    if (!n) return false;
    into = n;
    return true;
}

}  // namespace

// The tables map each key to a field of the local record, so a new numeric setting needs a row
// here as well as a field. Overrides apply in order, so a key given twice keeps its last valid
// value; a refused value leaves the field as it was.
ParticleConfig ParticleConfig::merged(const ParticleOverrides& overrides) {
    ParticleConfig c;
    const std::map<std::string, double*> numbers = {
        {"emitAngle", &c.emitAngle},         {"emitAngleVariance", &c.emitAngleVariance},
        {"speed", &c.speed},                 {"lifespan", &c.lifespan},
        {"lifespanVariance", &c.lifespanVariance}, {"startAlpha", &c.startAlpha},
        {"endAlpha", &c.endAlpha},           {"startScale", &c.startScale},
        {"startScaleVars", &c.startScaleVars}, {"endScaleVars", &c.endScaleVars},
        {"fadeOut", &c.fadeOut},             {"maxParticles", &c.maxParticles},
        {"startParticles", &c.startParticles}, {"createInterval", &c.createInterval},
        {"createVars", &c.createVars}};
    const std::map<std::string, platform::Point*> points = {
        {"emitter", &c.emitter}, {"emitterVariance", &c.emitterVariance}, {"gravity", &c.gravity}};
    const std::map<std::string, std::optional<double>*> bounds = {
        {"minX", &c.bounds.minX}, {"minY", &c.bounds.minY}, {"maxX", &c.bounds.maxX}, {"maxY", &c.bounds.maxY}};

    for (const auto& [key, value] : overrides) {
        const auto& v = value.value();
        if (auto it = numbers.find(key); it != numbers.end()) {
            if (const auto n = numberOf(v)) *it->second = *n;
            else refuse(key);
        } else if (auto pt = points.find(key); pt != points.end()) {
            if (!mergePoint(*pt->second, v)) refuse(key);
        } else if (auto b = bounds.find(key); b != bounds.end()) {
            if (!bound(*b->second, v)) refuse(key);
        } else if (key == "endScale") {
            const auto n = numberOf(v);
            const auto* s = std::get_if<std::string>(&v);
            // The number 0 and the text "0" also end as none, and spawn() then uses the birth
            // scale for both ends of the ramp.
            if (s && s->empty()) c.endScale.reset();
            else if (n) c.endScale = *n == 0 ? std::nullopt : std::optional<double>(*n);
            else refuse(key);
        } else if (key == "randomFrame") {
            if (const auto* f = std::get_if<bool>(&v)) c.randomFrame = *f;
            else refuse(key);
        } else if (silentKeys().count(key)) {
            c.stored[key] = v;
        } else {
            platform::log::warn(ParticleSystem::unknownKeyWarning(key));
            c.stored[key] = v;
        }
    }
    if (c.maxParticles < 0) c.maxParticles = 0;
    // A start count equal to the maximum is cut as well: 10 with a maximum of 5 becomes floor(3.0)
    // = 3, and 50 with 50 becomes 30.
    if (c.startParticles >= c.maxParticles) c.startParticles = std::floor(c.maxParticles * 0.6);
    return c;
}

std::string ParticleSystem::unknownKeyWarning(const std::string& key) {
    return "WARNING:无法识别的参数 [ " + key + " ]";
}

ParticleSystem::ParticleSystem(std::string itemClass, const ParticleOverrides& overrides)
    : config_(ParticleConfig::merged(overrides)), itemDef_(std::move(itemClass)) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

ParticleSystem::~ParticleSystem() {
    // After finish() the flag is already down and the listener gone.
    if (running_) removeEventListener(platform::events::ENTER_FRAME, this, &ParticleSystem::onFrame);
}

std::shared_ptr<ParticleSystem> ParticleSystem::make(std::string itemClass, const ParticleOverrides& overrides) {
    // The pool is filled only here, not in the constructor, so a system constructed directly has
    // no pictures and its spawn() does nothing.
    auto s = platform::make<ParticleSystem>(std::move(itemClass), overrides);
    s->buildPool();
    return s;
}

void ParticleSystem::buildPool() {
    const int count = static_cast<int>(config_.maxParticles);
    for (int i = 0; i < count; ++i) {
        auto pic = platform::library::create(itemDef_);
        // The pool may end up shorter than maxParticles; spawn() copes with that, as it returns
        // when no picture is free.
        if (!pic) {
            platform::log::error("[effect.ParticleSystem] the particle picture " + itemDef_ +
                                 " is missing; the system shows nothing");
            break;
        }
        if (auto* clip = dynamic_cast<platform::MovieClip*>(pic.get())) clip->gotoAndStop(1);
        pic->setCacheAsBitmap(true);
        pic->setMouseEnabled(false);
        addChild(pic);
        pic->setVisible(false);
        pool_.push_back(std::move(pic));
    }
}

int64_t ParticleSystem::nowMs() { return static_cast<int64_t>(std::floor(platform::nowMs())); }

void ParticleSystem::start(int duration) {
    if (finished_) return;
    // A resume ignores the new duration and keeps the elapsed time, so a system that ran out of
    // its duration is stopped again at its next frame.
    if (isStarting) {
        if (isStopped_) isStopped_ = false;
        return;
    }
    isStopped_ = false;
    // With no wait pending, the first frame may launch an extra particle at once.
    createInterval_ = 0;
    duration_ = duration;
    totalTimes_ = 0;
    isStarting = true;
    particles_.clear();
    for (int i = 0; i < static_cast<int>(config_.startParticles); ++i) spawn();
    // Stamped after the first batch, so the time spent launching it is not charged to the
    // particles.
    lastStamp_ = nowMs();
    running_ = true;
    addEventListener(platform::events::ENTER_FRAME, this, &ParticleSystem::onFrame);
}

void ParticleSystem::stop(bool now) {
    if (finished_) return;
    // The deferred stop needs the frame step to complete it. Before the first start it only sets
    // the flag, which start() clears again.
    if (now) finish();
    else isStopped_ = true;
}

// Takes the picture that has been free longest, since ended ones go to the back of the pool. An
// empty pool is the hard limit on live particles, and the request is then dropped.
void ParticleSystem::spawn() {
    if (pool_.empty()) return;
    auto pic = pool_.front();
    pool_.pop_front();
    if (auto* r = dynamic_cast<IParticleView*>(pic.get())) r->reset();
    auto& rng = platform::rng();
    const ParticleConfig& c = config_;
    // Each spread adds (0.5 - draw) times its full width: a start scale of 1 with a spread of 0.4
    // and a draw of 0.25 gives 1.1.
    const double s0 = c.startScale + (0.5 - rng.random()) * c.startScaleVars;
    const double s1 = c.endScale ? *c.endScale + (0.5 - rng.random()) * c.endScaleVars : s0;
    // Must come before the particle is created, because its constructor reads the start position
    // from the picture.
    pic->setPosition(c.emitter.x + (0.5 - rng.random()) * c.emitterVariance.x,
                     c.emitter.y + (0.5 - rng.random()) * c.emitterVariance.y);
    // With the defaults, a draw of 0.25 gives -90 + 0.25 * 30 = -82.5 degrees, converted here to
    // radians.
    const double angle = (c.emitAngle + (0.5 - rng.random()) * c.emitAngleVariance) * std::numbers::pi / 180;
    if (auto* clip = dynamic_cast<platform::MovieClip*>(pic.get())) {
        const int frames = std::max(clip->totalFrames(), 1);
        // Frames count from 1: with 4 frames, a draw of 0.6 gives 1 + floor(2.4) = 3.
        clip->gotoAndStop(c.randomFrame ? 1 + static_cast<int>(std::floor(rng.random() * frames)) : 1);
    }
    pic->setVisible(true);
    const double span = std::trunc(c.lifespan + (0.5 - rng.random()) * c.lifespanVariance);
    // A wide spread can push the span below zero, which must not reach the unsigned conversion;
    // such a particle gets 1 ms.
    const uint32_t lifes = span < 1 ? 1u : static_cast<uint32_t>(span);
    particles_.emplace_back(pic, angle, c.speed, c.gravity, lifes, c.startAlpha, c.endAlpha, s0, s1,
                            static_cast<int32_t>(c.fadeOut), c.bounds);
}

void ParticleSystem::onFrame(platform::Event&) {
    if (finished_) return;
    // finish() takes the system off its parent, which may drop the last other reference; this one
    // keeps the object alive until the method returns.
    const auto keep = self();
    const int64_t now = nowMs();
    // A clock that steps backwards counts as no time passed, since a negative difference would
    // turn into a huge unsigned step.
    const int64_t dt64 = std::max<int64_t>(now - lastStamp_, 0);
    const auto dt = static_cast<uint32_t>(dt64);
    lastStamp_ = now;
    // Both counters also run while paused, so a pause uses up the duration and the wait for the
    // next particle.
    totalTimes_ += dt64;
    createInterval_ -= static_cast<double>(dt64);

    if (duration_ > 0 && totalTimes_ > duration_) isStopped_ = true;

    if (!isStopped_ && !paused_) {
        const auto alive = static_cast<int>(particles_.size());
        const int least = static_cast<int>(config_.startParticles);
        // Below the start count the gap is filled at once, whatever the interval says. Above it,
        // at most one particle is launched per frame, and the next wait is set afresh, from 75 to
        // 125 ms with the defaults, so a late frame is not made up for.
        if (alive < least) {
            for (int i = alive; i < least; ++i) spawn();
        } else if (createInterval_ <= 0 && (duration_ < 0 || totalTimes_ < duration_) &&
                   alive < static_cast<int>(config_.maxParticles)) {
            spawn();
            createInterval_ = config_.createInterval + (0.5 - platform::rng().random()) * config_.createVars;
        }
    }

    // Walked from the back, so that erasing an entry shifts only those already ticked. The picture
    // is copied out first because the erase invalidates the reference p.
    for (size_t i = particles_.size(); i-- > 0;) {
        Particle& p = particles_[i];
        p.tick(dt);
        if (!p.isOver()) continue;
        auto pic = p.view;
        pic->setVisible(false);
        pool_.push_back(std::move(pic));
        particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // Live particles keep moving during a pause, but the system does not finish until it is
    // resumed.
    if (paused_) return;
    if (particles_.empty() && isStopped_) finish();
}

void ParticleSystem::finish() {
    if (finished_) return;
    // Set before anything is torn down, so a start, stop or frame event arriving during the
    // removal returns at once.
    finished_ = true;
    if (running_) {
        running_ = false;
        removeEventListener(platform::events::ENTER_FRAME, this, &ParticleSystem::onFrame);
    }
    particles_.clear();
    pool_.clear();
    removeChildren();
    removeFromParent();
}

}  // namespace app::effect
