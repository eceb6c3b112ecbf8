#pragma once
// The base of the app's two activities: a clip with a timeline that keeps the activity
// state (Constant::STATE_*) by the rules of IActivity: onStart always gives STARTED, onStop
// always STOPPED, onPause turns STARTED into PAUSED and onResume PAUSED into STARTED; any
// other pause or resume changes nothing. Each change of state is a debug line of the
// activity, "[<class>] state STARTED -> PAUSED".
#include <string>

#include "app/IActivity.h"
#include "app/Log.h"
#include "platform/library/MovieClip.h"

namespace app {

class SceneActivity : public platform::MovieClip, public IActivity {
public:
    std::string className() const override { return "SceneActivity"; }

    void onPause() override;
    void onResume() override;
    void onStop() override;
    void onStart(const std::any& data) override;
    void onCreated() override {}
    void onTick(core::TickVo&) override {}
    uint32_t getState() const override { return state_; }
    void onRestart(const std::any& data) override { onStart(data); }

    // The activity's debug tag: its full class name.
    std::string tag() const { return className(); }

    static const char* stateName(uint32_t state);

protected:
    // A debug line "[<tag>] values,joined,by,commas".
    template <class... Values>
    void log(const Values&... values) const {
        app::log(tag(), values...);
    }

private:
    void setState(uint32_t state);
    uint32_t state_ = 0;  // Constant::STATE_UNSET
};

}  // namespace app
