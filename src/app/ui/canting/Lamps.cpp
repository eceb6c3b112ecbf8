// The restaurant's lamp: lit on frame 2.
#include "app/ui/stores/VenueLamp.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::canting {

namespace {
using stores::VenueLamp;
constexpr VenueLamp::Spec kLamp1{2};
}  // namespace

PLATFORM_REGISTER_CLASS("ui.canting.Lamp1", stores::VenueLampOf<kLamp1>);

}  // namespace app::ui::canting
