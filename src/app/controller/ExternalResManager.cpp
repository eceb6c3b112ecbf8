#include "app/controller/ExternalResManager.h"

#include "app/Log.h"
#include "app/core/Resets.h"

namespace app::controller {

namespace {
std::unique_ptr<ExternalResManager>& slot() {
    static std::unique_ptr<ExternalResManager> s;
    return s;
}
}  // namespace

ExternalResManager& ExternalResManager::getInstance() {
    if (!slot()) slot() = std::make_unique<ExternalResManager>();
    return *slot();
}

void ExternalResManager::resetForTests() {
    if (slot() && slot()->layer_) slot()->layer_->removeFromParent();
    slot().reset();
}

void ExternalResManager::init(platform::DisplayObjectContainer& container) {
    if (layer_) return;
    channel_ = CHANNEL;
    layer_ = platform::make<platform::Sprite>();
    layer_->setName("externalRes");
    container.addChild(layer_);
    app::log("controller.ExternalResManager", "layer ready, channel " + channel_);
}

APP_REGISTER_RESET(Services, "controller.ExternalResManager", &ExternalResManager::resetForTests)

}  // namespace app::controller
