#pragma once
// A signpost of the park with two boards, each naming one of the maker's other apps. A tap
// (the tap of Click2Play) above the signpost's origin means the upper board, on or below it
// the lower one: the analytics line is the signpost's name followed by the board's app
// label, and the store page "market://details?id=" + the app's id opens (only on Android,
// through the store wrapper). Which signpost it is comes from its instance name; the apps
// come from SignpostTable. A signpost without a row writes its name only and opens nothing;
// an id that is not an application id is never put into an address.
#include <string>

#include "app/ui/base/Click2Play.h"

namespace app::ui::shiwai {

class LuBiao : public base::Click2Play {
public:
    static constexpr const char* MARKET = "market://details?id=";

    std::string className() const override { return "ui.shiwai.LuBiao"; }
    // The analytics prefix of a signpost by instance name; nullptr for a name not in the table.
    static const char* analyticsName(const std::string& key);

protected:
    void onConstructed() override;
    void handleClick() override;
};

}  // namespace app::ui::shiwai
