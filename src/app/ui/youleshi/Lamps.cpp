// The game room's lamps: Lamp1 on the dance screen, Lamp2 on the slot machine, Lamp3 in the
// room; all lit on frame 2.
#include "app/ui/stores/VenueLamp.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::youleshi {

namespace {
using stores::VenueLamp;
constexpr VenueLamp::Spec kLamp1{2};
constexpr VenueLamp::Spec kLamp2{2};
constexpr VenueLamp::Spec kLamp3{2};
}  // namespace

PLATFORM_REGISTER_CLASS("ui.youleshi.Lamp1", stores::VenueLampOf<kLamp1>);
PLATFORM_REGISTER_CLASS("ui.youleshi.Lamp2", stores::VenueLampOf<kLamp2>);
PLATFORM_REGISTER_CLASS("ui.youleshi.Lamp3", stores::VenueLampOf<kLamp3>);

}  // namespace app::ui::youleshi
