// Whack-a-mole: the mole's states (with stub animations), strikes and their reach, the count
// up to the finale, the first timing, the hammer's fingers, and the finale's placement.
#include <cmath>

#include "app/controller/CaiDanController.h"
#include "app/controller/ScreenSolution.h"
#include "app/ui/youleshi/DaDiShu.h"
#include "app/ui/youleshi/DiShu.h"
#include "app/ui/youleshi/MousePlay.h"
#include "app/youleshi/GameRoomKit.h"
#include "platform/core/Random.h"
#include "platform/display/TextField.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/Domain.h"
#include "support/Must.h"

using testsupport::must;

namespace gameroom {
namespace {

using app::ui::youleshi::DaDiShu;
using app::ui::youleshi::DiShu;
using app::ui::youleshi::MousePlay;
using testsupport::HeadlessStage;

// A mole whose five animations are 3, 2, 2, 2 and 2 images long.
constexpr const char* kStubMole = R"JSON({
  "symbols": {
    "wtest.Ani3": {"frames": 3, "content": [{"rect": [0, 0, 10, 10], "fill": "#FF9F43"}]},
    "wtest.Ani2": {"frames": 2, "content": [{"rect": [0, 0, 10, 10], "fill": "#FF9F43"}]},
    "wtest.Mole": {"class": "ui.youleshi.DiShu", "frames": 6, "layers": [
      {"name": "hole", "keyframes": [{"frame": 1, "content": [{"rect": [0, 100, 160, 40], "fill": "#2D3436"}]}]},
      {"name": "ani", "keyframes": [
        {"frame": 1, "content": [{"symbol": "wtest.Ani3"}]},
        {"frame": 2, "content": [{"symbol": "wtest.Ani2"}]},
        {"frame": 3, "content": [{"symbol": "wtest.Ani2"}]},
        {"frame": 4, "content": [{"symbol": "wtest.Ani2"}]},
        {"frame": 5, "content": [{"symbol": "wtest.Ani2"}]},
        {"frame": 6, "content": []}]}
    ]}
  }
})JSON";

// The library is loaded on the first call alone, because the domain outlives a single test and may
// already know the symbol. Loading errors are reported here, so a broken stub shows up as such
// before the caller's check for a null mole.
std::shared_ptr<DiShu> stubMole() {
    venues::prepare();
    if (!platform::library::domain().canCreate("wtest.Mole")) {
        const auto errors = platform::library::loadLibraryBytes(kStubMole, "whack-test.json");
        EXPECT_TRUE(errors.empty()) << errors.front().text();
    }
    return platform::library::create<DiShu>("wtest.Mole");
}

