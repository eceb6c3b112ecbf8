#pragma once
// A two-floor test scene with an escalator on each floor, for tests and screenshots only.
// Each floor (a BaseFloor 1920 x 1080 with its ground line at y 900) holds in its content
// layer the library escalator engine.Escalator, named "escalator", at (300, 900), with the
// paths and geometry values below (escalator space: origin at the up stairs' foot):
//
//   up stairs (dir +1) at (0, 0):    rides (0,0) > (60,0) > (420,-360) > (480,-360);
//                                    arrivals from above ride that back to (0,0)
//   down stairs (dir -1) at (600, 360), its top landing on the ground at (1020..1140, 0):
//                                    rides from (1080,0) down to its foot (600,360);
//                                    arrivals from below ride up to (1080,0)
//   a character steps on left of x 100 (up, while above y 60), or left of x 1200 below y 60
//   (down); objects are taken over the stairs and laid on the escalator's ground (y 0).
//
// The library also holds mall.DownOnly (only the down stairs) and mall.NoStairs (none).
// The mall is the receiver of "Escalator": the announced character is handed to the floor of
// its target through that floor's handleEscalator, when that floor exists. The two floors
// are shown side by side at half size (floor 0 left, floor 1 right), each clipped to itself.
#include <array>
#include <memory>
#include <vector>

#include "app/core/BroadcastVo.h"
#include "app/ui/base/BaseEscalator.h"
#include "app/ui/base/BaseFloor.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/RiderVo.h"
#include "platform/display/Sprite.h"

namespace testsupport {

class EscalatorMall : public platform::Sprite {
public:
    static constexpr double GROUND_Y = 900;
    static constexpr double ESCALATOR_X = 300;

    // Loads the mall's floors into the clip library once (the startup libraries first).
    static void prepare();
    // The paths and geometry values above, given to an escalator.
    static void configure(app::ui::base::BaseEscalator& escalator);

    static std::shared_ptr<EscalatorMall> make();
    ~EscalatorMall() override;
    std::string className() const override { return "testsupport.EscalatorMall"; }

    const std::shared_ptr<app::ui::base::BaseFloor>& floor(int i) const { return floors_.at(i); }
    std::shared_ptr<app::ui::base::BaseEscalator> escalator(int i) const;
    // Drops the object as the game scene would on floor `index` (the current floor), its
    // origin at `at` of the floor's space: it is offered to the floor's handlers.
    void drop(const std::shared_ptr<app::ui::base::InteractiveObj>& obj, int index, platform::Point at);
    // Every rider announced so far.
    const std::vector<app::ui::base::RiderVo>& announced() const { return announced_; }

    void onEscalator(app::core::BroadcastVo& vo);

private:
    void build();
    std::array<std::shared_ptr<app::ui::base::BaseFloor>, 2> floors_;
    std::vector<app::ui::base::RiderVo> announced_;
};

}  // namespace testsupport
