/*
 * Checks a drag event's defaults, its copy and its printed form. The first event is given only
 * type, handler and item, so its flags are the defaults; its clone comes back as the base type and
 * is cast to read the two pointers. The second sets both flags the other way round and carries
 * null for both.
 */
#include "app/events/DragEvent.h"

#include <gtest/gtest.h>

#include "app/engine/EngineKit.h"
#include "platform/library/Domain.h"

namespace {

using app::events::DragEvent;

TEST(DragEvent, BubblesByDefaultCopiesWhatItCarriesAndPrintsItself) {
    enginekit::prepare();
    auto handler = platform::library::create<enginekit::ZoneHandler>("test.ZoneHandler");
    auto item = std::make_shared<app::vo::TouchedPointItem>();
    DragEvent drop(DragEvent::DRAG_DROP, handler, item);
    EXPECT_EQ(drop.type(), "drag_drop");
    EXPECT_TRUE(drop.bubbles());
    EXPECT_FALSE(drop.cancelable());
    const auto copy = drop.clone();
    const auto* typed = dynamic_cast<const DragEvent*>(copy.get());
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->lastHandler.get(), handler.get());
    EXPECT_EQ(typed->touchedPointItem, item);
    EXPECT_EQ(drop.toString(), "[DragEvent type=\"drag_drop\" bubbles=true cancelable=false eventPhase=0]");
    const DragEvent start(DragEvent::DRAG_START, nullptr, nullptr, false, true);
    EXPECT_EQ(start.toString(), "[DragEvent type=\"drag_start\" bubbles=false cancelable=true eventPhase=0]");
    EXPECT_FALSE(start.lastHandler);
}

}  // namespace