TEST(Mole, UnHitCycleAndHitsOnlyWhileRisingOrStanding) {
    // The stub's short animations make each state's length countable in ticks. A state entered at
    // image 1 of a two-image animation ends after one tick, and the three-image rise ends after
    // two.
    auto m = stubMole();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->status(), DiShu::IDLE);
    EXPECT_EQ(m->currentFrame(), 6);
    // Three ticks of 42 ms run the pause out: 100 leaves 58, then 16, then goes below zero, and
    // only then does the mole rise.
    m->setTime(100);
    const auto t = tickOf(42);
    m->tick(t);
    m->tick(t);
    EXPECT_EQ(m->status(), DiShu::IDLE) << "16 ms left";
    m->tick(t);
    ASSERT_EQ(m->status(), DiShu::SHOW);
    EXPECT_EQ(m->currentFrame(), 1);
    ASSERT_TRUE(m->animation());
    EXPECT_FALSE(m->animation()->isPlaying()) << "the mole steps its animation itself";
    EXPECT_EQ(m->animation()->currentFrame(), 1);
    m->tick(t);
    EXPECT_EQ(m->animation()->currentFrame(), 2);
    // The second tick of the rise reaches image 3 and switches to STAND at once. There is no extra
    // tick on the last image.
    m->tick(t);
    ASSERT_EQ(m->status(), DiShu::STAND) << "at the rise's last image";
    EXPECT_EQ(m->time(), DiShu::TIME_STAND);
    EXPECT_EQ(m->currentFrame(), 1) << "standing keeps the rise's last image";
    // 23 ticks take 966 ms of the stand, and the 24th brings it to 1008 ms, past the end.
    for (int i = 0; i < 23; ++i) m->tick(t);
    EXPECT_EQ(m->status(), DiShu::STAND) << "34 ms of the stand left";
    m->tick(t);
    ASSERT_EQ(m->status(), DiShu::NOT_HIT);
    EXPECT_EQ(m->currentFrame(), 2);
    EXPECT_FALSE(m->canHit());
    // Both NOT_HIT and HIDE have two images, so a single tick reaches the last image and moves on
    // to the next state.
    m->tick(t);
    ASSERT_EQ(m->status(), DiShu::HIDE);
    EXPECT_EQ(m->currentFrame(), 5);
    // The number has to be scripted before the tick that enters IDLE, since that tick draws the
    // length of the next pause. The two draws test the ends of the range: 0.999 gives 1499 ms and
    // 0 gives 500 ms.
    platform::rng().script({0.999});
    m->tick(t);
    ASSERT_EQ(m->status(), DiShu::IDLE);
    EXPECT_EQ(m->currentFrame(), 6);
    EXPECT_EQ(m->time(), 1499);
    m->setStatus(DiShu::HIDE);
    platform::rng().script({0});
    m->tick(t);
    EXPECT_EQ(m->time(), 500);

    struct Case {
        int status;
        bool canHit;
    } states[] = {{DiShu::IDLE, false}, {DiShu::SHOW, true}, {DiShu::STAND, true}, {DiShu::NOT_HIT, false},
                  {DiShu::HIT, false}, {DiShu::HIT_RESPONSE, false}, {DiShu::HIDE, false}};
    // The table ends on HIDE, so the change to STAND after the loop is a real one.
    for (const auto& c : states) {
        m->setStatus(c.status);
        EXPECT_EQ(m->canHit(), c.canHit) << "status " << c.status;
    }
    m->setStatus(DiShu::STAND);
    // From a standing mole the chain is HIT on frame 3, HIT_RESPONSE on frame 4, then HIDE, with
    // one tick for each step because these animations have two images.
    m->doHit();
    EXPECT_EQ(m->status(), DiShu::HIT);
    EXPECT_EQ(m->currentFrame(), 3);
    m->tick(t);
    EXPECT_EQ(m->status(), DiShu::HIT_RESPONSE);
    EXPECT_EQ(m->currentFrame(), 4);
    m->tick(t);
    EXPECT_EQ(m->status(), DiShu::HIDE);
    const int frame = m->animation()->currentFrame();
    m->setStatus(DiShu::HIDE);
    EXPECT_EQ(m->animation()->currentFrame(), frame) << "writing the current state changes nothing";
}

