#pragma once
// One "Ticker" broadcast: milliseconds since the previous frame and the same as a share of
// a 24-per-second frame.
#include <cstdint>

#include "app/core/BroadcastVo.h"

namespace app::core {

struct TickVo : BroadcastVo {
    uint32_t dt = 0;
    double factor = 0;
};

}  // namespace app::core
