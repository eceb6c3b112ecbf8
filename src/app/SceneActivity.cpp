/*
 * Moves an activity's state number through setState, which the start, stop, pause and resume
 * handlers share and which drops a change to the same state.
 */
#include "app/SceneActivity.h"

#include "app/vo/Constant.h"

namespace app {

using vo::Constant;

const char* SceneActivity::stateName(uint32_t state) {
    switch (state) {
        case Constant::STATE_UNSET: return "UNSET";
        case Constant::STATE_STARTED: return "STARTED";
        case Constant::STATE_PAUSED: return "PAUSED";
        case Constant::STATE_STOPPED: return "STOPPED";
        default: return "?";
    }
}

void SceneActivity::setState(uint32_t state) {
    if (state == state_) return;
    // Logged before the assignment, while state_ still holds the old state the line names. A
    // second onStop returns above and logs nothing.
    log(std::string("state ") + stateName(state_) + " -> " + stateName(state));
    state_ = state;
}

void SceneActivity::onPause() {
    if (state_ == Constant::STATE_STARTED) setState(Constant::STATE_PAUSED);
}

void SceneActivity::onResume() {
    if (state_ == Constant::STATE_PAUSED) setState(Constant::STATE_STARTED);
}

void SceneActivity::onStop() { setState(Constant::STATE_STOPPED); }

void SceneActivity::onStart(const std::any&) { setState(Constant::STATE_STARTED); }

}  // namespace app
