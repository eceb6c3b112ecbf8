// The hash of what the tree painter would paint inside a device rectangle: it changes with
// what is painted there (a move, a new look, visibility, alpha, order, a mask, a filter, a
// newcomer) and with nothing that is painted elsewhere.
#include "platform/display/PaintSignature.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/display/Sprite.h"

namespace {

using namespace platform;

SpritePtr rect(uint32_t colour, double x, double y, double size) {
    auto s = make<Sprite>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(0, 0, size, size);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

TEST(PaintSignature, ChangesWithWhatIsPaintedInsideTheRectangleOnly) {
    // The rectangle: x 100 to 200, y 100 to 200 of the root, seen at half size.
    const Matrix toDevice = Matrix::scaling(0.5, 0.5) * Matrix::translation(-100, -100);
    const Rect clip{0, 0, 50, 50};
    auto root = make<Sprite>();
    auto group = make<Sprite>();
    root->addChild(group);
    auto in = rect(0xFF0000, 120, 120, 20);
    auto other = rect(0x0000FF, 150, 150, 20);
    auto far = rect(0x00FF00, 600, 120, 20);
    group->addChild(in);
    group->addChild(other);
    root->addChild(far);
    const auto now = [&] { return paintSignature(*root, toDevice, clip); };
    EXPECT_EQ(now(), now());
    struct Step {
        const char* what;
        std::function<void()> change;
        bool changes;
    } steps[] = {
        {"something far away moves", [&] { far->setY(300); }, false},
        {"something far away is drawn again", [&] { far->graphics().drawRect(0, 0, 5, 5); }, false},
        {"something far away is hidden", [&] { far->setVisible(false); }, false},
        {"a shape inside moves", [&] { in->setX(125); }, true},
        {"its group moves", [&] { group->setY(5); }, true},
        {"it is drawn again", [&] { in->graphics().drawRect(0, 0, 5, 5); }, true},
        {"it fades", [&] { in->setAlpha(0.5); }, true},
        {"it is hidden", [&] { in->setVisible(false); }, true},
        {"it shows again", [&] { in->setVisible(true); }, true},
        {"the two swap places in the drawing order", [&] { group->swapChildren(in.get(), other.get()); }, true},
        {"one gets a blur", [&] { other->setFilters({BlurFilter{4, 4, 1}}); }, true},
        {"the far one comes in",
         [&] {
             far->setVisible(true);
             far->setPosition(110, 110);
         },
         true},
        {"it leaves again", [&] { far->setPosition(600, 120); }, true},
        {"a newcomer far away", [&] { root->addChild(rect(0xFFFFFF, 900, 900, 10)); }, false},
        {"a newcomer inside", [&] { group->addChild(rect(0xFFFFFF, 180, 180, 10)); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const uint64_t before = now();
        step.change();
        EXPECT_EQ(now() != before, step.changes);
    }
}

}  // namespace
