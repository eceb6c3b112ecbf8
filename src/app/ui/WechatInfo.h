#pragma once
// The WeChat panel: one display object for the run, hidden until opened. Its QR picture,
// its buttons and the saving to the photo album come with the panel itself.
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace app::ui {

class WechatInfo : public platform::Sprite {
public:
    static std::shared_ptr<WechatInfo> getInstance();
    static void resetForTests();

    WechatInfo();
    std::string className() const override { return "ui.WechatInfo"; }
};

}  // namespace app::ui
