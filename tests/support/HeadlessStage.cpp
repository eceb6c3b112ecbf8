/*
 * Wraps a runtime session that runs on a manual clock, so time passes only when a test asks for
 * it. Pointer and key calls feed the input side, while moves, advances and frames go through the
 * session. The input mode and the main queue are shared by the whole program, so the destructor
 * puts them back for the next test.
 */
#include "support/HeadlessStage.h"

#include "platform/core/MainQueue.h"
#include "platform/input/DeviceKeys.h"

namespace testsupport {

using namespace platform;

HeadlessStage::HeadlessStage() : HeadlessStage(Options{}) {}

HeadlessStage::HeadlessStage(const Options& options) {
    runtime::SessionOptions so;
    so.width = options.width;
    so.height = options.height;
    so.frameRate = options.frameRate;
    // Not left to the options, because nowMs() dereferences the manual clock.
    so.manualClock = true;
    session_ = std::make_unique<runtime::Session>(so);
    input::setSupportsTouchEvents(options.touch);
    input::setInputMode(options.touch ? input::InputMode::TouchPoint : input::InputMode::Mouse);
}

HeadlessStage::~HeadlessStage() {
    // The session goes first, while the input mode is still its own. The queue is cleared last, so
    // work posted during the teardown is dropped too.
    session_.reset();
    input::setSupportsTouchEvents(false);
    input::setInputMode(input::InputMode::Mouse);
    mainqueue::clear();
}

double HeadlessStage::nowMs() const { return session_->manualClock()->nowMs(); }

void HeadlessStage::press(int id, double x, double y) { input().pointerDown(id, x, y); }

void HeadlessStage::move(int id, double x, double y, double ms) {
    session_->movePointer(id, x, y, ms);
}

void HeadlessStage::release(int id, double x, double y) { input().pointerUp(id, x, y); }

void HeadlessStage::tap(int id, double x, double y) {
    // Press and release follow each other with no time or frame requested between them.
    press(id, x, y);
    release(id, x, y);
}

void HeadlessStage::drag(int id, double x0, double y0, double x1, double y1, double ms) {
    press(id, x0, y0);
    move(id, x1, y1, ms);
    release(id, x1, y1);
}

void HeadlessStage::key(int keyCode) { input::sendDeviceKey(stage(), keyCode); }

void HeadlessStage::resize(int width, int height) {
    stage().setSize(width, height);
    loop().invalidate();
}

void HeadlessStage::advance(double ms) { session_->advance(ms); }

void HeadlessStage::frames(int n) { session_->frames(n); }

// Walks down from the stage one name at a time: "a.b" looks for a among the stage's children, then
// for b in a. An empty path gives the stage itself. A missing name or a node that can't have
// children gives null.
DisplayObjectPtr HeadlessStage::find(std::string_view path) const {
    DisplayObjectPtr node = session_->stagePtr();
    while (node && !path.empty()) {
        const auto dot = path.find('.');
        const std::string_view name = path.substr(0, dot);
        // Catches a leading or doubled dot. A trailing one passes, since the path is then empty
        // and the loop ends on the node found.
        if (name.empty()) return nullptr;
        auto* container = dynamic_cast<DisplayObjectContainer*>(node.get());
        node = container ? container->getChildByName(name) : nullptr;
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return node;
}

bool HeadlessStage::screenshot(const std::string& path, std::string* error) {
    const platform::Status shot = session_->screenshot(path);
    // The error text is written only on failure, and the caller may pass null for it.
    if (!shot && error) *error = shot.error();
    return shot.ok();
}

}  // namespace testsupport
