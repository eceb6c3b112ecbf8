#pragma once
// The small scripted clips of the library: each runs a script on one of its frames, every
// time the clip shows that frame. They read a numeric field of an ancestor by name (the
// ancestor registers it as a property: "money", "colorId") or a global.
#include <memory>
#include <string>

#include "platform/library/MovieClip.h"
#include "platform/display/TextField.h"

namespace app::ui::clips {

// Shows the frame of the app's language: 1 English, 2 Simplified, 3 Traditional Chinese.
class LangClip : public platform::MovieClip {
public:
    std::string className() const override { return "ui.clips.LangClip"; }

protected:
    void onConstructed() override;
};

// On its last frame it stops and sends its parent back to frame 1, where the parent stops.
class ParentResetClip : public platform::MovieClip {
public:
    std::string className() const override { return "ui.clips.ParentResetClip"; }

protected:
    void onConstructed() override;
};

// Shows its parent's whole-number `money` in its text field `_txt`.
class CashDisplay : public platform::MovieClip {
public:
    std::string className() const override { return "ui.clips.CashDisplay"; }

protected:
    void onConstructed() override;

private:
    std::shared_ptr<platform::TextField> txt_;
};

// Stops on the frame of the balloon colour `colorId` of its parent (Level 1) or of its
// parent's parent (Level 2).
template <int Level>
class ColourClip : public platform::MovieClip {
public:
    std::string className() const override {
        return Level == 1 ? "ui.clips.ColourClip" : "ui.clips.ColourClip2";
    }

protected:
    void onConstructed() override;
};

// The start scene's cartoon button: on frame 1 it hands itself to the cartoon player's
// controller, which decides whether it shows and answers its clicks.
class CartoonButton : public platform::MovieClip {
public:
    std::string className() const override { return "ui.clips.CartoonButton"; }

protected:
    void onConstructed() override;
};

// A balloon that bursts when pressed and is whole again when its timeline comes back to
// frame 1. Its colour number (a property "colorId") is its member's.
class TapBalloon : public platform::MovieClip {
public:
    explicit TapBalloon(int colour = 1) : colour_(colour) {}
    std::string className() const override { return "ui.clips.TapBalloon"; }
    int colorId = 0;

    void onPress(platform::Event& e);

protected:
    void onConstructed() override;

private:
    int colour_;
};

class TapBalloon1 : public TapBalloon {
public:
    TapBalloon1() : TapBalloon(3) {}
};
class TapBalloon2 : public TapBalloon {
public:
    TapBalloon2() : TapBalloon(2) {}
};
class TapBalloon3 : public TapBalloon {
public:
    TapBalloon3() : TapBalloon(1) {}
};

// Reads a numeric field of an object by name (nullopt when it has none).
std::optional<double> fieldOf(const platform::DisplayObject* obj, std::string_view name);

}  // namespace app::ui::clips
