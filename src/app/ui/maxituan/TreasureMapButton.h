#pragma once
// The circus's treasure-map button, a rolled parchment. A press on it goes no further: it
// clicks, hides the button and asks the game scene to open the treasure map from the
// button's place ("PlayAnimation" "TreasureMap"); the map shows the button again when it
// closes. The button constructed last is the one the map shows.
#include <memory>
#include <string>

#include "platform/library/MovieClip.h"

namespace platform {
class Event;
}

namespace app::ui::maxituan {

class TreasureMapButton : public platform::MovieClip {
public:
    static std::shared_ptr<TreasureMapButton> instance();

    std::string className() const override { return "ui.maxituan.TreasureMapButton"; }

protected:
    void onConstructed() override;

private:
    void onDown(platform::Event& e);
};

}  // namespace app::ui::maxituan
