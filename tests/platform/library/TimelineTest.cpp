// Timelines: the playhead (goto by number and label, wrap, stop frames), the children a
// frame places (kept, fresh, removed, reordered, left alone when code moved them), frame
// scripts (on entry, on goto, stopping or jumping ends a frame's run) and tweens.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/display/TextField.h"
#include "platform/library/LibraryTestUtil.h"

namespace {

using libtest::childNames;
using libtest::clipOf;
using libtest::domainOf;
using platform::MovieClip;
using platform::MovieClipPtr;

// "Walk": 5 frames. Layer "ball": a playing 4-frame "Spinner" named ball on frames 1-4,
// moved to x 30 from frame 3, gone on frame 5. Layer "marks": "Dot" named dot on 1-2,
// "Dot" named dot2 from 3.
const char* kWalk = R"({
  "symbols": {
    "Dot": {"content": [{"circle": [0, 0, 5], "fill": "#FF0000"}]},
    "Spinner": {"frames": 4, "content": [{"rect": [0, 0, 10, 10], "fill": "#00FF00"}]},
    "Walk": {
      "labels": {"start": 1, "middle": 3, "end": 5},
      "layers": [
        {"name": "ball", "keyframes": [
          {"frame": 1, "content": [{"symbol": "Spinner", "name": "ball"}]},
          {"frame": 3, "content": [{"symbol": "Spinner", "name": "ball", "x": 30}]},
          {"frame": 5}
        ]},
        {"name": "marks", "keyframes": [
          {"frame": 1, "duration": 2, "content": [{"symbol": "Dot", "name": "dot"}]},
          {"frame": 3, "content": [{"symbol": "Dot", "name": "dot2"}]}
        ]}
      ]
    }
  }
})";

class Timeline : public ::testing::Test {
protected:
    // Frame scripts wait in a place that all clips share, so whatever an earlier test left there
    // is flushed before this one makes its clips.
    void SetUp() override { platform::flushFrameScripts(); }
};

// The steps run in order on one clip, so each row starts from the state the row before it left.
// Moving, adding or removing a row changes what the later rows should expect.
TEST_F(Timeline, PlayheadMovesByNumberAndLabel) {
    auto d = domainOf(kWalk);
    MovieClipPtr c = clipOf(*d, "Walk");
    ASSERT_TRUE(c);
    struct Step {
        const char* what;
        std::function<void(MovieClip&)> act;
        int frame;
        const char* label;       // currentLabel
        const char* frameLabel;  // currentFrameLabel
        bool playing;
    };
    // currentLabel is the nearest label at or before the playhead, while currentFrameLabel is
    // empty unless the label is on that very frame. Frame 4 thus gives "middle" and "". A clip
    // made by code spends its first advance on frame 1, which is why the second row still expects
    // frame 1 and the third frame 2.
    const Step steps[] = {
        {"as made", [](MovieClip&) {}, 1, "start", "start", true},
        {"its first showing stays on frame 1", [](MovieClip&) { platform::advanceTimelines(); }, 1, "start", "start", true},
        {"then it plays", [](MovieClip&) { platform::advanceTimelines(); }, 2, "start", "", true},
        {"gotoAndStop(3)", [](MovieClip& m) { m.gotoAndStop(3); }, 3, "middle", "middle", false},
        {"gotoAndStop(\"end\")", [](MovieClip& m) { m.gotoAndStop("end"); }, 5, "end", "end", false},
        {"nextFrame on the last frame", [](MovieClip& m) { m.nextFrame(); }, 5, "end", "end", false},
        {"prevFrame", [](MovieClip& m) { m.prevFrame(); }, 4, "middle", "", false},
        {"gotoAndPlay(5), one frame", [](MovieClip& m) { m.gotoAndPlay(5); platform::advanceTimelines(); }, 1, "start", "start", true},
        {"two frames on", [](MovieClip&) { platform::advanceTimelines(); platform::advanceTimelines(); }, 3, "middle", "middle", true},
        {"stop", [](MovieClip& m) { m.stop(); platform::advanceTimelines(); }, 3, "middle", "middle", false},
        {"play", [](MovieClip& m) { m.play(); platform::advanceTimelines(); }, 4, "middle", "", true},
        {"gotoAndStop(99) goes to the end", [](MovieClip& m) { m.gotoAndStop(99); }, 5, "end", "end", false},
        {"gotoAndStop(0) goes to frame 1", [](MovieClip& m) { m.gotoAndStop(0); }, 1, "start", "start", false},
        {"unknown label changes nothing", [](MovieClip& m) { EXPECT_FALSE(m.gotoAndPlay("nope")); }, 1, "start", "start", false},
        {"gotoAndPlay(\"middle\")", [](MovieClip& m) { m.gotoAndPlay("middle"); }, 3, "middle", "middle", true},
        {"nextFrame stops", [](MovieClip& m) { m.nextFrame(); }, 4, "middle", "", false},
    };
    // The capture has to exist before the steps run, since the goto past the end and the unknown
    // label write their messages during them.
    libtest::LogCapture log;
    for (const Step& s : steps) {
        s.act(*c);
        EXPECT_EQ(c->currentFrame(), s.frame) << s.what;
        EXPECT_EQ(c->currentLabel(), s.label) << s.what;
        EXPECT_EQ(c->currentFrameLabel(), s.frameLabel) << s.what;
        EXPECT_EQ(c->isPlaying(), s.playing) << s.what;
    }
    // "Walk" gives no frame count, so the 5 comes from its keyframes, the last of which is on
    // frame 5.
    EXPECT_EQ(c->totalFrames(), 5);
    EXPECT_EQ(log.count("gotoAndStop(99)"), 1);
    EXPECT_EQ(log.count("no such label"), 1);
}

