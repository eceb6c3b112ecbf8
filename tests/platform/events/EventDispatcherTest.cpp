/*
 * Sends events through small chains of dispatchers and compares the order in which listeners ran
 * with the expected one. Listeners write into a shared log or list, which is then compared whole,
 * so an extra, missing or misplaced call fails the check. The cases cover the way through the
 * tree, stopping on it, what makes two registrations the same, and listeners that change or die.
 */
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Event;
using platform::EventDispatcher;
using platform::EventPhase;

// A chain of dispatchers standing in for a tree path: grand > parent > child.
class Node : public EventDispatcher {
public:
    explicit Node(std::string n, Node* up = nullptr) : name(std::move(n)), parent(up) {}
    std::string name;
    Node* parent;

protected:
    // Dispatch climbs through this to find the ancestors; a null parent ends the path.
    EventDispatcher* propagationParent() const override { return parent; }
};

// A listener that writes down where and in which phase it was called. It only borrows the log,
// which has to be set before the first event and outlive the recorder's use.
class Recorder : public platform::Trackable {
public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void onEvent(Event& e) {
        // The cast is unchecked, so onEvent may be registered on Node objects only.
        auto* n = static_cast<Node*>(e.currentTarget());
        log->push_back(tag + "@" + n->name + ":" + std::to_string(static_cast<int>(e.eventPhase())));
    }
    void onOther(Event& e) { log->push_back(tag + " other " + e.type()); }
};

// The members point at one another, so a Chain has to stay where it was built: a copy's nodes and
// recorder would still point into the first one.
struct Chain {
    Node grand{"grand"};
    Node parent{"parent", &grand};
    Node child{"child", &parent};
    std::vector<std::string> log;
    Recorder rec;
    Chain() { rec.log = &log; }
};

TEST(EventDispatch, CaptureTargetBubbleOrder) {
    Chain c;
    c.rec.tag = "r";
    // Every node gets a capture entry and a plain one. The child still logs once, because at the
    // target only its plain entry is called.
    for (Node* n : {&c.grand, &c.parent, &c.child}) {
        n->addEventListener("go", &c.rec, &Recorder::onEvent, {.useCapture = true});
        n->addEventListener("go", &c.rec, &Recorder::onEvent);
    }
    c.child.dispatchEvent(Event("go", true));
    // The number is the phase: 1 on the way down, 2 at the target, 3 on the way back up.
    const std::vector<std::string> want = {"r@grand:1", "r@parent:1", "r@child:2", "r@parent:3",
                                           "r@grand:3"};
    EXPECT_EQ(c.log, want);

    c.log.clear();
    c.child.dispatchEvent(Event("go", false));  // no bubbling: capture and target only
    EXPECT_EQ(c.log, (std::vector<std::string>{"r@grand:1", "r@parent:1", "r@child:2"}));
}

TEST(EventDispatch, StopPropagationFinishesTheCurrentObject) {
    Chain c;
    Recorder stopper;
    stopper.log = &c.log;
    c.rec.tag = "r";
    struct Stop : platform::Trackable {
        std::vector<std::string>* log;
        bool immediate = false;
        void on(Event& e) {
            log->push_back("stop");
            if (immediate) e.stopImmediatePropagation(); else e.stopPropagation();
        }
    } stop;
    stop.log = &c.log;
    // The stopper is registered before the recorder on the same node, so the recorder shows
    // whether the rest of that node's listeners still run. They do after a plain stop, and only
    // the grandparent misses the event; an immediate stop silences them too.
    c.parent.addEventListener("go", &stop, &Stop::on);
    c.parent.addEventListener("go", &c.rec, &Recorder::onEvent);
    c.grand.addEventListener("go", &c.rec, &Recorder::onEvent);

    c.child.dispatchEvent(Event("go", true));
    EXPECT_EQ(c.log, (std::vector<std::string>{"stop", "r@parent:3"}));

    c.log.clear();
    stop.immediate = true;
    c.child.dispatchEvent(Event("go", true));
    EXPECT_EQ(c.log, (std::vector<std::string>{"stop"}));
}

