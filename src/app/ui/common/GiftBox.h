#pragma once
// A wrapped present: a draggable object that hides another play object, its `gift`, behind
// a paper design (the box's frames are the designs; it stays on the one it is given). It is
// carried and dropped like any object; a quick tap (press and lift under 200 ms and under 30
// window units apart) unwraps it: the gift takes the box's place and is dropped there, and a
// box without a gift gives a random souvenir or cake.
#include <memory>
#include <string>
#include <vector>

#include "app/ui/base/InteractiveObj.h"

namespace app::ui::common {

class GiftBox : public base::InteractiveObj {
public:
    static constexpr double TAP_MS = 200;
    static constexpr double TAP_DISTANCE = 30;

    GiftBox();
    std::string className() const override { return "ui.common.GiftBox"; }

    void doAction(const vo::ActionVo& action) override;
    // Plays the wrapping animation over the box (a running one is removed first).
    void showTransformAni();
    // The base's, then the gift is forgotten.
    void destroy() override;
    // The gift takes the box's place and is dropped there; the box is destroyed. Does
    // nothing while the box is off the display tree, or when no gift can be made.
    void unwrap();

    const std::shared_ptr<platform::MovieClip>& transformAnimation() const { return curAni; }

    // The classes an empty box chooses from, with equal chance: the souvenir shop's three
    // souvenirs and two of its cakes.
    static const std::vector<std::string>& randomGifts();
    static void setRandomGiftsForTests(std::vector<std::string> keys);
    static void resetForTests();

    std::shared_ptr<base::InteractiveObj> gift;

protected:
    void onConstructed() override;

private:
    int pressStamp = 0;
    platform::Point pressPt;
    std::shared_ptr<platform::MovieClip> curAni;
};

// Wraps `obj` into a new gift box showing paper frame `frame`, in its place: the wrap is
// counted (PlayTriggers::doPack), the object becomes the box's gift (a box wrapped again
// passes its own gift on and is destroyed), the box stands at the middle of the object's
// footprint, is dropped there ("drag_drop") and plays its transform animation. An object
// without a parent stays as it is. InteractiveObj::doPack wraps through it.
void packInGiftBox(base::InteractiveObj& obj, int frame);

}  // namespace app::ui::common
