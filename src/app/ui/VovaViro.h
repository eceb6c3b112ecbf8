#pragma once
// The town map of the maker's other apps, one display object for the run, hidden until
// opened. init records the store channel (empty: the device's own store) and, the first
// time, this app's row on the map. It shows no map: no clip library, rows or glide are made.
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace app::ui {

class VovaViro : public platform::Sprite {
public:
    // This app's row on the map.
    static constexpr int ID_AMUSEMENT_PARK = 4;

    static std::shared_ptr<VovaViro> getInstance();
    static void resetForTests();

    VovaViro();
    std::string className() const override { return "ui.VovaViro"; }

    void init(int appId, const std::string& channel = "");

    int appId() const { return appId_; }
    const std::string& channel() const { return channel_; }

private:
    int appId_ = 0;
    bool initialised_ = false;
    std::string channel_;
};

}  // namespace app::ui
