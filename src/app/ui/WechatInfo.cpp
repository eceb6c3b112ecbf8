#include "app/ui/WechatInfo.h"

#include "app/core/Resets.h"

namespace app::ui {

namespace {
std::shared_ptr<WechatInfo>& slot() {
    static std::shared_ptr<WechatInfo> s;
    return s;
}
}  // namespace

std::shared_ptr<WechatInfo> WechatInfo::getInstance() {
    if (!slot()) slot() = platform::make<WechatInfo>();
    return slot();
}

void WechatInfo::resetForTests() {
    if (slot()) slot()->removeFromParent();
    slot().reset();
}

WechatInfo::WechatInfo() {
    setName("wechatInfo");
    setVisible(false);
}

APP_REGISTER_RESET(Ui, "ui.WechatInfo", &WechatInfo::resetForTests)

}  // namespace app::ui
