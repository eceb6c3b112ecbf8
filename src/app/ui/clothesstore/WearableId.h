#pragma once
// How a hat or a pair of glasses knows its id when its class does not preset one: the last
// character of its registered class key read as a digit ("ui.clothesstore.SomeHat3" gives 3),
// 0 when that character is not a digit.
#include <string_view>

namespace platform {
class DisplayObject;
}

namespace app::ui::clothesstore {

int idFromClassKey(std::string_view key);
int idFromClassOf(const platform::DisplayObject& obj);

}  // namespace app::ui::clothesstore