// Tests the board in a real room. The helpers put moles into a known state and bring the held
// hammer's impact point onto a chosen spot, so that the tests don't depend on the random rises.
class WhackAMole : public GameRoomTest {
protected:
    void SetUp() override {
        GameRoomTest::SetUp();
        board = obj<DaDiShu>("daDiShu");
        ASSERT_TRUE(board);
        hammer = board->hammer();
        ASSERT_TRUE(hammer);
        // Scrolls so that the board's origin comes to the middle of a 1920-wide stage, which
        // leaves the finger room on both sides of the hammer's mirroring limit.
        scrollTo(board->x() - 960);
        hs->frames(1);
    }
    // Puts mole n up (standing) with its head at `head` in objs' coordinates.
    void standUp(int n) {
        // The state goes first, because entering STAND loads the normal standing time. The long
        // time set after it keeps the mole up for the whole test.
        board->mole(n)->setStatus(DiShu::STAND);
        board->mole(n)->setTime(60000);
    }
    Point headOf(int n) const {
        // The result is in the coordinates of the moles' parent, the same ones that strikeAt
        // takes.
        const auto& m = board->mole(n);
        return {m->x() + DiShu::HEAD_X, m->y() + DiShu::HEAD_Y};
    }
    // Places the held hammer so that its impact point falls on `p` in objs' coordinates.
    void strikeAt(Point p) {
        const auto objs = board->getChild<platform::DisplayObject>("objs");
        const Point target = objs->localToGlobal(p);
        // The finger moves the hammer's origin, not its head, so the origin is shifted by the
        // distance from the present impact point to the target. This is right only if the move
        // doesn't change the mirroring: a hammer that flips on the way lands with its head on the
        // other side. Callers aiming past the limit have to mirror it first.
        const Point now = hammer->localToGlobal(DaDiShu::IMPACT);
        const Point at = hammer->localToGlobal({0, 0});
        hs->move(HeldBy, at.x + target.x - now.x, at.y + target.y - now.y);
        // The frames are set by hand so that the strike happens at once and callers can read the
        // count straight after. Going to 3 first makes a hammer left on 4 by the last call enter 4
        // again.
        hammer->gotoAndStop(3);
        hammer->gotoAndStop(4);
    }
    void take(int finger = HeadlessStage::kMouse) {
        const auto at = pressPointOf(hammer);
        // A failed assertion here ends only this helper, and the calling test runs on without a
        // held hammer.
        ASSERT_TRUE(at);
        // Remembered for strikeAt, which has to move the same finger that holds the hammer.
        HeldBy = finger;
        hs->press(finger, at->x, at->y);
    }
    // std::stoi throws if the field doesn't start with a number, so an empty counter fails the
    // test too.
    int hitsShown() const { return std::stoi(must(board->getChild<platform::TextField>("_txt"))->text()); }

    std::shared_ptr<DaDiShu> board;
    std::shared_ptr<platform::MovieClip> hammer;
    int HeldBy = HeadlessStage::kMouse;
};

TEST_F(WhackAMole, AStrikeHitsEveryHittableMoleWithinReachAndCountsEach) {
    struct Case {
        const char* what;
        std::vector<int> up;
        Point offset;      // from mole 1's head
        int between = 0;   // strike midway between moles 1 and 2 when set
        int hits;
    } cases[] = {
        {"a standing mole right under the head", {1}, {0, 0}, 0, 1},
        {"99.9 away still hits", {1}, {99.9, 0}, 0, 1},
        {"exactly 100 away misses", {1}, {0, 100}, 0, 0},
        {"a mole in its hole is no hit", {}, {0, 0}, 0, 0},
        {"two moles each within 100 both count", {1, 2}, {0, 0}, 1, 2},
    };
    // The hammer is taken once for all cases. Together they score 1 + 1 + 0 + 0 + 2 = 4 hits, far
    // from the twentieth, which would release it.
    take();
    for (const auto& c : cases) {
        // Lowers all four moles with a long pause, so that none left up by the previous case, or
        // rising by itself, adds a hit.
        for (int n = 1; n <= 4; ++n) {
            board->mole(n)->setStatus(DiShu::IDLE);
            board->mole(n)->setTime(60000);
        }
        for (int n : c.up) standUp(n);
        const int before = board->count();
        recorder->clear();
        Point p = headOf(1) + c.offset;
        if (c.between) p = {(headOf(1).x + headOf(2).x) / 2, headOf(1).y};
        // two holes 260 apart: the midpoint lies 130 from each; bring the moles closer for the case
        if (c.between) {
            // At 150 apart the midpoint lies 75 from each head, inside the reach of 100.
            board->mole(2)->setX(board->mole(1)->x() + 150);
            p = {(headOf(1).x + headOf(2).x) / 2, headOf(1).y};
        }
        strikeAt(p);
        EXPECT_EQ(board->count() - before, c.hits) << c.what;
        EXPECT_EQ(hitsShown(), board->count()) << c.what;
        const auto sounds = played();
        ASSERT_FALSE(sounds.empty()) << c.what;
        EXPECT_EQ(sounds.front(), "FX_HAMMER") << c.what;
        // One sound for the blow and one for each mole hit, so two moles make three sounds.
        EXPECT_EQ(static_cast<int>(sounds.size()), 1 + c.hits) << c.what;
        for (size_t i = 1; i < sounds.size(); ++i) {
            EXPECT_TRUE(sounds[i] == "FX_HAMMER_HIT1" || sounds[i] == "FX_HAMMER_HIT2") << c.what;
        }
        for (int n : c.up) {
            EXPECT_EQ(board->mole(n)->status(), c.hits ? DiShu::HIT : DiShu::STAND) << c.what;
        }
    }
}

