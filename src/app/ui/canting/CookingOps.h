#pragma once
// The operations restaurant objects call on whatever stands in their holders: a burner heats
// its pan or pot, a pan or the oven cooks the pieces in it, the toaster browns its bread and
// a running sink fills the vessel under its tap. A caller acts only on an object that has the
// operation (a dynamic_cast to the interface).
#include "app/core/TickVo.h"

namespace app::ui::canting {

class IHeatable {
public:
    virtual ~IHeatable() = default;
    virtual void doHeat(const core::TickVo& tick) = 0;
};

class ICookable {
public:
    virtual ~ICookable() = default;
    // Raises the doneness by `amount` (capped at 1).
    virtual void doCooking(double amount) = 0;
};

class IToastable {
public:
    virtual ~IToastable() = default;
    // The doneness becomes at least `level` (capped at 1).
    virtual void setProgress(double level) = 0;
};

class IWaterFillable {
public:
    virtual ~IWaterFillable() = default;
    virtual void fillWater() = 0;
};

}  // namespace app::ui::canting
