#pragma once
// The photo corner's furniture: the bench `LongChair` (its seat is `hitView`) and the
// plant `Plant`, a picture that lets presses through to what lies beneath it.
#include <string>

#include "app/ui/base/BaseLongChair.h"
#include "platform/library/MovieClip.h"

namespace app::ui::shiwai {

class LongChair : public base::BaseLongChair {
public:
    std::string className() const override { return "ui.shiwai.LongChair"; }
};

class Plant : public platform::MovieClip {
public:
    std::string className() const override { return "ui.shiwai.Plant"; }

protected:
    void onConstructed() override {
        setMouseEnabled(false);
        setMouseChildren(false);
    }
};

}  // namespace app::ui::shiwai
