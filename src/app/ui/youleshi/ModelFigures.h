#pragma once
// The pose figures: a character dropped with its feet on one (its position inside the
// figure's rectangle, the left and top edges in, the right and bottom out) goes into it,
// hidden, and the figure `p` shows that character's head (frame = skin; 14 is empty). One
// character at a time. A press on a posed figure (consumed) hands the character back: it
// appears under the finger and the scene takes it onto that finger.
#include <memory>
#include <string>

#include "app/ui/base/DropContainer.h"

namespace app::ui::youleshi {

class PoseFigure : public base::DropContainer {
public:
    static constexpr int EMPTY_FRAME = 14;

    void handleDrop(vo::TouchedPointItem& item) override;
    const std::shared_ptr<platform::DisplayObject>& person() const { return person_; }
    const std::shared_ptr<platform::MovieClip>& figure() const { return p_; }
    virtual const platform::Rect& acceptRect() const = 0;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void onDown(platform::Event& e);

    std::shared_ptr<platform::MovieClip> p_;
    std::shared_ptr<platform::DisplayObject> person_;
};

class ModelMan : public PoseFigure {
public:
    std::string className() const override { return "ui.youleshi.ModelMan"; }
    const platform::Rect& acceptRect() const override;
};

class ModelWoman : public PoseFigure {
public:
    std::string className() const override { return "ui.youleshi.ModelWoman"; }
    const platform::Rect& acceptRect() const override;
};

}  // namespace app::ui::youleshi
