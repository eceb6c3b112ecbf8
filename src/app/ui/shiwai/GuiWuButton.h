#pragma once
// The haunted house's entrance, locked by seven diamonds. Frame 1 shows the lock with the
// clip `diamonds` and its slot images `d1`-`d7` (hidden until their diamond is set); the
// frames after it are the lock opening; the last frame shows the open entrance with the door
// clip `doorView`, which from then on behaves as every entrance's door (VenueDoor).
//
// A diamond dropped less than 50 units from its own slot `d` + idx, while the clip shows
// frame 1, is set: its slot image shows, "FX_RIGHT_DIAMOND" plays and it grows and fades in
// 0.3 s, then goes for good. At the end of the tween that brings the count to seven, egg 9 is
// reported and the lock opens, once: a later tween end (two diamonds set within one tween)
// neither reports again nor restarts the opening. With egg 9 owned when the entrance is made,
// it is open from the start.
#include <memory>
#include <string>

#include "app/ui/shiwai/VenueDoor.h"

namespace app::ui {
class DiamondItem;
}

namespace app::ui::shiwai {

class GuiWuButton : public VenueDoor {
public:
    static constexpr Spec SPEC{"guiwu", "doorView", nullptr, TAP_LIMIT, -541, -265, 351, 290};
    static constexpr int DIAMONDS = 7;
    static constexpr double SLOT_RADIUS = 50;
    static constexpr double SET_MS = 300;
    static constexpr double SET_SCALE = 2.5;
    static constexpr double SET_ALPHA = 0.1;
    static constexpr double DROP_ALPHA = 0.7;
    static constexpr const char* FX_RIGHT_DIAMOND = "FX_RIGHT_DIAMOND";

    GuiWuButton() : VenueDoor(SPEC) {}
    std::string className() const override { return "ui.shiwai.GuiWuButton"; }

    int count = 0;
    // Whether the last frame's script has run: the door takes taps and characters.
    bool isOpen() const { return open_; }
    // Whether the opening was started (or the lock was open from the start).
    bool opening() const { return opening_; }
    std::shared_ptr<platform::MovieClip> diamondsClip() const;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;

private:
    bool acceptsDiamond(const DiamondItem& diamond) const;
    void setDiamond(const std::shared_ptr<DiamondItem>& diamond);
    void onDiamondSet(const std::weak_ptr<DiamondItem>& diamond);
    void onLastFrame();

    bool open_ = false;
    bool opening_ = false;
};

}  // namespace app::ui::shiwai