TEST_F(Timeline, KeptInstancesKeepTheirStateFreshOnesAreNewRemovedOnesGo) {
    auto d = domainOf(kWalk);
    MovieClipPtr c = clipOf(*d, "Walk");
    // Stopped, so that the advances below move only the ball's own timeline and leave this clip on
    // frame 1.
    c->stop();
    auto ball = c->getChild<MovieClip>("ball");
    ASSERT_TRUE(ball);
    auto dot = c->getChildByName("dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(childNames(*c), (std::vector<std::string>{"ball", "dot"}));

    // Code changes the ball; the ball plays its own timeline.
    ball->setAlpha(0.5);
    ball->setY(7);
    platform::advanceTimelines();  // its first showing: stays on frame 1
    platform::advanceTimelines();
    EXPECT_EQ(ball->currentFrame(), 2);

    c->gotoAndStop(2);  // same keyframes: nothing changes
    EXPECT_EQ(c->getChildByName("ball"), ball);
    EXPECT_EQ(c->getChildByName("dot"), dot);

    c->gotoAndStop(3);  // the ball's keyframe moves it; the dot gives way to dot2
    EXPECT_EQ(c->getChildByName("ball"), ball) << "an instance on the next keyframe is the same object";
    EXPECT_EQ(ball->x(), 30) << "the keyframe gives a new x";
    EXPECT_EQ(ball->y(), 7) << "y is the same on both keyframes: code's value stays";
    // Neither keyframe names an alpha, so it counts as unchanged, as y does, and the value set by
    // code stays.
    EXPECT_EQ(ball->alpha(), 0.5);
    EXPECT_EQ(ball->currentFrame(), 2) << "its own timeline state is kept";
    EXPECT_EQ(c->getChildByName("dot"), nullptr);
    EXPECT_EQ(dot->parent(), nullptr);
    ASSERT_TRUE(c->getChildByName("dot2"));
    EXPECT_EQ(childNames(*c), (std::vector<std::string>{"ball", "dot2"}));

    // The ball layer's keyframe on frame 5 has no content, which takes the ball off the clip. The
    // pointer held here keeps the object alive, so its parent can still be checked.
    c->gotoAndStop(5);
    EXPECT_EQ(c->getChildByName("ball"), nullptr);
    EXPECT_EQ(ball->parent(), nullptr);

    c->gotoAndStop(1);  // the ball comes back fresh
    auto again = c->getChild<MovieClip>("ball");
    ASSERT_TRUE(again);
    // Its removal on frame 5 ended the old instance, so frame 1 makes another from the symbol. The
    // alpha 0.5, the y 7 and the inner frame 2 stay with the old object.
    EXPECT_NE(again, ball);
    EXPECT_EQ(again->alpha(), 1);
    EXPECT_EQ(again->y(), 0);
    EXPECT_EQ(again->currentFrame(), 1);
}

TEST_F(Timeline, WrapFromTheLastFrameRebuildsWhatFrameOneShows) {
    auto d = domainOf(kWalk);
    MovieClipPtr c = clipOf(*d, "Walk");
    platform::advanceTimelines();  // first showing
    // The advance above is spent on frame 1, so these four lead through frames 2, 3 and 4 to 5.
    // Only dot2 is left there, hence one child.
    for (int i = 0; i < 4; ++i) platform::advanceTimelines();
    EXPECT_EQ(c->currentFrame(), 5);
    EXPECT_EQ(c->numChildren(), 1);
    // The sixth advance wraps. Frame 1 has to show the ball and dot again and drop dot2, just as a
    // goto to frame 1 would.
    platform::advanceTimelines();
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(childNames(*c), (std::vector<std::string>{"ball", "dot"}));
}

TEST_F(Timeline, CodeChildrenStayAboveAndTimelineChildrenKeepLayerOrder) {
    auto d = domainOf(kWalk);
    MovieClipPtr c = clipOf(*d, "Walk");
    c->stop();
    auto mine = platform::make<platform::Sprite>();
    mine->setName("mine");
    // Added last, so it lies above ball and dot. Children the timeline places later must go in
    // below it and not at the end of the list.
    c->addChild(mine);
    c->gotoAndStop(3);
    EXPECT_EQ(childNames(*c), (std::vector<std::string>{"ball", "dot2", "mine"}));
    // On frame 5 only dot2 and mine are left. Going back to frame 1 places a new ball and a new
    // dot, which must come out in layer order with mine still on top.
    c->gotoAndStop(5);
    c->gotoAndStop(1);
    EXPECT_EQ(childNames(*c), (std::vector<std::string>{"ball", "dot", "mine"}));
}

TEST_F(Timeline, AChildTakenAwayByCodeIsNotPutBackWhileItsElementLasts) {
    auto d = domainOf(kWalk);
    MovieClipPtr c = clipOf(*d, "Walk");
    c->stop();
    auto ball = c->getChildByName("ball");
    auto holder = platform::make<platform::Sprite>();
    // Adding the ball to another parent takes it out of the clip, though the timeline still has an
    // element for it on frames 1 to 4.
    holder->addChild(ball);
    c->gotoAndStop(3);
    EXPECT_EQ(c->getChildByName("ball"), nullptr);
    EXPECT_EQ(ball->parent(), holder.get()) << "the timeline leaves it where code put it";
    // The keyframe on frame 3 would have set x to 30. It is not applied to a child that code has
    // moved elsewhere.
    EXPECT_EQ(ball->x(), 0);
    c->gotoAndStop(5);
    EXPECT_EQ(ball->parent(), holder.get()) << "and does not remove it from its new parent";
    // Frame 5 ended the element that the taken ball belonged to, so frame 1 starts a new one and
    // places a new instance. The old ball stays in its holder.
    c->gotoAndStop(1);
    ASSERT_TRUE(c->getChildByName("ball"));
    EXPECT_NE(c->getChildByName("ball"), ball);
}

// A clip with scripts: "Seq" has 4 frames, frame 3 is a stop frame.
const char* kSeq = R"({
  "symbols": {
    "Seq": {"frames": 4, "stops": [3], "labels": {"two": 2}},
    "One": {"content": [{"rect": [0, 0, 1, 1], "fill": "#000000"}]}
  }
})";

