// The dance mat and screen: seating (the reach of 340, one dancer), the cue, scoring against
// the line y 155, the pads' lockout, the end of a game, and a cue cut short or replaced.
#include "app/ui/toystore/Dancer.h"
#include "app/ui/youleshi/TiaoWuTan.h"
#include "app/ui/youleshi/TiaoWuTanContainer.h"
#include "app/youleshi/GameRoomKit.h"
#include "platform/display/TextField.h"
#include "platform/events/PointerEvent.h"
#include "support/Must.h"

using testsupport::must;

namespace gameroom {
namespace {

using app::ui::youleshi::TiaoWuTan;
using app::ui::youleshi::TiaoWuTanContainer;

// Every test begins with the mat scrolled to x 960, the middle of the 1920-wide window. The mat
// and the screen are separate objects: a drop on the mat is what starts the cue that the screen
// then shows, so tests act on one and read the other.
class Dance : public GameRoomTest {
protected:
    void SetUp() override {
        GameRoomTest::SetUp();
        mat = obj<TiaoWuTanContainer>("tiaoWuTanContainer");
        screen = sceneChild<TiaoWuTan>("tiaoWuTan");
        // A fatal failure here skips the test body, and it comes before `mat` is dereferenced for
        // the scroll.
        ASSERT_TRUE(mat && screen);
        scrollTo(mat->x() - 960);
        hs->frames(1);
    }
    // Makes no check that the mat took the character; tests that depend on it compare the parent
    // or look for the dancer.
    std::shared_ptr<app::ui::base::SmallPerson> seat(double dx = 0) {
        auto p = person(3);
        dropIn(p, *mat, {dx, 0});
        return p;
    }
    // Searches by type because the dancer is not the mat's first child. Null means that nobody is
    // dancing.
    std::shared_ptr<app::ui::toystore::Dancer> dancer() const {
        for (const auto& c : mat->children()) {
            if (auto d = std::dynamic_pointer_cast<app::ui::toystore::Dancer>(c)) return d;
        }
        return nullptr;
    }
    void pressPad(int n) { pressOn(screen->pad(n)); }
    std::shared_ptr<TiaoWuTanContainer> mat;
    std::shared_ptr<TiaoWuTan> screen;
};

TEST_F(Dance, TheMatSeatsOneCharacterWithinThreeHundredFortyOfItsOrigin) {
    EXPECT_EQ(mat->numChildren(), 0) << "the editor's guide goes at build";
    // The picture follows the game's state: frame 3 before the first seating, 1 during the cue, 2
    // once a game has ended.
    EXPECT_EQ(screen->txts()->currentFrame(), 3) << "the waiting picture";
    // The refused drops come first, while the mat is empty, so distance alone can be the reason.
    // The reach is exclusive: 340 on either side is refused, 339 below is taken.
    for (double dx : {-340.0, 340.0, 400.0}) {
        auto p = person(2);
        dropIn(p, *mat, {dx, 0});
        EXPECT_NE(p->parent(), mat.get()) << dx;
    }
    auto p = seat(339);
    ASSERT_EQ(p->parent(), mat.get());
    // The seated character stays a child of the mat but is hidden, and the dancer that refers to
    // it is shown in its place.
    EXPECT_FALSE(p->visible());
    auto d = dancer();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->person(), p);
    EXPECT_DOUBLE_EQ(d->x(), 2.55);
    EXPECT_DOUBLE_EQ(d->y(), 21.55);
    EXPECT_EQ(mat->getChildIndex(d.get()), 1);
    auto second = person(4);
    dropIn(second, *mat, {0, 0});
    EXPECT_NE(second->parent(), mat.get()) << "one dancer at a time";
}

TEST_F(Dance, TheCueRunsTwoAndAHalfSecondsThenArrowsRise) {
    seat();
    EXPECT_TRUE(screen->cuePending());
    EXPECT_FALSE(screen->isGameStarted());
    EXPECT_EQ(screen->txts()->currentFrame(), 1);
    EXPECT_EQ(played(), std::vector<std::string>{"FX_DANCE"});
    // 2400 ms and then 2600 ms bracket the 2500 ms cue, leaving room for the length of a frame.
    hs->advance(2400);
    EXPECT_FALSE(screen->isGameStarted());
    hs->advance(200);
    EXPECT_TRUE(screen->isGameStarted());
    EXPECT_FALSE(screen->txts()->visible());
    const double y0 = screen->shapes()->y();
    hs->advance(1000);
    // The tolerance covers one frame: at 24 frames a second a frame is about 42 ms, or 4.2 units
    // of rise.
    EXPECT_NEAR(y0 - screen->shapes()->y(), 100, 5) << "0.1 units per ms";
}

TEST_F(Dance, APressScoresOnlyOnTheRightPadAboveTheLineAndOncePerHalfSecond) {
    seat();
    hs->advance(2600);
    ASSERT_TRUE(screen->isGameStarted());
    struct Case {
        const char* what;
        double y;
        bool rightPad;
        bool scores;
    } cases[] = {
        {"still at the line", 155, true, false},
        {"just above it", 154.9, true, true},
        {"the wrong pad", 0, false, false},
        {"high on the right pad", -250, true, true},
    };
    for (const auto& c : cases) {
        // Longer than the half-second lockout that the previous case's press began; without the
        // wait that lockout would swallow this press.
        hs->advance(600);  // ripples and success done
        ASSERT_FALSE(screen->isRight()) << c.what;
        const int cur = screen->curIdx();
        // The height is set by hand, since the arrow has been rising during the wait and would
        // otherwise be at an arbitrary place.
        screen->shapes()->setY(c.y);
        const int score = screen->score();
        // Picks a neighbour that can't be the current pad and stays within 1 to 4: 1 gives 2, and
        // 4 wraps to 1.
        const int pad = c.rightPad ? cur : cur % 4 + 1;
        pressPad(pad);
        EXPECT_EQ(screen->score() - score, c.scores ? 1 : 0) << c.what;
        EXPECT_EQ(screen->pad(pad)->numChildren(), 3) << c.what << ": one ripple";
        EXPECT_EQ(screen->isRight(), c.scores) << c.what;
        if (c.scores) {
            EXPECT_EQ(must(screen->getChild<platform::TextField>("scoreTxt"))->text(), std::to_string(screen->score()));
            const double y = screen->shapes()->y();
            // Still inside the success, which is over by the time the further 400 ms below have
            // run.
            hs->advance(200);
            EXPECT_EQ(screen->shapes()->y(), y) << c.what << ": the arrow stops while it grows";
            bool behind = false;
            // The scene hears a press only if the pad lets it through, so this flag tells a
            // consumed press from an ignored one.
            scene->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, "behind", [&](platform::Event&) { behind = true; });
            pressPad(cur);
            EXPECT_TRUE(behind) << c.what << ": during the success a press goes on";
            // The listener refers to the local `behind`, so it has to go before that variable
            // leaves scope.
            scene->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, "behind");
            hs->advance(400);
            EXPECT_FALSE(screen->isRight());
            // A margin of 40 units allows the new arrow up to 400 ms of rise at 0.1 units per ms.
            EXPECT_GT(screen->shapes()->y(), TiaoWuTan::maxY - 40) << "the next arrow starts at the bottom";
        }
    }
    // two quick presses: the second does nothing, though it would score
    hs->advance(600);
    screen->shapes()->setY(0);
    const int wrong = screen->curIdx() % 4 + 1;
    pressPad(wrong);
    const int score = screen->score();
    const int cur = screen->curIdx();
    pressOn(screen->pad(wrong));
    if (wrong != cur) pressPad(cur);
    // Only 100 ms after the earlier presses, so the pad is still locked and its child count stays
    // at 3.
    hs->advance(100);
    pressPad(wrong);
    EXPECT_EQ(screen->pad(wrong)->numChildren(), 3) << "one ripple per 0.5 s";
    EXPECT_GE(screen->score(), score);
}

