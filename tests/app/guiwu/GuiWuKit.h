#pragma once
// The haunted house built on a headless stage at the origin, unscaled (a scene unit is a
// window pixel), with the venue kit's drops, characters, presses and drags.
#include "app/venues/StoreKit.h"

namespace guiwu {

using platform::Point;
using platform::Rect;

class GuiWuTest : public venues::StoreTest {
protected:
    void SetUp() override { openStore("GuiWuStore"); }
};

}  // namespace guiwu
