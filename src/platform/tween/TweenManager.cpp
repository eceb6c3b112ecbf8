/*
 * Owns the clock and the lists of tweens, sequences and calls that it moves. Single tweens and
 * sequence steps meet in add(), which builds the state, takes its properties away from older
 * tweens and queues it. update() moves the clock, walks copies of the lists and then sweeps. An
 * entry dies by its status and stays listed until sweep() or reset(), so queries and counts test
 * live() themselves. User code runs inside these walks, so lists can grow and entries can die
 * between any two steps.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenState.h"

namespace platform {

using tween_detail::CallState;
using tween_detail::PropTrack;
using tween_detail::SequenceState;
using tween_detail::Status;
using tween_detail::TweenState;

namespace {

double nonNegative(double v) { return (std::isfinite(v) && v > 0) ? v : 0; }

// Both ends of a track begin as the given value, and the one that must come from the target is
// filled in later: add() replaces `to` for a from-tween, captureStart() replaces `from` for the
// others. Names stay unique, so {x, 5}, {x, 8} gives one track with 8.
std::vector<PropTrack> tracksOf(const TweenValues& values) {
    std::vector<PropTrack> out;
    for (const auto& v : values) {
        if (v.prop.empty()) {
            log::warnOnce("tween.empty-prop", "[tween] a property without a name is ignored");
            continue;
        }
        if (!std::isfinite(v.value)) {
            log::warn("[tween] property '" + v.prop + "' is given a value that is not a number; "
                      "it is not tweened");
            continue;
        }
        auto same = std::find_if(out.begin(), out.end(),
                                 [&](const PropTrack& t) { return t.name == v.prop; });
        if (same != out.end()) {
            same->from = same->to = v.value;  // the last value given for a name wins
        } else {
            out.push_back({v.prop, v.value, v.value, true});
        }
    }
    return out;
}

// Stands in for a tween that was refused, so the caller still gets a handle it can query and kill.
std::shared_ptr<TweenState> deadTween() {
    auto s = std::make_shared<TweenState>();
    s->status = Status::Killed;
    return s;
}

// Sets a flag for the length of a scope, also when it is left by an exception.
struct FlagScope {
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    bool& flag;
};

}  // namespace

TweenManager::TweenManager() : lastWall_(platform::nowMs()) {}

TweenManager::~TweenManager() { reset(); }

double TweenManager::now() const {
    if (paused_) return time_;
    // With time_ at 500 and 16 ms of wall time since lastWall_, this gives 516. A wall clock that
    // steps back counts as no time, so the result never falls below time_.
    return time_ + std::max(0.0, platform::nowMs() - lastWall_);
}

Tween TweenManager::to(Tweenable& target, double durationMs, TweenValues values,
                       TweenOptions options) {
    return add(target, LifetimeRef(target), nullptr, durationMs, std::move(values),
               std::move(options), false, nullptr);
}

Tween TweenManager::from(Tweenable& target, double durationMs, TweenValues values,
                         TweenOptions options) {
    return add(target, LifetimeRef(target), nullptr, durationMs, std::move(values),
               std::move(options), true, nullptr);
}

Tween TweenManager::toValue(LifetimeRef lifetime, std::string name, std::function<double()> get,
                            std::function<void(double)> set, double durationMs, double value,
                            TweenOptions options) {
    auto adapter = std::make_shared<PropertyTarget>();
    if (!adapter->properties().add(name, std::move(get), std::move(set))) {
        return Tween(deadTween());
    }
    // Taken before the adapter is moved into the call. The reference stays good because the move
    // passes on ownership of the heap object and leaves it where it is; the tween's state then
    // keeps it alive.
    Tweenable& object = *adapter;
    return add(object, std::move(lifetime), std::move(adapter), durationMs,
               {{std::move(name), value}}, std::move(options), false, nullptr);
}

void TweenManager::set(Tweenable& target, const TweenValues& values) {
    const LifetimeRef ref(target);
    auto tracks = tracksOf(values);
    // The probe is never queued; it only carries the names for overwrite(). Running tweens must
    // lose these properties before the write below, or their next update would write over the new
    // values. Passing no sequence means that sequence steps lose them too.
    TweenState probe;
    probe.props = tracks;
    overwrite(ref, &probe, nullptr);
    for (const auto& t : tracks) {
        if (!target.tweenSet(t.name, t.to)) {
            log::warnOnce("tween.prop." + t.name,
                          "[tween] the target has no property '" + t.name + "'; it is not set");
        }
    }
}

Sequence TweenManager::sequence(SequenceOptions options) {
    auto s = std::make_shared<SequenceState>();
    s->manager = this;
    s->startMs = s->cursorMs = now();
    s->onComplete = std::move(options.onComplete);
    s->owner = std::move(options.owner);
    sequences_.push_back(s);
    return Sequence(s);
}

Tween TweenManager::add(Tweenable& object, LifetimeRef target, std::shared_ptr<Tweenable> adapter,
                        double durationMs, TweenValues values, TweenOptions o, bool isFrom,
                        const std::shared_ptr<SequenceState>& seq) {
    // Nothing has been touched yet, so a refused tween neither overwrites others nor, in a
    // sequence, moves the cursor.
    if (target.expired() || o.owner.expired()) return Tween(deadTween());

    auto s = std::make_shared<TweenState>();
    s->object = &object;
    s->adapter = std::move(adapter);
    s->target = std::move(target);
    s->owner = std::move(o.owner);
    s->props = tracksOf(values);
    s->isFrom = isFrom;
    s->durationMs = nonNegative(durationMs);
    s->repeatDelayMs = nonNegative(o.repeatDelayMs);
    s->repeat = o.repeat < 0 ? -1 : o.repeat;
    s->yoyo = o.yoyo;
    s->ease = o.ease;
    s->onUpdate = std::move(o.onUpdate);
    s->onComplete = std::move(o.onComplete);
    s->sequence = seq;

    const double delay = nonNegative(o.delayMs);
    s->startMs = (seq ? seq->cursorMs : now()) + delay;
    // Pauses lie only between cycles, none after the last: start 100, repeat 2, duration 300 and
    // pause 50 end at 100 + 3 * 300 + 2 * 50 = 1100. An endless tween gets infinity, which no
    // clock value reaches.
    s->endMs = s->repeat < 0 ? std::numeric_limits<double>::infinity()
                             : s->startMs + (s->repeat + 1) * s->durationMs +
                                   s->repeat * s->repeatDelayMs;

    // Comes before a from-tween reads and writes its properties, so the older tweens have already
    // let go of them. The new state is queued only further down.
    overwrite(s->target, s.get(), seq.get());

    if (isFrom) {
        for (auto& p : s->props) {
            double current = 0;
            if (!object.tweenGet(p.name, current)) {
                p.active = false;
                log::warnOnce("tween.prop." + p.name,
                              "[tween] the target has no property '" + p.name +
                                  "'; it is not tweened");
                continue;
            }
            // The value found on the target becomes the end, and the given one is written at once,
            // even if a delay is still to run. advance() therefore skips captureStart() for
            // from-tweens; reading again would lose nothing but the given start.
            p.to = current;
            object.tweenSet(p.name, p.from);
        }
    }
    if (seq) {
        seq->steps.push_back(s);
        // The next step's delay counts from here. After an endless step the cursor is infinite,
        // which is what makes Sequence::add() refuse further steps.
        seq->cursorMs = s->endMs;
    }
    tweens_.push_back(s);
    return Tween(s);
}

void TweenManager::overwrite(const LifetimeRef& target, const TweenState* by,
                             const SequenceState* seq) {
    // A kill may end a sequence (killing more tweens) and drops callbacks, whose captures'
    // destructors may make new tweens: walk a copy.
    auto snapshot = tweens_;
    for (auto& t : snapshot) {
        if (t.get() == by || !t->live() || !t->target.sameAs(target)) continue;
        // Steps of one sequence occupy successive stretches of its time line, so a later step may
        // use the same property without taking it from an earlier one.
        if (seq && t->sequence.lock().get() == seq) continue;
        for (const auto& p : by->props) t->dropProp(p.name);
    }
}

void TweenManager::killTweensOf(LifetimeRef target) {
    auto snapshot = tweens_;
    for (auto& t : snapshot) {
        if (t->live() && t->target.sameAs(target)) t->kill();
    }
}

void TweenManager::killTweensOf(LifetimeRef target, const std::vector<std::string_view>& props) {
    auto snapshot = tweens_;
    for (auto& t : snapshot) {
        if (!t->live() || !t->target.sameAs(target)) continue;
        for (auto name : props) t->dropProp(name);
    }
}

bool TweenManager::isTweening(LifetimeRef target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        return t->live() && !t->gone() && t->target.sameAs(target);
    });
}

DelayedCall TweenManager::addCall(std::function<void()> fn, LifetimeRef owner, bool byFrame,
                                  double delayMs) {
    auto c = std::make_shared<CallState>();
    if (!fn || owner.expired()) {
        c->status = Status::Killed;
        return DelayedCall(c);
    }
    c->fn = std::move(fn);
    c->owner = std::move(owner);
    c->byFrame = byFrame;
    c->dueMs = now() + nonNegative(delayMs);
    // frame_ goes up before the calls are walked. Asked between updates at frame 7, the call is
    // due in 8, the next update; asked during update 8, it is due in 9.
    c->dueFrame = frame_ + 1;
    calls_.push_back(c);
    return DelayedCall(c);
}

DelayedCall TweenManager::delayedCall(double delayMs, std::function<void()> fn,
                                      LifetimeRef owner) {
    return addCall(std::move(fn), std::move(owner), false, delayMs);
}

DelayedCall TweenManager::nextFrame(std::function<void()> fn, LifetimeRef owner) {
    return addCall(std::move(fn), std::move(owner), true, 0);
}

void TweenManager::killDelayedCallsTo(LifetimeRef owner) {
    auto snapshot = calls_;  // a dropped callback's captures may schedule more calls
    for (auto& c : snapshot) {
        if (c->live() && c->owner.sameAs(owner)) c->kill();
    }
}

void TweenManager::update(double nowMs) {
    if (updating_) {
        log::warnOnce("tween.update-in-update", "[tween] update() called from inside an update");
        return;
    }
    const double wall = platform::nowMs();
    if (!paused_) {
        // Only differences between fed times matter, so the feed may have any origin: 1000
        // followed by 1016 adds 16. Without a usable previous feed, the wall time since lastWall_
        // is used. A negative or non-finite difference leaves the clock alone.
        const double delta = hasFeed_ ? nowMs - lastFeed_ : wall - lastWall_;
        if (std::isfinite(delta) && delta > 0) time_ += delta;
    }
    // Recorded even while paused, and lastWall_ moves together with time_ so that now() does not
    // count the same stretch twice.
    lastFeed_ = nowMs;
    hasFeed_ = std::isfinite(nowMs);
    lastWall_ = wall;
    if (paused_) return;

    ++frame_;
    {
        FlagScope inUpdate(updating_);
        // One fixed time for the whole pass, so a callback that calls reset() does not change it
        // halfway. The copies below also hold the states alive while their own callbacks drop them
        // from the lists.
        const double t = time_;
        auto tw = tweens_;
        for (auto& s : tw) s->advance(t);
        auto seqs = sequences_;
        for (auto& s : seqs) s->advance(t);
        auto calls = calls_;
        for (auto& c : calls) c->advance(t, frame_);
    }
    sweep();
}

void TweenManager::sweep() {
    std::erase_if(tweens_, [](const auto& s) { return !s->live(); });
    std::erase_if(sequences_, [](const auto& s) { return !s->live(); });
    std::erase_if(calls_, [](const auto& s) { return !s->live(); });
}

void TweenManager::setPaused(bool paused) {
    if (paused == paused_) return;
    if (paused) {
        // Must run while paused_ is still false, since now() returns time_ alone once paused. This
        // keeps the time passed since the last update.
        time_ = now();
        lastWall_ = platform::nowMs();
        paused_ = true;
    } else {
        paused_ = false;
        hasFeed_ = false;  // the next update counts from here, not from before the pause
        lastWall_ = platform::nowMs();
    }
}

void TweenManager::reset() {
    // The lists are emptied before anything is killed, because dropping callbacks can run
    // destructors that add new entries; those go into the fresh lists and not into the ones being
    // walked.
    auto seqs = std::move(sequences_);
    auto tw = std::move(tweens_);
    auto calls = std::move(calls_);
    sequences_.clear();
    tweens_.clear();
    calls_.clear();
    for (auto& s : seqs) {
        s->kill();
        // A Sequence handle can outlive the manager, and Sequence::add() tests this pointer before
        // using it.
        s->manager = nullptr;
    }
    for (auto& s : tw) s->kill();
    for (auto& c : calls) c->kill();
    // updating_ is left as it is: after a reset() from a callback the outer update is still
    // running, and its FlagScope clears the flag.
    time_ = 0;
    lastFeed_ = 0;
    hasFeed_ = false;
    lastWall_ = platform::nowMs();
    paused_ = false;
    frame_ = 0;
}

std::size_t TweenManager::tweenCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return s->live(); }));
}

std::size_t TweenManager::callCount() const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [](const auto& s) { return s->live(); }));
}

TweenManager& tweens() {
    // Never destroyed: what is still scheduled at exit may hold objects whose destructors
    // would call back into a manager that is already gone.
    static TweenManager* const instance = new TweenManager();
    return *instance;
}

}  // namespace platform
