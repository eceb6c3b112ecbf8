#pragma once
// The grandfather clock: `view` (the face, with the hands `hUI` and `mUI`, pointing to three
// o'clock at rotation 0) shows the device's time read at the first tick and moved on by each
// tick's dt (time in the background is not counted). A tap sends the ghost `ani` out (when it
// is home, on its frame 1) and says the time aloud by the shared word rule, one speech at a
// time across all grandfather clocks; the speech's end and its cut by another sequence both
// free the next one.
#include <memory>
#include <optional>
#include <string>

#include "app/core/TickVo.h"
#include "app/ui/base/Click2Play.h"

namespace app::ui::guiwu {

class GuZhong : public base::Click2Play {
public:
    std::string className() const override { return "ui.guiwu.GuZhong"; }

    static bool isSpeaking();
    static void resetForTests();

    int hour() const { return hour_; }
    int minute() const { return minute_; }
    std::optional<double> time() const { return time_; }
    // Says the time of (hour, minute) unless a speech is under way.
    void speak();

protected:
    void onConstructed() override;
    void handleClick() override;

private:
    void onTick(core::TickVo& tick);
    std::shared_ptr<platform::MovieClip> ani_;
    std::optional<double> time_;
    int hour_ = 0;
    int minute_ = 0;
};

}  // namespace app::ui::guiwu