TEST_F(Dance, EmptyingTheMatDuringTheCueEndsTheGameAndNoArrowStarts) {
    seat();
    hs->advance(1200);
    auto d = dancer();
    ASSERT_TRUE(d);
    pressOn(d);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(mat->numChildren(), 0);
    // The screen is read after a frame has run, whereas the mat is already empty right after the
    // press.
    hs->frames(1);
    EXPECT_FALSE(screen->isGameStarted());
    EXPECT_FALSE(screen->cuePending());
    EXPECT_EQ(screen->txts()->currentFrame(), 2);
    // Far more than the 1300 ms that were left of the cue, so a cue that had survived would have
    // started the game by now.
    hs->advance(3000);
    EXPECT_FALSE(screen->isGameStarted()) << "the cancelled cue does not start the game";
    EXPECT_EQ(screen->shapes()->y(), TiaoWuTan::maxY);
    bool behind = false;
    scene->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, "behind", [&](platform::Event&) { behind = true; });
    pressPad(1);
    EXPECT_TRUE(behind) << "after the game a press reaches the scene";
}

TEST_F(Dance, ANewSeatingCancelsTheCueStillPending) {
    seat();
    hs->advance(1500);
    // two fingers in one frame: the dancer hands its character back and another is seated
    auto next = person(5);
    auto d = dancer();
    pressOn(d);
    // No frame is run between the two actions, so the screen can't rely on having seen an empty
    // mat in a tick.
    dropIn(next, *mat, {0, 0});
    ASSERT_EQ(next->parent(), mat.get());
    // 1500 + 1200 = 2700 ms since the first seating, past its cue, but only 1200 ms into the
    // second.
    hs->advance(1200);
    EXPECT_FALSE(screen->isGameStarted()) << "the first cue would have ended here";
    // Now 2600 ms since the second seating, just past its own cue.
    hs->advance(1400);
    EXPECT_TRUE(screen->isGameStarted());
}

TEST_F(Dance, LeavingTheRoomEndsTheGameButTheDancerStays) {
    seat();
    hs->advance(2600);
    ASSERT_TRUE(screen->isGameStarted());
    scene->removeFromParent();
    hs->frames(2);
    EXPECT_FALSE(screen->isGameStarted());
    EXPECT_EQ(screen->txts()->currentFrame(), 2);
    EXPECT_TRUE(dancer());
    root->addChild(scene);
    // Longer than a whole cue, so the dancer still on the mat has not begun another one by coming
    // back.
    hs->advance(3000);
    EXPECT_FALSE(screen->isGameStarted()) << "a new game needs a new seating";
}

}  // namespace
}  // namespace gameroom
