#include "app/ui/RiloAds.h"

#include "app/core/Resets.h"

namespace app::ui {

namespace {
std::shared_ptr<RiloAds>& slot() {
    static std::shared_ptr<RiloAds> s;
    return s;
}
}  // namespace

std::shared_ptr<RiloAds> RiloAds::getInstance() {
    if (!slot()) slot() = platform::make<RiloAds>();
    return slot();
}

void RiloAds::resetForTests() {
    if (slot()) slot()->removeFromParent();
    slot().reset();
}

RiloAds::RiloAds() {
    setName("riloAds");
    setVisible(false);
}

APP_REGISTER_RESET(Ui, "ui.RiloAds", &RiloAds::resetForTests)

}  // namespace app::ui
