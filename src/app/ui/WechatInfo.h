#pragma once
// The WeChat panel (library clip "WechatInfo", class ui.WechatInfo), one instance for the
// run, hidden until opened by the bar's WeChat button. It loads the QR picture "wechat.png"
// from the assets folder once, when made. A press on the code (`wechat`) held for more than
// 1500 ms saves the picture to the pictures folder, checked on each frame while the pointer
// is down; the toast "已保存到相册" follows the save's success (a failure is logged). A
// press anywhere else on the panel closes it and stops its sound.
#include <memory>
#include <string>

#include "platform/library/MovieClip.h"

namespace app::ui {

class WechatInfo : public platform::MovieClip {
public:
    static constexpr const char* PICTURE = "wechat.png";
    static constexpr const char* SOUND = "FX_ADD_WECHAT";
    static constexpr const char* HINT_TOAST = "长按二维码保存到手机相册";
    static constexpr const char* SAVED_TOAST = "已保存到相册";
    static constexpr double HOLD_MS = 1500;
    static constexpr std::size_t MAX_PICTURE_BYTES = 2 * 1024 * 1024;

    static std::shared_ptr<WechatInfo> getInstance();
    static void resetForTests();

    std::string className() const override { return "ui.WechatInfo"; }

    void show();

    bool hasPicture() const { return !picture_.empty(); }
    bool holding() const { return holding_; }
    int saves() const { return saves_; }
    // The QR picture's bytes, as tests give them (empty: none).
    void setPictureForTests(std::string png) { picture_ = std::move(png); }

protected:
    void onConstructed() override;

private:
    void onCodeDown(platform::Event& e);
    void onPanelDown(platform::Event& e);
    void onFrame(platform::Event& e);
    void onStageUp(platform::Event& e);
    void endHold();
    void save();

    std::string picture_;
    double pressMs_ = 0;
    bool holding_ = false;
    int saves_ = 0;
    std::weak_ptr<platform::DisplayObject> heardStage_;
};

}  // namespace app::ui