TEST_F(WhackAMole, AMirroredHammerStrikesWithItsHeadToTheLeftOfTheFinger) {
    take();
    const Point origin = board->localToGlobal({0, 0});
    // Mirrors the hammer before strikeAt is used, since strikeAt measures the impact point with
    // the present scale.
    hs->move(HeldBy, origin.x + 300, origin.y - 50);
    ASSERT_EQ(hammer->scaleX(), -1) << "mirrored right of the board's middle";
    for (int n = 1; n <= 4; ++n) {
        board->mole(n)->setStatus(DiShu::IDLE);
        board->mole(n)->setTime(60000);
    }
    standUp(4);
    recorder->clear();
    strikeAt(headOf(4));
    EXPECT_EQ(hammer->scaleX(), -1);
    EXPECT_EQ(board->count(), 1);
    EXPECT_EQ(board->mole(4)->status(), DiShu::HIT);
    const auto objs = board->getChild<platform::DisplayObject>("objs");
    const Point finger = objs->globalToLocal(hammer->localToGlobal({0, 0}));
    EXPECT_NEAR(finger.x - headOf(4).x, DaDiShu::IMPACT.x, 1e-6) << "the head lies 155 left of the finger";
    // Mole 4 is in HIT by now and can't be hit again, so the next strike can add only mole 3.
    standUp(3);
    strikeAt({headOf(3).x, headOf(3).y});
    EXPECT_EQ(board->mole(3)->status(), DiShu::HIT) << "still mirrored over the third hole";
    EXPECT_EQ(board->count(), 2);
}

class WhackAMoleFingers : public WhackAMole {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that the room is already built in touch mode.
        touchMode = true;
        WhackAMole::SetUp();
    }
};

