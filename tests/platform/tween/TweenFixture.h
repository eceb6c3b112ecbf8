#pragma once
// A manual clock, the program's tween manager freshly reset, and a small tween target.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "platform/core/Clock.h"
#include "platform/tween/TweenManager.h"

namespace tweentest {

// A target with a few plain properties; counts its writes.
struct Box : platform::Tweenable {
    double x = 0;
    double y = 0;
    double alpha = 1;
    double scaleX = 1;
    double scaleY = 1;
    int writes = 0;

    template <class Self>
    static auto* fieldOf(Self& self, std::string_view p) {
        decltype(&self.x) f = nullptr;
        if (p == "x") f = &self.x;
        if (p == "y") f = &self.y;
        if (p == "alpha") f = &self.alpha;
        if (p == "scaleX") f = &self.scaleX;
        if (p == "scaleY") f = &self.scaleY;
        return f;
    }
    bool tweenGet(std::string_view p, double& out) const override {
        const double* f = fieldOf(*this, p);
        if (!f) return false;
        out = *f;
        return true;
    }
    bool tweenSet(std::string_view p, double v) override {
        double* f = fieldOf(*this, p);
        if (!f) return false;
        *f = v;
        ++writes;
        return true;
    }
};

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<platform::ManualClock>(0);
        platform::setClock(clock_);
        tw.reset();
    }
    void TearDown() override {
        tw.reset();
        platform::setClock(nullptr);
    }

public:  // reachable from the lambdas of case tables
    // Moves the clock without a frame (as input handling does between two frames).
    void advance(double ms) { clock_->advance(ms); }
    // One frame after ms.
    void frame(double ms) {
        clock_->advance(ms);
        tw.update(platform::nowMs());
    }
    // Frames of frameMs until the clock reaches t (the last frame lands exactly on t).
    void runTo(double t, double frameMs = 10) {
        while (clock_->nowMs() < t) frame(std::min(frameMs, t - clock_->nowMs()));
    }
    double now() const { return clock_->nowMs(); }

    platform::TweenManager& tw = platform::tweens();
    std::shared_ptr<platform::ManualClock> clock_;
};

}  // namespace tweentest
