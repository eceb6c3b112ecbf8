/*
 * Asks the user a yes-or-no question and queues the confirm action if the answer is yes. An
 * installed hook answers first, then an SDL message box where one can be shown, and otherwise a
 * preset answer is used. The call blocks until it has the answer, and both question and answer are
 * logged.
 */
#include "platform/system/Alert.h"

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"

#include <SDL.h>

#include <cstring>
#include <mutex>
#include <optional>

namespace platform::system {

namespace {

struct Settings {
    std::mutex mutex;
    AlertHook hook;
    bool headlessAnswer = false;
};

Settings& settings() {
    static Settings s;
    return s;
}

// A message box can be shown when video runs on a real window system.
bool canShowMessageBox() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    // These two SDL drivers draw to no visible screen, so nobody could answer a box.
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

// Shows SDL's message box; nullopt when it could not be shown.
std::optional<bool> askWithMessageBox(const AlertRequest& r) {
    constexpr int kYes = 1;
    constexpr int kNo = 0;
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, r.noText.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, r.yesText.c_str()},
    };
    SDL_MessageBoxData data {};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = SDL_GetKeyboardFocus();
    data.title = r.title.c_str();
    data.message = r.message.c_str();
    data.numbuttons = 2;
    data.buttons = buttons;
    // SDL leaves -1 when the box is closed without a button, and that counts as no.
    int chosen = -1;
    if (SDL_ShowMessageBox(&data, &chosen) != 0) {
        log::warn(std::string("cannot show the alert: ") + SDL_GetError());
        return std::nullopt;
    }
    return chosen == kYes;
}

}  // namespace

void showAlert(const AlertRequest& request, std::function<void()> onConfirm) {
    log::info("alert: " + request.title + " / " + request.message + " [" + request.yesText +
              "] [" + request.noText + "]");
    // The settings are copied under the lock and the hook runs outside it, so a hook may call the
    // setters below without deadlock.
    AlertHook hook;
    bool answer = false;
    {
        std::lock_guard lock(settings().mutex);
        hook = settings().hook;
        answer = settings().headlessAnswer;
    }
    if (hook) {
        answer = hook(request);
    } else if (canShowMessageBox()) {
        // If the box fails to appear, the preset answer still applies.
        answer = askWithMessageBox(request).value_or(answer);
    }
    log::info(std::string("alert answered: ") + (answer ? request.yesText : request.noText));
    // The action goes to the main queue and is not called here. An empty one is skipped.
    if (answer && onConfirm) mainqueue::post(std::move(onConfirm));
}

void setAlertHook(AlertHook hook) {
    std::lock_guard lock(settings().mutex);
    settings().hook = std::move(hook);
}

void setHeadlessAlertAnswer(bool confirm) {
    std::lock_guard lock(settings().mutex);
    settings().headlessAnswer = confirm;
}

}  // namespace platform::system
