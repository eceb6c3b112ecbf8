// The souvenir shop's lamp: lit on frame 2.
#include "app/ui/stores/VenueLamp.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::jinianpindian {

namespace {
using stores::VenueLamp;
constexpr VenueLamp::Spec kLamp1{2};
}  // namespace

PLATFORM_REGISTER_CLASS("ui.jinianpindian.Lamp1", stores::VenueLampOf<kLamp1>);

}  // namespace app::ui::jinianpindian
