#pragma once
// The loading screen: a clip in the 1920 x 1080 design frame, fitted into the window like
// the start scene, that holds the loading animation `loadingAnim`. Nothing is loaded: the
// animation only plays, and on its frame 135 it stops and sends the bubbling
// "LoadCompleted".
#include <memory>
#include <string>

#include "app/core/BroadcastVo.h"
#include "platform/library/MovieClip.h"

namespace app::ui {

class Loading : public platform::MovieClip {
public:
    std::string className() const override { return "ui.Loading"; }
    void layout();

protected:
    void onConstructed() override;

private:
    void onAddedToStage(platform::Event& e);
    void onRemovedFromStage(platform::Event& e);
    void onResize(core::BroadcastVo& vo);
};

// The loading animation: on its frame 135 (its last, should it be shorter) it stops and
// sends "LoadCompleted", which bubbles to the app's root.
class LoadingAnimation : public platform::MovieClip {
public:
    static constexpr int END_FRAME = 135;
    static constexpr const char* LOAD_COMPLETED = "LoadCompleted";

    std::string className() const override { return "ui.LoadingAnimation"; }

protected:
    void onConstructed() override;
};

}  // namespace app::ui
