/*
 * Hooks the click up once the clip is constructed, after the base class has done its part; without
 * a panel instance the click does nothing.
 */
#include "app/ui/ButtonWechat.h"

#include "app/ui/WechatInfo.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui {

void ButtonWechat::onConstructed() {
    MovieClip::onConstructed();
    addEventListener(platform::MouseEvent::CLICK, this, &ButtonWechat::onClick);
}

void ButtonWechat::onClick(platform::Event&) {
    if (auto panel = WechatInfo::getInstance()) panel->show();
}

PLATFORM_REGISTER_CLASS("ui.ButtonWechat", ButtonWechat);

}  // namespace app::ui