TEST_F(Timeline, ScriptsRunOnEntryAndOnGotoButNotForTheFrameAlreadyShown) {
    auto d = domainOf(kSeq);
    MovieClipPtr c = clipOf(*d, "Seq");
    std::vector<int> ran;
    // The frame number is captured by value because the loop variable changes and is gone by the
    // time the script runs. The list is captured by reference, so it has to outlive the scripts.
    for (int f = 1; f <= 4; ++f) c->addFrameScript(f, [&ran, f] { ran.push_back(f); });
    platform::advanceTimelines();  // first showing: frame 1's scripts
    EXPECT_EQ(ran, (std::vector<int>{1}));
    platform::advanceTimelines();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    platform::advanceTimelines();  // frame 3 stops the clip; its script still runs
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(c->isPlaying());
    // The stop on frame 3 holds: another advance neither moves the playhead nor runs the frame's
    // script again.
    platform::advanceTimelines();
    EXPECT_EQ(c->currentFrame(), 3);
    c->gotoAndStop(3);  // already there: no script
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    c->gotoAndStop("two");  // a goto runs the frame's scripts before it returns
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 2}));
    // The goto itself runs frame 4's script, and the advance then wraps and runs frame 1's, which
    // adds 4 and 1 to the list. Frame 4 gets no extra advance to be shown, unlike frame 1 of a new
    // clip.
    c->gotoAndPlay(4);
    platform::advanceTimelines();  // wraps to 1
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 2, 4, 1}));
    c->gotoAndPlay(3);  // a stop frame stops gotoAndPlay too
    EXPECT_FALSE(c->isPlaying());
}

