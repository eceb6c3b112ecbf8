#pragma once
// Binds a looping effect to a play object and keeps it audible only while the object is
// on the display list and inside the window. Items are keyed by sound id: a second object
// registered with the same id replaces the first.
#include <map>
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "platform/core/Lifetime.h"

namespace platform {
class DisplayObject;
}

namespace app::controller::sound {

class ViewAndSound : public platform::Trackable {
public:
    struct Item {
        std::weak_ptr<platform::DisplayObject> view;
        bool soundOn = true;
        std::string sound;
    };

    static ViewAndSound& getInstance();
    static void resetForTests();

    void addItem(const std::shared_ptr<platform::DisplayObject>& view, const std::string& sound_id);
    void removeItem(const std::string& sound_id);
    const std::map<std::string, Item>& list() const { return list_; }

    void onTick(core::TickVo& tick);

private:
    ViewAndSound();
    std::map<std::string, Item> list_;
};

}  // namespace app::controller::sound
