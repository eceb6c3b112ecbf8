#pragma once
// The WeChat panel: one display object for the run, hidden until opened. It draws no QR
// picture or buttons and saves nothing to the photo album.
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