TEST_F(WhackAMoleFingers, TheHammerFollowsItsFingerMirroredPastThirtyThreeAndAnotherFingerTakesItOver) {
    take(0);
    EXPECT_TRUE(board->isHeld());
    EXPECT_EQ(hammer->parent(), board->parent()) << "above the room's objects";
    EXPECT_EQ(board->parent()->getChildIndex(hammer.get()), board->parent()->numChildren() - 1);
    EXPECT_TRUE(hammer->isPlaying());
    const Point origin = board->localToGlobal({0, 0});
    struct Case {
        double dx;
        double scaleX;
    } cases[] = {{-200, 1}, {33, 1}, {34, -1}, {300, -1}, {0, 1}};
    // The limit lies between 33 and 34. The last case goes back to 0 after 300 to show that the
    // mirroring is undone as well. The hammer's origin sits exactly at the finger's x each time,
    // wherever on the hammer it was first pressed.
    for (const auto& c : cases) {
        hs->move(0, origin.x + c.dx, origin.y - 50);
        EXPECT_EQ(hammer->scaleX(), c.scaleX) << c.dx;
        EXPECT_NEAR(hammer->localToGlobal({0, 0}).x, origin.x + c.dx, 1e-6);
    }
    hs->move(0, origin.x + 200, origin.y - 50);
    // a second finger presses the hammer: it is that finger's now
    const auto at = pressPointOf(hammer);
    ASSERT_TRUE(at);
    hs->press(1, at->x, at->y);
    EXPECT_EQ(board->touchId(), 1);
    // The board listens to the finger in touchId, now 1, so lifting finger 0 must not drop the
    // hammer.
    hs->release(0, origin.x + 200, origin.y - 50);
    EXPECT_TRUE(board->isHeld()) << "the first finger's release is ignored";
    hs->move(1, origin.x - 100, origin.y - 80);
    EXPECT_NEAR(hammer->localToGlobal({0, 0}).x, origin.x - 100, 1e-6);
    hs->release(1, origin.x - 100, origin.y - 80);
    EXPECT_FALSE(board->isHeld());
    EXPECT_EQ(hammer->parent(), board.get());
    EXPECT_EQ(board->getChildIndex(hammer.get()), board->numChildren() - 2) << "just below the board's top-most child";
    EXPECT_EQ(hammer->currentFrame(), 1);
    EXPECT_FALSE(hammer->isPlaying());
    // The parent and the frame change at the release itself, but the resting place is checked only
    // after 400 ms.
    hs->advance(400);
    EXPECT_NEAR(hammer->x(), DaDiShu::REST.x, 1e-6);
    EXPECT_NEAR(hammer->y(), DaDiShu::REST.y, 1e-6);
}

TEST_F(WhackAMole, TheTwentiethHitFindsTheEggReleasesTheHammerAndAsksForTheFinale) {
    // The finale belongs to the strike that crosses twenty, not to a count of exactly twenty:
    // going from 18 to 21 asks for it, and going from 20 to 21 doesn't.
    struct Case {
        const char* what;
        int before;
        int moles;
        bool finale;
    } cases[] = {
        {"the nineteenth hit", 18, 1, false},
        {"the twentieth", 19, 1, true},
        {"the twenty-first only counts", 20, 1, false},
        {"19 to 21 in one strike", 18, 3, true},
    };
    for (const auto& c : cases) {
        // a fresh room for each case
        TearDown();
        SetUp();
        auto& eggs = app::controller::CaiDanController::getInstance();
        take();
        for (int k = 0; k < c.before; ++k) {
            standUp(1);
            strikeAt(headOf(1));
        }
        ASSERT_EQ(board->count(), c.before) << c.what;
        // With 20 hits beforehand the finale has already come and released the hammer while the
        // finger was still down. The finger is lifted and the hammer taken again, and the clearing
        // below drops that earlier finale from the record.
        if (!board->isHeld()) {
            hs->release(HeadlessStage::kMouse, 5, 5);
            take();
        }
        animations.clear();
        recorder->clear();
        for (int n = 1; n <= c.moles; ++n) {
            standUp(n);
            // Puts the moles 0, 40 and 80 from the first one, so a single strike on its head
            // reaches all three.
            board->mole(n)->setX(board->mole(1)->x() + (n - 1) * 40);
        }
        strikeAt(headOf(1));
        EXPECT_EQ(board->count(), c.before + c.moles) << c.what;
        EXPECT_EQ(animations.size(), c.finale ? 1u : 0u) << c.what;
        if (c.finale) {
            EXPECT_EQ(animations[0], "mouse");
            EXPECT_TRUE(eggs.isGot(app::controller::CaiDanController::CAI_DAN_HIT_MOUSE)) << c.what;
            EXPECT_FALSE(board->isHeld()) << c.what << ": released though the finger is down";
            EXPECT_EQ(hammer->parent(), board.get());
            const Point before = hammer->localToGlobal({0, 0});
            hs->move(HeadlessStage::kMouse, 10, 10);
            EXPECT_EQ(hammer->localToGlobal({0, 0}), before) << "later moves leave it";
        } else {
            EXPECT_TRUE(board->isHeld()) << c.what;
        }
        const auto sounds = played();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "FX_CAI_DAN"), c.finale ? 1 : 0) << c.what;
    }
}

