/*
 * Checks what happens to a running tween when another request touches the same target. A new tween
 * takes over just the properties it names; the old one goes on with what is left and completes, or
 * ends without completion once nothing is left. Kills by target or by property follow the same
 * pattern. The fixture's two counters tell which of the tweens reached its end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace {

using tweentest::Box;
using tweentest::TweenFixture;
namespace ease = platform::ease;

// The members are public because the case lambdas reach them through an Overwrite&, and a test
// class derived from it could not use protected members that way.
class Overwrite : public TweenFixture {
public:
    Box box;
    Box other;
    int firstDone = 0;
    int secondDone = 0;

    // The tween that the cases act on: x and y from 0 to 100 in 100 ms, linear.
    platform::Tween startFirst(double delayMs = 0) {
        // Two properties are tweened so that a case can take one away and watch the other finish.
        return tw.to(box, 100, {{"x", 100}, {"y", 100}},
                     {.delayMs = delayMs, .ease = ease::linear(),
                      .onComplete = [this] { ++firstDone; }});
    }
    platform::TweenOptions second() {
        return {.ease = ease::linear(), .onComplete = [this] { ++secondDone; }};
    }
};

TEST_F(Overwrite, CasesAtHalfWay) {
    struct Case {
        std::string name;
        std::function<void(Overwrite&)> act;  // run at 50 ms
        int firstDone;
        double x;
        double y;
    };
    // When act runs, x and y are both at 50. The from-tween shows it best: it starts at 0 and runs
    // back to the value found, so both end at 50. The set writes x = 7 and takes x from the first
    // tween, which still brings y to 100 and completes.
    const std::vector<Case> cases = {
        {"same properties replaced: no completion",
         [](Overwrite& f) { f.tw.to(f.box, 100, {{"x", 0}, {"y", 0}}, f.second()); }, 0, 0, 0},
        {"one property replaced: the other goes on and completes",
         [](Overwrite& f) { f.tw.to(f.box, 100, {{"x", 0}}, f.second()); }, 1, 0, 100},
        {"replaced by a from-tween",
         [](Overwrite& f) { f.tw.from(f.box, 100, {{"x", 0}, {"y", 0}}, f.second()); }, 0, 50,
         50},
        {"replaced by a set",
         [](Overwrite& f) { f.tw.set(f.box, {{"x", 7}}); }, 1, 7, 100},
        {"replaced by a delayed tween that has not started",
         [](Overwrite& f) {
             // The replacement takes the properties when it is created, not when its delay is
             // over. Both values rest at 50 for 1000 ms and then go to 0.
             f.tw.to(f.box, 100, {{"x", 0}, {"y", 0}},
                     {.delayMs = 1000, .ease = ease::linear(),
                      .onComplete = [&f] { ++f.secondDone; }});
         },
         0, 0, 0},
        {"kill in place: values stay, no completion",
         [](Overwrite& f) { f.tw.killTweensOf(f.box); }, 0, 50, 50},
        {"kill of one property: the other goes on and completes",
         [](Overwrite& f) { f.tw.killTweensOf(f.box, {"x"}); }, 1, 50, 100},
        {"kill of all its properties by name: no completion",
         [](Overwrite& f) { f.tw.killTweensOf(f.box, {"x", "y", "alpha"}); }, 0, 50, 50},
        {"kill of a property it does not tween changes nothing",
         [](Overwrite& f) { f.tw.killTweensOf(f.box, {"alpha"}); }, 1, 100, 100},
        {"another target's tween changes nothing",
         [](Overwrite& f) { f.tw.to(f.other, 100, {{"x", 0}, {"y", 0}}, f.second()); }, 1, 100,
         100},
        {"another property changes nothing",
         [](Overwrite& f) { f.tw.to(f.box, 100, {{"alpha", 0}}, f.second()); }, 1, 100, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tweens go first, so that nothing from the previous case can write into the renewed
        // boxes.
        tw.reset();
        box = Box{};
        other = Box{};
        firstDone = secondDone = 0;
        startFirst();
        runTo(now() + 50);
        c.act(*this);
        // Long enough for the slowest case, which needs a delay of 1000 ms and a run of 100 ms.
        runTo(now() + 2000);
        EXPECT_EQ(firstDone, c.firstDone);
        EXPECT_DOUBLE_EQ(box.x, c.x);
        EXPECT_DOUBLE_EQ(box.y, c.y);
        // Cases that kill or set create no second tween, so 0 is valid here; more than 1 would
        // mean a repeated completion.
        EXPECT_LE(secondDone, 1);
    }
}

TEST_F(Overwrite, ADelayedTweenIsReplacedBeforeItStarts) {
    platform::Tween first = startFirst(500);
    runTo(100);
    EXPECT_TRUE(tw.isTweening(box));  // a delayed tween counts
    tw.to(box, 100, {{"x", 30}, {"y", 30}}, second());
    EXPECT_FALSE(first.isActive());
    runTo(1000);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(box.x, 30);  // the replaced tween never wrote anything
}

TEST_F(Overwrite, ATweenCreatedThisTurnCountsAsRunning) {
    // As a dragged object does at release: a scale tween, then at once "stop every running
    // scale tween" and set the scale directly.
    tw.to(box, 200, {{"scaleX", 1}, {"scaleY", 1}}, {.onComplete = [this] { ++firstDone; }});
    // No frame has run since the tween was made, yet it must count already, or the kill that
    // follows would miss it.
    EXPECT_TRUE(tw.isTweening(box));
    tw.killTweensOf(box, {"scaleX", "scaleY"});
    EXPECT_FALSE(tw.isTweening(box));
    // Written after the kill: a tween still alive would overwrite 0.5 in the next frame.
    box.scaleX = box.scaleY = 0.5;
    runTo(500);
    EXPECT_EQ(box.scaleX, 0.5);
    EXPECT_EQ(firstDone, 0);
}

TEST_F(Overwrite, TheNewestOfManyTweensWins) {
    // A fade that the next request replaces, again and again (quick taps on a button).
    for (int i = 0; i < 5; ++i) {
        box.alpha = 0;
        tw.to(box, 500, {{"alpha", 1}}, {.ease = ease::linear(),
                                         .onComplete = [this] { ++firstDone; }});
        // A tween gets 100 of its 500 ms before the next one replaces it, so none completes inside
        // the loop. The fifth needs 400 ms more and gives the single completion checked below.
        runTo(now() + 100);
    }
    EXPECT_EQ(tw.tweenCount(), 1u);
    runTo(now() + 1000);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(box.alpha, 1);
}

}  // namespace