// A frame's scripts run in the order they were added, until one of them stops a playing clip or
// moves the playhead. A call that changes nothing does not end the run.
TEST_F(Timeline, AScriptThatStopsOrJumpsEndsItsFramesRun) {
    auto d = domainOf(kSeq);
    struct Case {
        const char* what;
        bool enterPlaying;
        std::function<void(MovieClip&)> first;
        std::vector<std::string> ran;
        int frame;
        bool playing;
    };
    // Frame 2 has the scripts a and b, and a makes the call under test. The same stop() ends the
    // run if the clip came in playing, leaving {"a"}, but not if it was already stopped, giving
    // {"a", "b"}. After a jump b is dropped, but the script of frame 4 runs.
    const Case cases[] = {
        {"stop ends the run", true, [](MovieClip& m) { m.stop(); }, {"a"}, 2, false},
        {"gotoAndStop of the current frame stops: ends the run", true,
         [](MovieClip& m) { m.gotoAndStop(2); }, {"a"}, 2, false},
        {"a jump ends the run; the new frame's scripts run", true,
         [](MovieClip& m) { m.gotoAndPlay(4); }, {"a", "four"}, 4, true},
        {"a jump from a stopped clip too", false, [](MovieClip& m) { m.gotoAndStop(4); }, {"a", "four"}, 4, false},
        {"stop on a stopped clip goes on", false, [](MovieClip& m) { m.stop(); }, {"a", "b"}, 2, false},
        {"play on a playing clip goes on", true, [](MovieClip& m) { m.play(); }, {"a", "b"}, 2, true},
    };
    for (const Case& k : cases) {
        MovieClipPtr c = clipOf(*d, "Seq");
        std::vector<std::string> ran;
        // The clip keeps its scripts, so a script that captured the shared pointer would make the
        // clip keep itself alive. The plain pointer is valid for as long as the clip can run the
        // script.
        MovieClip* m = c.get();
        c->addFrameScript(2, [&ran, m, &k] { ran.push_back("a"); k.first(*m); });
        c->addFrameScript(2, [&ran] { ran.push_back("b"); });
        c->addFrameScript(4, [&ran] { ran.push_back("four"); });
        platform::flushFrameScripts();
        // The way in decides whether the clip is playing when the first script runs, which is what
        // the paired cases differ in.
        if (k.enterPlaying) c->gotoAndPlay(2);
        else c->gotoAndStop(2);
        EXPECT_EQ(ran, k.ran) << k.what;
        EXPECT_EQ(c->currentFrame(), k.frame) << k.what;
        EXPECT_EQ(c->isPlaying(), k.playing) << k.what;
    }
}

TEST_F(Timeline, ClipsAdvanceOffStageAndOnlyWhilePlaying) {
    auto d = domainOf(kSeq);
    // The count covers the playing clips of the whole process, so the test compares with what was
    // there before and not with 0.
    const int before = platform::playingClipCount();
    MovieClipPtr c = clipOf(*d, "Seq");
    auto one = clipOf(*d, "One");
    EXPECT_FALSE(one->isPlaying()) << "a one-frame clip does not play";
    EXPECT_EQ(platform::playingClipCount(), before + 1);
    platform::advanceTimelines();
    EXPECT_EQ(c->currentFrame(), 1) << "a clip made by code shows frame 1 for one frame";
    platform::advanceTimelines();
    EXPECT_EQ(c->currentFrame(), 2);
    // This was the last reference to the clip. The count is read after one more advance, which
    // must cope with a clip that has gone since the one before.
    c.reset();
    platform::advanceTimelines();
    EXPECT_EQ(platform::playingClipCount(), before) << "a clip that is gone leaves the list";
}

