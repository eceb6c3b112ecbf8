#pragma once
// The device keys (back, home, menu) as the display tree hears them: a KeyboardEvent on the
// stage (KEY_DOWN on press, KEY_UP on release) with KeyboardEvent::BACK / HOME / MENU.
#include "platform/display/Stage.h"

namespace platform::input {

void sendDeviceKey(Stage& stage, int keyCode, bool down = true);

}  // namespace platform::input
