#pragma once
// The souvenir shop's balloons, never carried: a press pops a balloon (a burst of its colour
// where the finger went down), and a second later it is back, falling into place from 100
// above. Balloon is red (colour 1), Balloon2 blue (5), Balloon3 green (4), Balloon4 orange (2);
// their colour clip reads `colorId`.
#include <string>

#include "app/ui/base/InteractiveObj.h"

namespace app::ui::jinianpindian {

class Balloon : public base::InteractiveObj {
public:
    static constexpr double RETURN_MS = 1000;
    static constexpr double RETURN_DROP = 100;
    static constexpr const char* BALLOON_BOMBED = "BalloonBombed";

    std::string className() const override { return "ui.jinianpindian.Balloon"; }
    bool getProperty(std::string_view name, double& out) const override;
    // Shown again 100 above its place, falling back onto it.
    void recreate();

    int colorId = 1;

protected:
    void onDown(platform::Event& e) override;
};

template <int Colour, const char* Name>
class BalloonOf : public Balloon {
public:
    BalloonOf() { colorId = Colour; }
    std::string className() const override { return Name; }
};

inline constexpr char kBalloon2[] = "ui.jinianpindian.Balloon2";
inline constexpr char kBalloon3[] = "ui.jinianpindian.Balloon3";
inline constexpr char kBalloon4[] = "ui.jinianpindian.Balloon4";
using Balloon2 = BalloonOf<5, kBalloon2>;
using Balloon3 = BalloonOf<4, kBalloon3>;
using Balloon4 = BalloonOf<2, kBalloon4>;

}  // namespace app::ui::jinianpindian