TEST_F(Timeline, MotionTweensInterpolateBetweenKeyframes) {
    auto d = domainOf(R"({"symbols": {
      "Dot": {"content": [{"circle": [0, 0, 5], "fill": "#FF0000"}]},
      "Slide": {"layers": [{"keyframes": [
        {"frame": 1, "tween": "linear", "content": [{"symbol": "Dot", "name": "d", "x": 0, "alpha": 0, "rotation": 170}]},
        {"frame": 5, "duration": 2, "content": [{"symbol": "Dot", "name": "d", "x": 100, "alpha": 1, "rotation": -170}]}
      ]}]}
    }})");
    MovieClipPtr c = clipOf(*d, "Slide");
    auto dot = c->getChildByName("d");
    struct Want {
        int frame;
        double x, alpha, rotation;
    };
    // Frames 1 to 5 are four steps, so frame 2 is a quarter of the way: x 25 and alpha 0.25. From
    // 170 to -170 the short way is 20 degrees forward, 5 a frame: 175, 180, then 185, which reads
    // as -175. Frame 6 repeats frame 5, whose keyframe lasts 2 frames.
    const Want wants[] = {{1, 0, 0, 170}, {2, 25, 0.25, 175}, {3, 50, 0.5, 180}, {4, 75, 0.75, -175},
                          {5, 100, 1, -170}, {6, 100, 1, -170}};
    for (const Want& w : wants) {
        c->gotoAndStop(w.frame);
        EXPECT_EQ(c->getChildByName("d"), dot) << "one object through the tween";
        EXPECT_NEAR(dot->x(), w.x, 1e-9) << w.frame;
        EXPECT_NEAR(dot->alpha(), w.alpha, 1e-9) << w.frame;
        EXPECT_NEAR(dot->rotation(), w.rotation, 1e-9) << "the short way round, frame " << w.frame;
    }
}

TEST_F(Timeline, TextFieldsShowTheirFrameAndALanguageClipGoesToItsFrame) {
    auto d = domainOf(R"({"symbols": {"Soon": {"layers": [{"keyframes": [
        {"frame": 1, "content": [{"text": "Coming soon", "name": "t", "width": 300, "size": 30, "bold": true, "align": "center"}]},
        {"frame": 2, "content": [{"text": "敬请期待", "name": "t", "width": 300, "size": 30, "lang": "zh-cn"}]},
        {"frame": 3, "content": [{"text": "敬請期待", "name": "t", "width": 300, "size": 30, "lang": "zh-tw"}]}
    ]}]}}})");
    MovieClipPtr c = clipOf(*d, "Soon");
    auto t = c->getChild<platform::TextField>("t");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(), "Coming soon");
    EXPECT_TRUE(t->format().bold);
    EXPECT_EQ(t->format().align, platform::TextFormat::Align::Center);
    EXPECT_EQ(t->format().size, 30);
    EXPECT_EQ(t->boxWidth(), 300);
    // The element gives a size but no height: 30 times 1.3 is 39.
    EXPECT_EQ(t->boxHeight(), 39) << "height defaults to 1.3 lines";
    EXPECT_TRUE(t->mouseEnabled()) << "named fields are for code";
    c->gotoAndStop(3);
    EXPECT_EQ(c->getChildByName("t"), t) << "a named text field persists";
    EXPECT_EQ(t->text(), "敬請期待");
    EXPECT_EQ(t->language(), "zh-tw");
    // The element on frame 3 does not name bold, which counts as false. That differs from frame 1,
    // so the kept field has to lose it.
    EXPECT_FALSE(t->format().bold);
    c->gotoAndStop(2);
    EXPECT_EQ(t->text(), "敬请期待");
}

TEST_F(Timeline, ConsecutiveShapesMakeOneShapeChild) {
    auto d = domainOf(R"({"symbols": {
      "Dot": {"content": [{"circle": [0, 0, 5], "fill": "#FF0000"}]},
      "Pad": {"content": [
        {"rect": [0, 0, 100, 100], "fill": "#48DBFB", "stroke": "#2E86DE"},
        {"circle": [50, 50, 20], "fill": "#FFFFFF"},
        {"symbol": "Dot", "name": "arrow", "x": 50, "y": 50},
        {"path": "M0 0 L10 10", "stroke": "#000000", "strokeWidth": 2}
      ]}
    }})");
    MovieClipPtr c = clipOf(*d, "Pad");
    // The rect and the circle follow each other and share one Shape. The symbol ends that run, so
    // the path after it starts a second Shape, and the order of drawing is kept: shape, arrow,
    // shape.
    ASSERT_EQ(c->numChildren(), 3);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Shape>(c->getChildAt(0)));
    EXPECT_EQ(c->getChildAt(1)->name(), "arrow");
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Shape>(c->getChildAt(2)));
    const auto b = c->getBounds(c.get());
    // The rect has a stroke but gives no strokeWidth. Reaching 2 units past each edge means a
    // default width of 4, and so a total of 100 + 2 + 2 = 104.
    EXPECT_NEAR(b.x, -2, 1e-9) << "the stroke's half width";
    EXPECT_NEAR(b.width, 104, 1e-9);
}

