#pragma once
// The house-ad overlay (not the ad extension's wrapper app::riloads::RiloAds): one
// display object for the run, hidden until used. Its table of house ads and its screens come
// with the overlay itself.
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace app::ui {

class RiloAds : public platform::Sprite {
public:
    static std::shared_ptr<RiloAds> getInstance();
    static void resetForTests();

    RiloAds();
    std::string className() const override { return "ui.RiloAds"; }
};

}  // namespace app::ui
