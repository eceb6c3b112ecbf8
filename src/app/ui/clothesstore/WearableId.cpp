/*
 * Turns the last character of a class key into an id from 0 to 9; a key ending in 12 gives 2.
 */
#include "app/ui/clothesstore/WearableId.h"

#include "platform/library/ClassRegistry.h"

namespace app::ui::clothesstore {

int idFromClassKey(std::string_view key) {
    if (key.empty()) return 0;
    const char last = key.back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

int idFromClassOf(const platform::DisplayObject& obj) { return idFromClassKey(platform::classes::keyOf(obj)); }

}  // namespace app::ui::clothesstore
