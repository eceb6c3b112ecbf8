#pragma once
// The souvenir shop built on a headless stage at the origin, unscaled (a scene unit is a
// window pixel), with the venue kit's drops, characters, presses and drags.
#include "app/venues/StoreKit.h"

namespace shop {

using platform::Point;
using platform::Rect;

class ShopTest : public venues::StoreTest {
protected:
    void SetUp() override { openStore("JiNianPinStore", 1920, 1080, touches()); }
    // Whether fingers send touches (each finger its own id) rather than speaking as the mouse.
    virtual bool touches() const { return false; }
};

}  // namespace shop
