#include "app/ui/VovaViro.h"

#include "app/Log.h"
#include "app/core/Resets.h"

namespace app::ui {

namespace {
std::shared_ptr<VovaViro>& slot() {
    static std::shared_ptr<VovaViro> s;
    return s;
}
}  // namespace

std::shared_ptr<VovaViro> VovaViro::getInstance() {
    if (!slot()) slot() = platform::make<VovaViro>();
    return slot();
}

void VovaViro::resetForTests() {
    if (slot()) slot()->removeFromParent();
    slot().reset();
}

VovaViro::VovaViro() {
    setName("vovaViro");
    setVisible(false);
}

void VovaViro::init(int appId, const std::string& channel) {
    channel_ = channel;
    if (initialised_) return;
    initialised_ = true;
    appId_ = appId;
    app::log("ui.VovaViro", "app", appId_, "channel", channel_.empty() ? "(device store)" : channel_);
}

APP_REGISTER_RESET(Ui, "ui.VovaViro", &VovaViro::resetForTests)

}  // namespace app::ui
