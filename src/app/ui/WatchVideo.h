#pragma once
// The rewarded-video prompt: one display object for the run, hidden until used. It draws no
// screens and asks the ads manager for no video.
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace app::ui {

class WatchVideo : public platform::Sprite {
public:
    static std::shared_ptr<WatchVideo> getInstance();
    static void resetForTests();

    WatchVideo();
    std::string className() const override { return "ui.WatchVideo"; }
};

}  // namespace app::ui
