#pragma once
// The night overlay of a scene: a 30 % black veil over the window, shown only at night, with
// light holes cut into it where lamps are lit. The overlay's editor children are its light
// holes, named after their lamps ("lamp1", "lamp2", ...); a visible hole erases the veil in
// proportion to its own opacity (the overlay is drawn as one group). Holes start hidden and
// keep their visibility while the overlay itself is shown or hidden.
//
// Set-up (initUI) runs once, when the overlay first reaches the stage (at once when it is
// made on the stage). The overlay moves with its scene. The veil is VEIL_WINDOWS windows wide,
// the window in its middle, so that it spans a whole scene: the renderer keeps the overlay's
// picture in tiles fixed to it, so a scroll only moves them and a lamp repaints the tiles
// under its hole. update() after a horizontal move leaves the veil where it is while it still
// covers the window and else puts the window back in its middle. The veil is measured again
// when the window is resized (at once while the overlay is on the stage, else at its next
// update).
#include <memory>
#include <string>
#include <vector>

#include "app/core/BroadcastVo.h"
#include "platform/display/Sprite.h"
#include "platform/library/MovieClip.h"

namespace app::ui::base {

class DarkLayer : public platform::MovieClip {
public:
    static constexpr double VEIL_ALPHA = 0.3;
    static constexpr double VEIL_HEIGHT = 1080;
    // The veil's width in window widths: eight windows on either side of the window.
    static constexpr double VEIL_WINDOWS = 17;

    std::string className() const override { return "ui.base.DarkLayer"; }

    // An empty hook; nothing calls it.
    virtual void onStart() {}
    // The veil's left edge back on the window's left edge (in the overlay's space).
    virtual void update();

    // The light holes (every child but the veil), and the one of a name (null when none).
    std::vector<std::shared_ptr<platform::DisplayObject>> holes() const;
    std::shared_ptr<platform::DisplayObject> hole(const std::string& name) const;
    const std::shared_ptr<platform::Sprite>& veil() const { return nightShape; }
    bool isSetUp() const { return setUp_; }

protected:
    void onConstructed() override;
    // Runs initUI once.
    virtual void onAdded();
    // Group compositing, every hole hidden and erasing, the veil under them, visible by night,
    // and the "DAYNIGHT" registration.
    virtual void initUI();
    // Visible exactly when it is night.
    virtual void onChange(core::BroadcastVo& vo);

    std::shared_ptr<platform::Sprite> nightShape;

private:
    void onAddedToStage(platform::Event& e);
    void onResize(core::BroadcastVo& vo);
    void onDayNight(core::BroadcastVo& vo) { onChange(vo); }
    // Draws the veil VEIL_WINDOWS windows wide as the window is now, the window in its middle.
    void measureVeil();

    bool setUp_ = false;
    bool veilStale_ = false;
    double veilSpan_ = 0;  // the window's width when the veil was measured
};

}  // namespace app::ui::base
