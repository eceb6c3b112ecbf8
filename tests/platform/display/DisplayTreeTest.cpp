/*
 * Builds small trees of sprites and checks how they hold together: child order, parent links,
 * coordinates, bounds and events. Parents share ownership of their children through smart
 * pointers, while the link back to the parent must be cleared when either side goes. Several tests
 * drop their own pointers on purpose, to see who still keeps a node alive. Listeners are
 * registered under a type, an owner address and a key, and the same three take them off again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace {

using namespace platform;

SpritePtr box(const std::string& name, double w, double h, double x = 0, double y = 0) {
    auto s = make<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0xE84A5F);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

TEST(DisplayTree, ChildIndexOperations) {
    auto root = make<Sprite>();
    auto a = box("a", 10, 10), b = box("b", 10, 10), c = box("c", 10, 10);
    root->addChild(a);
    root->addChild(b);
    root->addChildAt(c, 0);
    // Spells out the children from index 0, the bottom, to the top.
    auto names = [&] {
        std::string s;
        for (auto& ch : root->children()) s += ch->name();
        return s;
    };
    EXPECT_EQ(names(), "cab");
    root->addChild(c);  // already a child: moves to the top
    EXPECT_EQ(names(), "abc");
    root->swapChildren(a.get(), c.get());
    EXPECT_EQ(names(), "cba");
    // From "cba", a is taken out and put back at index 0; the others keep their order, giving
    // "acb".
    root->setChildIndex(a.get(), 0);
    EXPECT_EQ(names(), "acb");
    EXPECT_EQ(root->getChildByName("b"), b);
    EXPECT_EQ(root->getChildByName("zz"), nullptr);
    // The removed child is returned, which is c at index 1 of "acb".
    EXPECT_EQ(root->removeChildAt(1), c);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(names(), "ab");
    EXPECT_EQ(root->removeChild(c), nullptr);  // not a child any more
    EXPECT_EQ(root->getChildAt(5), nullptr);

    // Adding to another parent takes it from the first.
    auto other = make<Sprite>();
    other->addChild(a);
    EXPECT_EQ(names(), "b");
    EXPECT_EQ(a->parent(), other.get());
    EXPECT_TRUE(other->contains(a.get()));
    EXPECT_FALSE(root->contains(a.get()));
}

TEST(DisplayTree, AChildThatOutlivesItsParentHasNoParent) {
    auto child = box("c", 10, 10);
    auto grandchild = box("g", 5, 5);
    child->addChild(grandchild);
    {
        // This block holds the only pointer to the parent, so the parent is destroyed at the
        // closing brace while child lives on.
        auto parent = make<Sprite>();
        parent->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->removeChild(grandchild), grandchild);  // its events reach no dead parent
}

TEST(DisplayTree, CycleIsRefusedAndTreeUnchanged) {
    std::vector<std::string> errors;
    // The sink writes to the local errors vector, so it must be taken off before the test returns.
    log::setSink([&](log::Level l, std::string_view line) {
        if (l == log::Level::Error) errors.emplace_back(line);
    });
    auto top = box("top", 10, 10), mid = box("mid", 10, 10), low = box("low", 10, 10);
    top->addChild(mid);
    mid->addChild(low);
    // Three ways to close a loop: adding an ancestor two levels up, a node to itself, and a direct
    // parent by index. Each returns null and logs one error, and the links checked below must be
    // as they were before.
    EXPECT_EQ(low->addChild(top), nullptr);
    EXPECT_EQ(mid->addChild(mid), nullptr);
    EXPECT_EQ(low->addChildAt(mid, 0), nullptr);
    log::setSink(nullptr);
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(mid->parent(), top.get());
    EXPECT_EQ(low->parent(), mid.get());
    EXPECT_EQ(low->numChildren(), 0);
}

TEST(DisplayTree, CoordinatesThroughRotatedAndScaledParents) {
    auto outer = make<Sprite>();
    outer->setPosition(100, 50);
    outer->setRotation(90);
    auto inner = make<Sprite>();
    outer->addChild(inner);
    inner->setPosition(10, 0);
    inner->setScaleX(2);
    inner->setScaleY(-1);  // mirrored vertically
    // inner (5, 3): scale -> (10, -3), +(10,0) -> (20, -3), rotate 90 -> (3, 20), +(100,50).
    const Point g = inner->localToGlobal({5, 3});
    EXPECT_NEAR(g.x, 103, 1e-9);
    EXPECT_NEAR(g.y, 70, 1e-9);
    // The way back undoes the steps in reverse, so it also covers the negative scale.
    const Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 3, 1e-9);
    // Rotation is kept in (-180, 180].
    outer->setRotation(270);
    // 270 - 360 = -90. The lower end is excluded, so -180 below is stored as 180.
    EXPECT_DOUBLE_EQ(outer->rotation(), -90);
    outer->setRotation(-180);
    EXPECT_DOUBLE_EQ(outer->rotation(), 180);
}

TEST(DisplayTree, BoundsCountHiddenChildrenAndEmptyIsZeroAtOrigin) {
    auto root = make<Sprite>();
    auto holder = make<Sprite>();
    holder->setPosition(30, 40);
    root->addChild(holder);
    // With nothing drawn, the holder still has a place: its own origin seen from root, with zero
    // size.
    EXPECT_EQ(holder->getBounds(root.get()), (Rect{30, 40, 0, 0}));

    auto a = box("a", 10, 10, 0, 0);
    auto hidden = box("h", 10, 10, 90, 20);
    hidden->setVisible(false);
    holder->addChild(a);
    holder->addChild(hidden);
    // Box a covers 0..10 both ways, the hidden one 90..100 across and 20..30 down, so together
    // they span 100 by 30, shifted by the holder's (30, 40).
    EXPECT_EQ(holder->getBounds(root.get()), (Rect{30, 40, 100, 30}));
    EXPECT_EQ(holder->getBounds(holder.get()), (Rect{0, 0, 100, 30}));
    EXPECT_DOUBLE_EQ(holder->width(), 100);

    // Setting the width changes the scale, not the content: 50 / 100 = 0.5.
    holder->setWidth(50);
    EXPECT_DOUBLE_EQ(holder->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(holder->width(), 50);

    // A scroll rect shows (and measures) only its window.
    holder->setScrollRect(Rect{5, 0, 20, 10});
    EXPECT_EQ(holder->getBounds(holder.get()), (Rect{5, 0, 20, 10}));
    EXPECT_DOUBLE_EQ(holder->width(), 10);  // 20 at scale 0.5
}

TEST(DisplayTree, StageEventsReachEveryDescendant) {
    auto stage = make<Stage>();
    auto branch = make<Sprite>();
    auto leaf = make<Sprite>();
    branch->addChild(leaf);
    std::vector<std::string> log;
    // Only the address of owner is used, to identify who registered the listener.
    int owner = 0;
    for (auto* n : {static_cast<DisplayObject*>(branch.get()), static_cast<DisplayObject*>(leaf.get())}) {
        // Captured by value below, because this string ends with each turn of the loop.
        const std::string who = n == branch.get() ? "branch" : "leaf";
        for (const char* t : {events::ADDED, events::ADDED_TO_STAGE, events::REMOVED,
                              events::REMOVED_FROM_STAGE}) {
            n->addEventListener(t, &owner, who + t, [&log, who](Event& e) {
                // Events that merely pass through a node on their way to or from another are left
                // out, so each line in the log stands for the node the event was aimed at.
                if (e.eventPhase() == EventPhase::AtTarget) log.push_back(who + " " + e.type());
            });
        }
    }
    stage->addChild(branch);
    // The parent hears before its child, and "added" before "addedToStage". The leaf gets no
    // "added", since its own parent did not change here.
    EXPECT_EQ(log, (std::vector<std::string>{"branch added", "branch addedToStage",
                                             "leaf addedToStage"}));
    EXPECT_EQ(leaf->stage(), stage.get());
    log.clear();
    stage->removeChild(branch);
    EXPECT_EQ(log, (std::vector<std::string>{"branch removed", "branch removedFromStage",
                                             "leaf removedFromStage"}));
    EXPECT_EQ(leaf->stage(), nullptr);
}

TEST(DisplayTree, FrameEventsReachObjectsOnAndOffStage) {
    auto stage = make<Stage>();
    auto on = make<Sprite>(), off = make<Sprite>();
    stage->addChild(on);
    int onCount = 0, offCount = 0;
    int owner = 0;
    on->addEventListener(events::ENTER_FRAME, &owner, "f", [&](Event&) { ++onCount; });
    off->addEventListener(events::ENTER_FRAME, &owner, "f", [&](Event&) { ++offCount; });
    // The broadcast is static and not tied to a stage, so the sprite without a parent hears it as
    // well.
    DisplayObject::broadcastFrameEvent(events::ENTER_FRAME);
    DisplayObject::broadcastFrameEvent(events::ENTER_FRAME);
    EXPECT_EQ(onCount, 2);
    EXPECT_EQ(offCount, 2);
    off->removeEventListener(events::ENTER_FRAME, &owner, "f");
    off.reset();
    on.reset();  // still held by the stage
    DisplayObject::broadcastFrameEvent(events::ENTER_FRAME);
    EXPECT_EQ(onCount, 3);
    // Drops the last pointer to the sprite, so its listener must go with it and the count stays at
    // 3.
    stage->removeChildren();
    DisplayObject::broadcastFrameEvent(events::ENTER_FRAME);  // freed node: nothing dangles
    EXPECT_EQ(onCount, 3);
}

TEST(DisplayTree, RemovalDuringDispatchKeepsTargetAlive) {
    auto stage = make<Stage>();
    auto s = make<Sprite>();
    stage->addChild(s);
    bool ran = false;
    int owner = 0;
    std::weak_ptr<Sprite> weak = s;
    // This listener removes the node from the stage, its last owner once s is reset. The dispatch
    // itself has to hold the node until it is finished, or the second listener would run on a
    // freed object.
    s->addEventListener("poke", &owner, "x", [&](Event& e) {
        stage->removeChild(static_cast<DisplayObject*>(e.target()));
        ran = true;
    });
    s->addEventListener("poke", &owner, "y", [&](Event&) { EXPECT_FALSE(weak.expired()); });
    // A raw pointer, so that the test does not keep the node alive itself.
    auto* raw = s.get();
    s.reset();
    raw->dispatchEvent(Event("poke"));
    EXPECT_TRUE(ran);
    // Once the dispatch returns, nothing holds the node any longer, so keeping it alive must not
    // turn into a leak.
    EXPECT_TRUE(weak.expired());
}

}  // namespace
