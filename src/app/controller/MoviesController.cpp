#include "app/controller/MoviesController.h"

#include "app/Log.h"
#include "app/LogApp.h"
#include "app/controller/MouseTouch.h"
#include "app/core/Resets.h"

namespace app::controller {

namespace {
std::unique_ptr<MoviesController>& slot() {
    static std::unique_ptr<MoviesController> s;
    return s;
}
}  // namespace

MoviesController& MoviesController::getInstance() {
    if (!slot()) slot() = std::make_unique<MoviesController>();
    return *slot();
}

void MoviesController::resetForTests() {
    if (slot()) slot()->unbindVideoBtn();
    slot().reset();
}

void MoviesController::bindVideoBtn(const std::shared_ptr<platform::DisplayObject>& button) {
    if (!button) return;
    if (auto old = button_.lock(); old && old != button) unbindVideoBtn();
    button_ = button;
    button->setVisible(isLoaded());
    MouseTouch::addEventListener(*button, platform::MouseEvent::CLICK, this,
                                 &MoviesController::onVideoBtnClick);
}

void MoviesController::unbindVideoBtn() {
    auto button = button_.lock();
    button_.reset();
    if (!button) return;
    MouseTouch::removeEventListener(*button, platform::MouseEvent::CLICK, this,
                                    &MoviesController::onVideoBtnClick);
}

void MoviesController::showNewVideoMessage() {
    allowNewVideo_ = true;
    // With no episodes loaded there is nothing new to announce.
}

void MoviesController::stopShowNewVideo() { allowNewVideo_ = false; }

void MoviesController::onVideoBtnClick(platform::Event&) {
    LogApp::getInstance().logEvent(EVENT_VIDEO_BUTTON);
    openPlayer();
}

void MoviesController::openPlayer() {
    ++openRequests_;
    if (!isLoaded()) app::log("controller.MoviesController", "the player is not loaded; nothing opens");
}

APP_REGISTER_RESET(Services, "controller.MoviesController", &MoviesController::resetForTests)

}  // namespace app::controller
