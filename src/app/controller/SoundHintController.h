#pragma once
// The idle voice prompt: once registered, a spoken prompt plays when nobody has pressed or
// moved a pointer on the stage for `times` milliseconds, and again `times` milliseconds
// after each time it ended without input in between. The prompt is an exclusive effect, so
// it never overlaps another one. The requester's callbacks run when the prompt starts and
// when it has played to its end; they are called only while their owner lives.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "platform/core/Lifetime.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"

namespace app::controller {

class SoundHintController : public platform::EventDispatcher, public platform::Trackable {
public:
    using Callback = std::function<void()>;
    static constexpr int DEFAULT_TIMES = 5000;

    static SoundHintController& getInstance();
    static void resetForTests();
    ~SoundHintController() override;

    // Every press and move anywhere on the stage counts as activity from now on.
    void init(platform::DisplayObject& stage);
    // The idle period starts again now (the app came back to the foreground).
    void reactive();
    // Keeps the prompt, its callbacks and their owner, the period, and starts the idle clock.
    void registerPrompt(const std::string& soundId, Callback onStart, Callback onComplete,
                        const platform::Trackable* owner, int delay = DEFAULT_TIMES);
    void pause();
    void restart();
    // Stops a playing prompt, the idle clock, and forgets the callbacks and their owner.
    void clear();

    void onTick(core::TickVo& tick);

    const std::string& soundId() const { return soundId_; }
    int times() const { return times_; }
    double lastActive() const { return lastActive_; }
    bool clockRunning() const { return clockOn_; }

private:
    void onInput(platform::Event& e);
    void startClock();
    void stopClock();
    void playPrompt();
    bool ownerAlive() const;

    std::string soundId_;
    Callback onStart_;
    Callback onComplete_;
    std::weak_ptr<const void> thisObj_;
    bool hasOwner_ = false;
    int times_ = DEFAULT_TIMES;
    double lastActive_ = 0;
    bool clockOn_ = false;
    // Names the prompt now due or playing; clear makes every earlier one stale.
    uint64_t serial_ = 0;
    std::weak_ptr<platform::DisplayObject> stage_;
};

}  // namespace app::controller
