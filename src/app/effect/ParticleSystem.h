#pragma once
// An emitter of small pictures: every picture is a copy of one library symbol, made up front
// as a pool of `maxParticles` cached pictures that are children of the system from the start
// (hidden while free) and take no pointer input. A configuration record with defaults, of
// which the caller overrides single keys, sets every number (see ParticleConfig). The frame
// steps run on the clock (not the game's ticks), from the first start on:
//
//   auto wok = ParticleSystem::make("TPL_HOT_AIR", {{"speed", 20}, {"gravity", PartialPoint{0, -2}}});
//   parent->addChild(wok);
//   wok->start();          // endless; start(3000) runs 3 s
//   wok->pause(true);      // no new particles for now
//   wok->stop();           // the live ones end, then the system leaves its parent
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/effect/Particle.h"
#include "platform/display/Sprite.h"

namespace app::effect {

// A nested record's override: only the sub-keys given replace the default's.
struct PartialPoint {
    std::optional<double> x;
    std::optional<double> y;
};

// One override's value: a number, a flag, a text or a nested {x, y} record.
class ParticleValue {
public:
    using Value = std::variant<double, bool, std::string, PartialPoint>;
    ParticleValue(double v) : v_(v) {}                  // NOLINT
    ParticleValue(int v) : v_(static_cast<double>(v)) {}  // NOLINT
    ParticleValue(bool v) : v_(v) {}                    // NOLINT
    ParticleValue(const char* v) : v_(std::string(v)) {}  // NOLINT
    ParticleValue(std::string v) : v_(std::move(v)) {}  // NOLINT
    ParticleValue(PartialPoint v) : v_(v) {}            // NOLINT
    const Value& value() const { return v_; }

private:
    Value v_;
};

using ParticleOverrides = std::vector<std::pair<std::string, ParticleValue>>;

// The merged configuration. Units: design units, milliseconds, degrees; a spread (variance,
// Vars) is the full width of a uniform spread centred on the value.
struct ParticleConfig {
    platform::Point emitter{0, 0};
    platform::Point emitterVariance{10, 2};
    double emitAngle = -90;
    double emitAngleVariance = 30;
    double speed = 100;
    platform::Point gravity{0, 40};
    double lifespan = 5000;
    double lifespanVariance = 700;
    double startAlpha = 0.8;
    double endAlpha = 1;
    double startScale = 1;
    double startScaleVars = 0;
    // None: the particle keeps its scale at birth (the empty text, or 0, as given).
    std::optional<double> endScale = 1;
    double endScaleVars = 0;
    double fadeOut = 0;
    double maxParticles = 50;
    double startParticles = 10;
    double createInterval = 100;
    double createVars = 50;
    bool randomFrame = false;
    Particle::Bounds bounds;
    // Keys recognised without effect, and unknown keys, as given.
    std::map<std::string, ParticleValue::Value> stored;

    // The defaults with the overrides merged in, key by key; an unknown key writes a warning
    // and is stored all the same. Then the start count is cut below the pool's size.
    static ParticleConfig merged(const ParticleOverrides& overrides);
};

class ParticleSystem : public platform::Sprite {
public:
    // Its warning for a configuration key it does not know.
    static std::string unknownKeyWarning(const std::string& key);

    ParticleSystem(std::string itemClass, const ParticleOverrides& overrides);
    ~ParticleSystem() override;
    static std::shared_ptr<ParticleSystem> make(std::string itemClass, const ParticleOverrides& overrides = {});
    std::string className() const override { return "effect.ParticleSystem"; }

    // The spawn point of the particles spawned from now on.
    void setEmitter(const platform::Point& p) { config_.emitter = p; }
    // The first call starts the emission (duration -1: endless); a later one only resumes a
    // stopped system that has not finished.
    void start(int duration = -1);
    void pause(bool flag) { paused_ = flag; }
    // false: the live particles end, then the system finishes; true: it finishes at once.
    void stop(bool now = false);

    bool isStarting = false;

    const ParticleConfig& config() const { return config_; }
    const std::vector<Particle>& particles() const { return particles_; }
    size_t poolSize() const { return pool_.size(); }
    bool isStopped() const { return isStopped_; }
    bool isPaused() const { return paused_; }
    bool isFinished() const { return finished_; }
    int64_t totalTimes() const { return totalTimes_; }

private:
    void buildPool();
    void spawn();
    void onFrame(platform::Event& e);
    void finish();
    static int64_t nowMs();

    ParticleConfig config_;
    std::string itemDef_;
    std::deque<std::shared_ptr<platform::DisplayObject>> pool_;
    std::vector<Particle> particles_;
    bool isStopped_ = false;
    bool paused_ = false;
    bool finished_ = false;
    bool running_ = false;
    int duration_ = -1;
    int64_t totalTimes_ = 0;
    double createInterval_ = 0;
    int64_t lastStamp_ = 0;
};

}  // namespace app::effect
