#pragma once
// The cross-promotion bar's WeChat button: a click of the primary pointer opens the WeChat
// panel.
#include "platform/library/MovieClip.h"

namespace app::ui {

class ButtonWechat : public platform::MovieClip {
protected:
    void onConstructed() override;

private:
    void onClick(platform::Event& e);
};

}  // namespace app::ui
