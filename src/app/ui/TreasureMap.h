#pragma once
// The treasure-map popup the circus's map button opens: one map for the run, shown in the
// layer its caller added it to, growing from the button's place to the window's middle. A
// touch on it, or leaving the venue (hide), closes it and shows the button again.
#include <memory>

#include "platform/display/Geometry.h"
#include "platform/library/MovieClip.h"

namespace platform {
class Event;
}

namespace app::ui {

class TreasureMap : public platform::MovieClip {
public:
    static constexpr double WIDTH = 1329;        // the map's width at scale 1
    static constexpr double BUTTON_WIDTH = 363;  // the width of the button it grows from
    static constexpr double GROW_MS = 500;

    static std::shared_ptr<TreasureMap> getInstance();
    static void resetForTests();
    // The button that opened the map (it hides itself when pressed); shown again when the
    // map closes.
    static void setButton(const std::shared_ptr<platform::DisplayObject>& button);

    std::string className() const override { return "ui.TreasureMap"; }

    // Grows from the window point to the window's middle; the map must have a parent.
    void show(const platform::Point& windowPoint);
    // Closes the map when it is open (or growing); otherwise nothing.
    void hide();

protected:
    void onConstructed() override;

private:
    void onDown(platform::Event& e);
    void close();
};

}  // namespace app::ui
