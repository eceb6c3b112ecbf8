/*
 * Holds the one shared move listener, built on first use, and searches the edible list.
 */
#include "app/vo/Constant.h"

#include <algorithm>

#include "app/core/Listener.h"

namespace app::vo {

core::Listener& Constant::moveListener() {
    static core::Listener l;
    return l;
}

bool Constant::isEatable(int type) {
    return std::find(EATABLE_TYPES.begin(), EATABLE_TYPES.end(), type) != EATABLE_TYPES.end();
}

}  // namespace app::vo