TEST(EventDispatch, SameListenerTwiceStaysOnceAndRemovalFindsIt) {
    Chain c;
    c.rec.tag = "r";
    c.child.addEventListener("go", &c.rec, &Recorder::onEvent);
    c.child.addEventListener("go", &c.rec, &Recorder::onEvent);
    c.child.addEventListener("go", &c.rec, &Recorder::onOther);  // another member: its own entry
    c.child.dispatchEvent(Event("go"));
    // One call of onEvent and one of onOther; a repeated entry would have made it three.
    EXPECT_EQ(c.log.size(), 2u);

    c.child.removeEventListener("go", &c.rec, &Recorder::onEvent);
    c.log.clear();
    c.child.dispatchEvent(Event("go"));
    EXPECT_EQ(c.log, (std::vector<std::string>{"r other go"}));
    // The capture flag is part of the identity.
    c.child.removeEventListener("go", &c.rec, &Recorder::onOther, true);
    // The entry was added without capture, so the removal above, which asks for capture, does not
    // match it.
    EXPECT_TRUE(c.child.hasEventListener("go"));
}

// The two entries of priority 5 run first, in the order they were added, then the two with the
// default, giving 2, 4, 1, 3. All four share an owner and differ by key, which keeps them separate
// entries.
TEST(EventDispatch, PrioritiesThenRegistrationOrder) {
    Node n("n");
    std::vector<int> order;
    int owner = 0;
    n.addEventListener("go", &owner, "a", [&](Event&) { order.push_back(1); });
    n.addEventListener("go", &owner, "b", [&](Event&) { order.push_back(2); }, {.priority = 5});
    n.addEventListener("go", &owner, "c", [&](Event&) { order.push_back(3); });
    n.addEventListener("go", &owner, "d", [&](Event&) { order.push_back(4); }, {.priority = 5});
    n.dispatchEvent(Event("go"));
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
}

TEST(EventDispatch, ListenersChangedDuringDispatch) {
    Node n("n");
    std::vector<std::string> log;
    int owner = 0;
    // a removes c and adds e; c must not run after its removal, e runs from the next dispatch.
    n.addEventListener("go", &owner, "a", [&](Event&) {
        log.push_back("a");
        n.removeEventListener("go", &owner, "c");
        n.addEventListener("go", &owner, "e", [&](Event&) { log.push_back("e"); });
    });
    n.addEventListener("go", &owner, "b", [&](Event&) {
        log.push_back("b");
        n.removeEventListener("go", &owner, "b");  // removing itself mid-call is safe
    });
    n.addEventListener("go", &owner, "c", [&](Event&) { log.push_back("c"); });
    n.dispatchEvent(Event("go"));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    // By now b and c are gone. The first listener adds e again under the same owner and key, and e
    // still logs only once.
    n.dispatchEvent(Event("go"));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "e"}));
}

TEST(EventDispatch, DeadOwnerIsSkippedAndDropped) {
    Node n("n");
    std::vector<std::string> log;
    auto rec = std::make_unique<Recorder>();
    rec->log = &log;
    rec->tag = "gone";
    n.addEventListener("go", rec.get(), &Recorder::onEvent);
    // Destroys the recorder without removing its listener. The dispatcher has to notice this by
    // itself, and already reports no listener before the next dispatch.
    rec.reset();
    EXPECT_FALSE(n.hasEventListener("go"));
    n.dispatchEvent(Event("go"));
    EXPECT_TRUE(log.empty());
}

TEST(EventDispatch, DataEventReachesTypedListener) {
    Node n("n");
    struct L : platform::Trackable {
        int got = 0;
        void on(platform::DataEvent<int>& e) { got = e.data; }
    } l;
    n.addEventListener("num", &l, &L::on);
    n.dispatchEvent(platform::DataEvent<int>("num", 42));
    EXPECT_EQ(l.got, 42);
    // It has the same type name but is no DataEvent<int>, so the listener is passed over and the
    // 42 stays.
    n.dispatchEvent(Event("num"));  // a plain event does not reach a typed listener
    EXPECT_EQ(l.got, 42);
}

}  // namespace
