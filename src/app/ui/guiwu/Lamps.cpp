// The haunted house's seven lamps: Lamp1, Lamp2 and Lamp7 are lit on frame 1 (lit at the
// start), the others on frame 2; four of them add a sound after their "Lamp" event, Lamp7
// its own before it.
#include "app/ui/stores/VenueLamp.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::guiwu {

namespace {
using stores::VenueLamp;
using When = VenueLamp::When;
constexpr VenueLamp::Spec kLamp1{1};
constexpr VenueLamp::Spec kLamp2{1};
constexpr VenueLamp::Spec kLamp3{2, "FX_NGD_2", When::After};
constexpr VenueLamp::Spec kLamp4{2, "FX_NGD_2", When::After};
constexpr VenueLamp::Spec kLamp5{2, "FX_NGD_1", When::After};
constexpr VenueLamp::Spec kLamp6{2, "FX_NGD_3", When::After};
constexpr VenueLamp::Spec kLamp7{1, "FX_SHU_GUAI", When::Before};
}  // namespace

PLATFORM_REGISTER_CLASS("ui.guiwu.Lamp1", stores::VenueLampOf<kLamp1>);
PLATFORM_REGISTER_CLASS("ui.guiwu.Lamp2", stores::VenueLampOf<kLamp2>);
PLATFORM_REGISTER_CLASS("ui.guiwu.Lamp3", stores::VenueLampOf<kLamp3>);
PLATFORM_REGISTER_CLASS("ui.guiwu.Lamp4", stores::VenueLampOf<kLamp4>);
PLATFORM_REGISTER_CLASS("ui.guiwu.Lamp5", stores::VenueLampOf<kLamp5>);
PLATFORM_REGISTER_CLASS("ui.guiwu.Lamp6", stores::VenueLampOf<kLamp6>);
PLATFORM_REGISTER_CLASS("ui.guiwu.Lamp7", stores::VenueLampOf<kLamp7>);

}  // namespace app::ui::guiwu
