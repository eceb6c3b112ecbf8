#pragma once
// An ice-cream cone: its part `view` is the scoop (frames 1 and 2 the flavours, 3 none; a new
// cone is empty). `addCream` puts a scoop of a flavour on an empty cone with a 0.4 s pop; a
// cone keeps the scoop it has. A cone is used up once eaten or sent back: `reborn` removes it.
#include <memory>
#include <string>

#include "app/ui/base/InteractiveObj.h"

namespace app::ui::shiwai {

class IceCream : public base::InteractiveObj {
public:
    static constexpr int EMPTY = 3;
    static constexpr double SCOOP_Y = -33;
    static constexpr double POP_FROM_Y = -54;
    static constexpr double POP_MS = 400;

    IceCream();
    std::string className() const override { return "ui.shiwai.IceCream"; }

    void addCream(int flavour);
    // The scoop's frame: 1 or 2 a flavour, 3 none.
    int flavour() const;
    bool isEmpty() const { return flavour() == EMPTY; }
    void reborn() override;
    // A copy carries the scoop as it is now.
    std::shared_ptr<base::InteractiveObj> clone() override;
    const std::shared_ptr<platform::MovieClip>& view() const { return view_; }

protected:
    void onConstructed() override;

private:
    std::shared_ptr<platform::MovieClip> view_;
};

}  // namespace app::ui::shiwai
