#pragma once
// The launch picture, shown from the app's start until its layers are built: the
// background `bg` stretched over the window and the title `title` (drawn centred on its
// origin, 1050 units wide) at the window's centre, three quarters of the window wide. It
// lays itself out when it is put on the stage and on every resize while it is there.
#include <memory>
#include <string>

#include "platform/library/MovieClip.h"

namespace app::ui {

class LaunchScreen : public platform::MovieClip {
public:
    static constexpr double TITLE_WIDTH = 1050;

    std::string className() const override { return "ui.LaunchScreen"; }
    // Lays itself out over the stage (nothing when not on it), or over a window of w x h.
    void layout();
    void layout(double w, double h);

protected:
    void onConstructed() override;

private:
    void onAddedToStage(platform::Event& e);
    void onRemovedFromStage(platform::Event& e);
    void onResize(platform::Event& e);

    std::shared_ptr<platform::DisplayObject> bg_;
    std::shared_ptr<platform::DisplayObject> title_;
    std::weak_ptr<platform::DisplayObject> listened_;
};

}  // namespace app::ui
