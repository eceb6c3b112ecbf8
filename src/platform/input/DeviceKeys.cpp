/*
 * Turns a device key press or release into one bubbling KeyboardEvent dispatched on the stage.
 */
#include "platform/input/DeviceKeys.h"

#include "platform/events/PointerEvent.h"

namespace platform::input {

void sendDeviceKey(Stage& stage, int keyCode, bool down) {
    KeyboardEvent e(down ? events::KEY_DOWN : events::KEY_UP, keyCode);
    stage.dispatchEvent(e);
}

}  // namespace platform::input
