/*
 * Gives each clip its behaviour by attaching frame scripts in onConstructed, so the work is done
 * when the timeline reaches the frame rather than at construction. Values from ancestors pass
 * through fieldOf, which lets a clip read a number without knowing the ancestor's class. A missing
 * ancestor or field is no error: the clip keeps its text or stops where it is.
 */
#include "app/ui/clips/TimelineClips.h"

#include <cmath>

#include "app/controller/MouseTouch.h"
#include "app/controller/MoviesController.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/vo/GameData.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::clips {

std::optional<double> fieldOf(const platform::DisplayObject* obj, std::string_view name) {
    double v = 0;
    if (obj && obj->getProperty(name, v)) return v;
    return std::nullopt;
}

void LangClip::onConstructed() {
    addFrameScript(1, [this] { gotoAndStop(vo::GameData::lang); });
}

void ParentResetClip::onConstructed() {
    // Frames count from 1, so totalFrames() is the last one. A parent that is not a MovieClip is
    // left alone.
    addFrameScript(totalFrames(), [this] {
        stop();
        if (auto* p = dynamic_cast<platform::MovieClip*>(parent())) p->gotoAndStop(1);
    });
}

void CashDisplay::onConstructed() {
    txt_ = getChild<platform::TextField>("_txt");
    addFrameScript(1, [this] {
        const auto money = fieldOf(parent(), "money");
        // Rounds down, so 12.9 shows as 12.
        if (txt_ && money) txt_->setText(std::to_string(static_cast<long long>(std::floor(*money))));
    });
}

template <int Level>
void ColourClip<Level>::onConstructed() {
    this->addFrameScript(1, [this] {
        const platform::DisplayObject* holder = this->parent();
        if (Level == 2 && holder) holder = holder->parent();
        const auto colour = fieldOf(holder, "colorId");
        // The colour number is used directly as a frame number: colorId 3 stops on frame 3.
        if (colour) this->gotoAndStop(static_cast<int>(*colour));
        else this->stop();
    });
}

// The template's body is only in this file, so another Level needs its own line here or it will
// not link.
template class ColourClip<1>;
template class ColourClip<2>;

void CartoonButton::onConstructed() {
    addFrameScript(1, [this] { controller::MoviesController::getInstance().bindVideoBtn(self()); });
}

void TapBalloon::onConstructed() {
    // Registering the field makes it readable by name, which is how a ColourClip inside the
    // balloon finds it.
    tweenProperties().add("colorId", [this] { return static_cast<double>(colorId); },
                          [this](double v) { colorId = static_cast<int>(v); });
    addFrameScript(1, [this] {
        stop();
        // colorId is 0 until this script first runs.
        colorId = colour_;
        controller::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this,
                                                 &TapBalloon::onPress);
    });
}

void TapBalloon::onPress(platform::Event& e) {
    e.stopImmediatePropagation();
    controller::sound::SoundCtrller::getInstance().showBalloon();
    play();
}

PLATFORM_REGISTER_CLASS("ui.clips.LangClip", LangClip);
PLATFORM_REGISTER_CLASS("ui.clips.ParentResetClip", ParentResetClip);
PLATFORM_REGISTER_CLASS("ui.clips.CashDisplay", CashDisplay);
PLATFORM_REGISTER_CLASS("ui.clips.ColourClip", ColourClip<1>);
PLATFORM_REGISTER_CLASS("ui.clips.ColourClip2", ColourClip<2>);
PLATFORM_REGISTER_CLASS("ui.clips.CartoonButton", CartoonButton);
// The class numbers run opposite to the colours: TapBalloon1 passes 3 and TapBalloon3 passes 1.
PLATFORM_REGISTER_CLASS("ui.clips.TapBalloon1", TapBalloon1);
PLATFORM_REGISTER_CLASS("ui.clips.TapBalloon2", TapBalloon2);
PLATFORM_REGISTER_CLASS("ui.clips.TapBalloon3", TapBalloon3);

}  // namespace app::ui::clips
