/*
 * Moves tweens, sequences and calls from live to Done or Killed, with no way back. For a tween,
 * advance() turns the clock into a cycle and an eased ratio, write() sets the properties, and then
 * the callbacks run. User code may kill the entry at each of these points, so the status is
 * changed before callbacks are released or completions run, and is tested again afterwards.
 */
#include "platform/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace platform::tween_detail {

namespace {

// Runs a callback that must survive its own tween being killed inside it.
template <class F>
void guarded(int& depth, F& fn) {
    ++depth;
    fn();
    --depth;
}

}  // namespace

bool TweenState::hasActiveProps() const {
    return std::any_of(props.begin(), props.end(), [](const PropTrack& p) { return p.active; });
}

bool TweenState::dropProp(std::string_view name) {
    bool had = false;
    for (auto& p : props) {
        if (p.active && p.name == name) {
            p.active = false;
            had = true;
        }
    }
    if (had && !hasActiveProps()) kill();
    return had;
}

void TweenState::releaseCallbacks() {
    if (inCallback > 0) return;  // the running callback is released when it returns
    onUpdate = nullptr;
    onComplete = nullptr;
    adapter.reset();
}

void TweenState::kill() {
    if (!live()) return;
    // Set first, so that a second kill() arriving through the sequence or a destructor returns at
    // once.
    status = Status::Killed;
    releaseCallbacks();
    if (auto seq = sequence.lock()) seq->stepKilled();
}

void TweenState::captureStart() {
    for (auto& p : props) {
        if (!p.active) continue;
        double v = 0;
        if (object->tweenGet(p.name, v)) {
            p.from = v;
        } else {
            p.active = false;
            log::warnOnce("tween.prop." + p.name,
                          "[tween] the target has no property '" + p.name + "'; it is not tweened");
        }
    }
}

void TweenState::write(double ratio) {
    for (auto& p : props) {
        // Tested for each property, since the setter just called may have killed this tween or
        // destroyed its target.
        if (!live()) return;
        if (gone()) {
            kill();
            return;
        }
        if (!p.active) continue;
        // The ends are taken directly because from + (to - from) can differ from `to` by rounding.
        const double v = ratio == 1 ? p.to : ratio == 0 ? p.from : p.from + (p.to - p.from) * ratio;
        object->tweenSet(p.name, v);
    }
}

void TweenState::advance(double now) {
    if (!live()) return;
    if (gone()) {
        kill();
        return;
    }
    if (now < startMs) return;
    if (!started) {
        started = true;
        if (!isFrom) captureStart();
    }

    const bool ended = now >= endMs;
    double p = 1;       // linear progress within the current cycle
    double cycle = 0;   // index of the current cycle
    // However late the update comes, the last cycle is the one written, with p still 1.
    if (ended) {
        cycle = repeat;
    } else if (durationMs > 0 || repeatDelayMs > 0) {
        const double local = now - startMs;
        const double cycleLen = durationMs + repeatDelayMs;
        // With duration 300 and pause 100, 950 ms in gives cycle 2, 150 ms within it and p = 0.5.
        // At 350 ms p is 1, which holds the cycle's end through the pause.
        cycle = std::floor(local / cycleLen);
        const double within = local - cycle * cycleLen;
        p = (durationMs > 0 && within < durationMs) ? within / durationMs : 1;
    }
    // With yoyo and repeat 1 the last cycle is number 1, so the tween ends on ease(0), its start
    // value.
    const bool backwards = yoyo && std::fmod(cycle, 2) == 1;
    progress = p;
    write(backwards ? ease(1 - p) : ease(p));
    if (!live()) return;

    if (onUpdate) {
        guarded(inCallback, onUpdate);
        if (!live()) {
            releaseCallbacks();
            return;
        }
    }
    if (!ended) return;

    status = Status::Done;
    // Moved to a local so that releasing the callbacks, or a reset() inside it, cannot destroy the
    // function while it runs.
    auto done = std::move(onComplete);
    onComplete = nullptr;
    releaseCallbacks();
    if (done && !owner.expired()) done();
}

void SequenceState::kill() {
    if (!live()) return;
    status = Status::Killed;
    onComplete = nullptr;
    auto all = steps;  // killing a step must not change the list being walked
    for (auto& s : all) s->kill();
}

void SequenceState::stepKilled() {
    if (!live()) return;
    // Finished steps are not live either, so killing the last step still to run ends the sequence
    // even when earlier ones completed.
    const bool anyLive =
        std::any_of(steps.begin(), steps.end(), [](const auto& s) { return s->live(); });
    if (!anyLive) kill();
}

void SequenceState::advance(double now) {
    if (!live()) return;
    if (owner.expired()) {
        kill();
        return;
    }
    // The manager advances tweens before sequences, so a last step ending in this update has
    // already written its values and completed.
    if (now < cursorMs) return;
    status = Status::Done;
    auto done = std::move(onComplete);
    onComplete = nullptr;
    if (done) done();
}

void CallState::kill() {
    if (!live()) return;
    status = Status::Killed;
    fn = nullptr;
}

void CallState::advance(double now, std::uint64_t frame) {
    if (!live()) return;
    if (owner.expired()) {
        kill();
        return;
    }
    if (byFrame ? frame < dueFrame : now < dueMs) return;
    status = Status::Done;
    auto f = std::move(fn);
    fn = nullptr;
    if (f) f();
}

}  // namespace platform::tween_detail
