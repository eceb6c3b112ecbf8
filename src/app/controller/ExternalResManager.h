#pragma once
// The remote-configuration loader, one instance for the run: init adds its own layer (the
// network panel's) to the given container and records the store channel. It makes no
// request: no reachability probe, configuration or resource clip is fetched.
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace app::controller {

class ExternalResManager {
public:
    static constexpr const char* CHANNEL = "huawei";

    static ExternalResManager& getInstance();
    static void resetForTests();

    // Adds the loader's layer to the container (once; later calls do nothing).
    void init(platform::DisplayObjectContainer& container);

    const std::shared_ptr<platform::Sprite>& layer() const { return layer_; }
    const std::string& channel() const { return channel_; }

private:
    std::shared_ptr<platform::Sprite> layer_;
    std::string channel_;
};

}  // namespace app::controller
