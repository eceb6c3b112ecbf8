#pragma once
// A window of the scenery: stopped on frame 1 (its day picture) by day and on frame 2 (its
// night picture) by night, set when it is made and again at every change of the time of day.
#include <string>

#include "app/core/BroadcastVo.h"
#include "platform/library/MovieClip.h"

namespace app::ui::base {

class BaseWindow : public platform::MovieClip {
public:
    std::string className() const override { return "ui.base.BaseWindow"; }

protected:
    void onConstructed() override;
    virtual void onChange(core::BroadcastVo& vo);

private:
    void showTimeOfDay();
};

}  // namespace app::ui::base