// The second keyframe moves the last of three instances to the front, so all three change their
// index. An empty symbol is enough here, as only names, order and identity are checked.
TEST_F(Timeline, AKeyframeThatSwapsTwoKeptInstancesSwapsTheSameObjects) {
    auto d = domainOf(R"({"symbols": {
      "Dot": {},
      "Swap": {"layers": [{"keyframes": [
        {"frame": 1, "content": [{"symbol": "Dot", "name": "a"}, {"symbol": "Dot", "name": "b"}, {"symbol": "Dot", "name": "c"}]},
        {"frame": 2, "content": [{"symbol": "Dot", "name": "c"}, {"symbol": "Dot", "name": "a"}, {"symbol": "Dot", "name": "b"}]}
      ]}]}
    }})");
    MovieClipPtr c = clipOf(*d, "Swap");
    auto a = c->getChildByName("a"), b = c->getChildByName("b"), cc = c->getChildByName("c");
    c->gotoAndStop(2);
    EXPECT_EQ(childNames(*c), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(c->getChildByName("a"), a);
    EXPECT_EQ(c->getChildByName("b"), b);
    EXPECT_EQ(c->getChildByName("c"), cc);
    // Going back moves c from the front to the end, so the reordering is checked in the other
    // direction too.
    c->gotoAndStop(1);
    EXPECT_EQ(childNames(*c), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Timeline, AFailingScriptIsLoggedAndTheOthersRun) {
    auto d = domainOf(kSeq);
    MovieClipPtr c = clipOf(*d, "Seq");
    bool second = false;
    // The goto runs the scripts before it returns, so the exception must be caught there and not
    // reach this test. Unlike a stop or a jump, a failure does not end the frame's run.
    c->addFrameScript(2, [] { throw std::runtime_error("boom"); });
    c->addFrameScript(2, [&second] { second = true; });
    // Captures from before the goto, because the message is written while the scripts run.
    libtest::LogCapture log;
    c->gotoAndStop(2);
    EXPECT_TRUE(second);
    EXPECT_EQ(log.count("a script on frame 2 of \"Seq\" failed: boom"), 1);
}

TEST_F(Timeline, AGotoBeforeTheFirstShowingSkipsFrameOnesScripts) {
    auto d = domainOf(kSeq);
    MovieClipPtr c = clipOf(*d, "Seq");
    std::vector<int> ran;
    c->addFrameScript(1, [&ran] { ran.push_back(1); });
    c->addFrameScript(4, [&ran] { ran.push_back(4); });
    // Frame 1's scripts wait for the clip's first showing at the next advance. This goto comes
    // before that, so they must be dropped and not run late, when frame 4 is shown.
    c->gotoAndStop(4);
    EXPECT_EQ(ran, (std::vector<int>{4}));
    platform::advanceTimelines();
    EXPECT_EQ(ran, (std::vector<int>{4})) << "frame 1 was never shown";
}

TEST_F(Timeline, ScriptsThatSendEachOtherRoundForEverAreStopped) {
    auto d = domainOf(kSeq);
    MovieClipPtr c = clipOf(*d, "Seq");
    MovieClip* m = c.get();
    // Each script sends the clip to the other's frame: 1 to 2, 2 to 1, and so on. A single advance
    // has to give up on this at some point, return, and log it once.
    c->addFrameScript(1, [m] { m->gotoAndPlay(2); });
    c->addFrameScript(2, [m] { m->gotoAndPlay(1); });
    libtest::LogCapture log;
    platform::advanceTimelines();
    EXPECT_EQ(log.count("frame scripts keep sending clips to new frames"), 1);
    // Without the scripts the same clip must advance and take a goto again, so giving up may leave
    // nothing behind that blocks it.
    c->clearFrameScripts();
    platform::advanceTimelines();  // the timeline goes on afterwards
    c->gotoAndStop(3);
    EXPECT_EQ(c->currentFrame(), 3);
}

}  // namespace
