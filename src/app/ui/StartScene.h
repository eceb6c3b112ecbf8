#pragma once
// The start scene: a clip laid out in the 1920 x 1080 design frame whose timeline is the
// intro. Started, it plays the intro, asks for the top banner, starts the ads manager's
// idle watch, allows the new-episode announcement and plays the start music. At the end of
// the intro the play button `btnPlay` is armed; its press (one only: it is disarmed at once)
// plays "FX_PLAY_BTN", asks for a full-screen ad and, when that has closed, logs "开始",
// switches the cross-promotion bar to the game and sends the bubbling "StartComplete".
#include <any>
#include <memory>
#include <string>

#include "app/SceneActivity.h"
#include "app/core/BroadcastVo.h"

namespace app::ui {

class StartScene : public SceneActivity {
public:
    static constexpr const char* START_COMPLETE = "StartComplete";
    static constexpr const char* MUSIC = "BG_START";
    static constexpr const char* FX_PLAY = "FX_PLAY_BTN";
    static constexpr const char* EVENT_START = "开始";
    static constexpr double BANNER_WIDTH = 0.45;

    std::string className() const override { return "ui.StartScene"; }

    void onStart(const std::any& data) override;
    void onStop() override;

    // The play button answers a press (from the intro's end to the press).
    bool isPlayArmed() const { return armed_; }
    void layout();

protected:
    void onConstructed() override;

private:
    void onAddedToStage(platform::Event& e);
    void onResize(core::BroadcastVo& vo);
    void endOfIntro();
    void arm(bool on);
    void onPlayPress(platform::Event& e);
    void onAdDone();

    std::shared_ptr<platform::DisplayObject> btnPlay_;
    bool armed_ = false;
};

}  // namespace app::ui
