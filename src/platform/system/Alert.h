#pragma once
// A native two-button alert (title, message, a confirming and a second button). With a
// window system it is SDL's message box; headless (tests, scripted play, CI) a hook or a
// setting gives the answer. The confirming callback runs afterwards on the frame loop
// (through platform::mainqueue), never inside showAlert.
#include <functional>
#include <string>

namespace platform::system {

struct AlertRequest {
    std::string title;
    std::string message;
    std::string yesText;
    std::string noText;
};

// `onConfirm` runs (on the next drain of the main queue) only when the confirming button
// was chosen; closing the alert in any other way answers no.
void showAlert(const AlertRequest& request, std::function<void()> onConfirm);

// Decides the answer instead of any message box: true for the confirming button. nullptr
// removes the hook.
using AlertHook = std::function<bool(const AlertRequest&)>;
void setAlertHook(AlertHook hook);
// The answer when there is neither a hook nor a window system (default: no).
void setHeadlessAlertAnswer(bool confirm);

}  // namespace platform::system
