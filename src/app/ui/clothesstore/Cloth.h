#pragma once
// A costume: a draggable outfit with two looks, spread out ("Cloth_Expanded") while a finger
// holds it and folded ("Cloth_Folded", drawn at 1.5) while it lies about. Both looks have
// one frame per outfit id; showing the costume on frame N (gotoAndStop) shows outfit N on
// both. Its footprint is always the folded look, whichever look shows, and it never flies
// back to a born place.
#include <memory>
#include <string>

#include "app/ui/base/InteractiveObj.h"

namespace app::ui::clothesstore {

class Cloth : public base::InteractiveObj {
public:
    static constexpr double FOLDED_SCALE = 1.5;

    Cloth();
    std::string className() const override { return "ui.clothesstore.Cloth"; }

    // The costume's own jump: its timeline and both looks go to outfit `frame` and stop.
    bool gotoAndStop(int frame);
    // The outfit id: the frame the expanded look shows.
    int clothId() const;

    void doAction(const vo::ActionVo& action) override;
    platform::Rect getValidRect(const platform::DisplayObject& space) const override;
    void reborn() override {}

    bool showsExpanded() const;
    // Shows the expanded look (true) or the folded one.
    void showExpanded(bool expanded);
    const std::shared_ptr<platform::MovieClip>& expandedLook() const { return expanded_; }
    const std::shared_ptr<platform::MovieClip>& foldedLook() const { return folded_; }

protected:
    void onConstructed() override;

private:
    std::shared_ptr<platform::MovieClip> expanded_;
    std::shared_ptr<platform::MovieClip> folded_;
};

}  // namespace app::ui::clothesstore
