#pragma once
// What a tween can move: an object with named numeric properties. The display tree gives
// its nodes x, y, scaleX, scaleY, rotation, alpha, width and height this way; anything else
// can register further named properties through TweenProperties. The target's lifetime
// (from Trackable) is watched, so a tween of a target that is gone stops quietly.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Lifetime.h"

namespace platform {

class Tweenable : public Trackable {
public:
    // Reads a property; false when the object has no property of that name.
    virtual bool tweenGet(std::string_view prop, double& out) const = 0;
    // Writes a property; false when the object has no property of that name.
    virtual bool tweenSet(std::string_view prop, double value) = 0;

protected:
    Tweenable() = default;
    Tweenable(const Tweenable&) = default;
    Tweenable& operator=(const Tweenable&) = default;
    ~Tweenable() override = default;
};

// Named numeric properties reached through a getter and a setter. A Tweenable can own one
// and consult it for the names it does not know itself.
class TweenProperties {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    // Registers (or replaces) a property. A getter or setter that is empty is refused.
    bool add(std::string name, Getter get, Setter set);
    // Registers a plain field; the field must outlive this registry.
    bool add(std::string name, double& field);
    bool remove(std::string_view name);
    bool has(std::string_view name) const;
    std::size_t size() const { return entries_.size(); }

    bool get(std::string_view name, double& out) const;
    bool set(std::string_view name, double value) const;

private:
    struct Entry {
        std::string name;
        Getter get;
        Setter set;
    };
    const Entry* find(std::string_view name) const;

    std::vector<Entry> entries_;
};

// A Tweenable made only of registered properties: the way to tween a plain struct's fields
// or any value with accessors. Not copyable (its accessors usually point into the owner).
class PropertyTarget : public Tweenable {
public:
    PropertyTarget() = default;
    PropertyTarget(const PropertyTarget&) = delete;
    PropertyTarget& operator=(const PropertyTarget&) = delete;

    TweenProperties& properties() { return props_; }
    const TweenProperties& properties() const { return props_; }

    bool tweenGet(std::string_view prop, double& out) const override {
        return props_.get(prop, out);
    }
    bool tweenSet(std::string_view prop, double value) override { return props_.set(prop, value); }

private:
    TweenProperties props_;
};

}  // namespace platform
