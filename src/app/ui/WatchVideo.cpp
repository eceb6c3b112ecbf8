#include "app/ui/WatchVideo.h"

#include "app/core/Resets.h"

namespace app::ui {

namespace {
std::shared_ptr<WatchVideo>& slot() {
    static std::shared_ptr<WatchVideo> s;
    return s;
}
}  // namespace

std::shared_ptr<WatchVideo> WatchVideo::getInstance() {
    if (!slot()) slot() = platform::make<WatchVideo>();
    return slot();
}

void WatchVideo::resetForTests() {
    if (slot()) slot()->removeFromParent();
    slot().reset();
}

WatchVideo::WatchVideo() {
    setName("watchVideo");
    setVisible(false);
}

APP_REGISTER_RESET(Ui, "ui.WatchVideo", &WatchVideo::resetForTests)

}  // namespace app::ui