TEST_F(WhackAMole, TheFirstMoleRisesFiveToSixSecondsAfterTheBoardIsFirstShownCountingOnlyShownTime) {
    for (int n = 1; n <= 4; ++n) {
        EXPECT_GE(board->mole(n)->time(), 5000) << n;
        // The first mole waits under 6 s and each of the other three at most 1 s more than the one
        // before, so none reaches 9 s.
        EXPECT_LT(board->mole(n)->time(), 5000 + 1000 + 3 * 1000) << n;
    }
    std::vector<int> times;
    for (int n = 1; n <= 4; ++n) times.push_back(board->mole(n)->time());
    // Sorted because any of the four moles may be the first, and only the gaps between successive
    // rises are fixed.
    std::sort(times.begin(), times.end());
    EXPECT_LT(times[0], 6000);
    for (int i = 1; i < 4; ++i) {
        EXPECT_GE(times[i] - times[i - 1], 499) << i;
        EXPECT_LE(times[i] - times[i - 1], 1000) << i;
    }
    const int first = times[0];
    auto up = [&] {
        for (int n = 1; n <= 4; ++n) {
            if (board->mole(n)->status() != DiShu::IDLE) return true;
        }
        return false;
    };
    // Stops 500 ms before the first rise. If the 10 s off the stage counted, the mole would be up
    // on return. The 600 ms afterwards cover the remaining 500 with a little to spare.
    hs->advance(first - 500);
    EXPECT_FALSE(up());
    scene->removeFromParent();
    hs->advance(10000);
    EXPECT_FALSE(up()) << "time away from the room does not count";
    root->addChild(scene);
    hs->advance(600);
    EXPECT_TRUE(up());
    EXPECT_TRUE(board->inited());
}

TEST_F(WhackAMole, TheFinaleCoversTheWindowWhateverItsWidthAndOnlyAPressTakesItAway) {
    for (int w : {1440, 2560, 1920}) {
        resize(w, 1080);
        auto effect = platform::make<platform::Sprite>();
        root->addChild(effect);
        // The same instance serves every width, so each press has to leave it detached, stopped
        // and on frame 1 for the next show.
        auto finale = MousePlay::getInstance();
        ASSERT_TRUE(finale);
        effect->addChild(finale);
        finale->show();
        const Rect view = app::controller::ScreenSolution::getInstance().getViewport(*effect);
        // Centred on the view, whatever its size: in a view 1440 wide it starts 240 left of the
        // edge and overhangs both sides equally.
        EXPECT_NEAR(finale->x(), view.x + (view.width - 1920) / 2, 1e-6) << w;
        EXPECT_NEAR(finale->y(), view.y + (view.height - 1080) / 2, 1e-6) << w;
        const Rect b = finale->getBounds(effect.get());
        EXPECT_NEAR(b.width, 1920, 4) << w;
        EXPECT_NEAR(b.height, 1080, 4) << w;
        EXPECT_TRUE(finale->isPlaying());
        hs->advance(3000);
        EXPECT_EQ(finale->parent(), effect.get()) << "it stays until pressed";
        bool behind = false;
        // The finale is a child of effect, so an unstopped press would bubble up to this listener.
        // The press that closes the finale must not act on what lies behind it.
        effect->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, "behind", [&](platform::Event&) { behind = true; });
        hs->press(HeadlessStage::kMouse, w / 2.0, 540);
        hs->release(HeadlessStage::kMouse, w / 2.0, 540);
        EXPECT_FALSE(finale->parent()) << w;
        EXPECT_FALSE(behind) << w;
        EXPECT_EQ(finale->currentFrame(), 1);
        EXPECT_FALSE(finale->isPlaying());
        // Takes the listener off the stage before the flag it refers to goes out of scope.
        effect->removeFromParent();
    }
}

}  // namespace
}  // namespace gameroom
