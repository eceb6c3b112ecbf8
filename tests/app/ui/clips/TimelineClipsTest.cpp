/*
 * Plays timeline clips from the startup libraries on a headless stage and checks the frame each
 * one settles on. Clips are created by library name, attached to a parent that supplies what they
 * read, and then run for a number of frames. Language, mixer, sound controller and touch
 * controller are shared by the whole process, so the fixture puts them back after each test.
 */
#include "app/ui/clips/TimelineClips.h"

#include <gtest/gtest.h>

#include "app/controller/MouseTouch.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/vo/GameData.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Random.h"
#include "platform/library/Domain.h"
#include "support/HeadlessStage.h"

namespace {

using platform::MovieClip;
namespace library = platform::library;

class TimelineClips : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The library domain outlives a suite, so loading is skipped when the clips can already be
        // created. The fatal assertion stops the suite early if an asset fails to load.
        if (!library::domain().canCreate("TapBalloon1")) {
            const auto errors = library::loadStartupLibraries();
            ASSERT_TRUE(errors.empty()) << errors.front().text();
        }
    }
    // The silent backend needs no sound device. The recorder is attached after init and keeps the
    // ids of what was played.
    void SetUp() override {
        platform::audio::MixerOptions o;
        o.backend = platform::audio::BackendChoice::Silent;
        platform::audio::Mixer::instance().init(o);
        rec = std::make_shared<platform::audio::SoundRecorder>();
        platform::audio::Mixer::instance().setRecorder(rec);
    }
    void TearDown() override {
        app::controller::sound::SoundCtrller::resetForTests();
        app::controller::MouseTouch::resetForTests();
        platform::audio::Mixer::instance().shutdown();
        // The language test ends with 3, which would otherwise leak into the next test.
        app::vo::GameData::lang = 1;
    }
    testsupport::HeadlessStage hs;
    std::shared_ptr<platform::audio::SoundRecorder> rec;
};

TEST_F(TimelineClips, LanguageClipShowsTheFrameOfTheLanguage) {
    for (int lang : {1, 2, 3}) {
        app::vo::GameData::lang = lang;
        auto label = library::create<MovieClip>("ComingSoonLabel");
        ASSERT_TRUE(label);
        // A new label is made for each language and its frame is read after it has been on the
        // stage for one frame.
        hs.stage().addChild(label);
        hs.frames(1);
        EXPECT_EQ(label->currentFrame(), lang);
        EXPECT_FALSE(label->isPlaying());
        hs.stage().removeChild(label);
    }
}

TEST_F(TimelineClips, ColourClipReadsItsHolderBeforeItFirstShows) {
    auto holder = platform::make<MovieClip>();
    int colour = 2;
    // The property reads the local variable through a reference and is registered before the piece
    // is attached, so the piece finds it the first time it looks.
    holder->tweenProperties().add("colorId", [&] { return double(colour); }, [&](double v) { colour = int(v); });
    auto piece = library::create<MovieClip>("BalloonColour");
    holder->addChild(piece);
    hs.stage().addChild(holder);
    hs.frames(1);
    EXPECT_EQ(piece->currentFrame(), 2);
    // Three more frames tell a clip that stopped on 2 from one that was only passing through it.
    hs.frames(3);
    EXPECT_EQ(piece->currentFrame(), 2);  // stopped there
}

TEST_F(TimelineClips, CashDisplayShowsItsParentsMoney) {
    auto reg = platform::make<MovieClip>();
    double money = 57;
    // The display gets its amount from a property of its parent by name, so the parent needs no
    // special class.
    reg->tweenProperties().add("money", money);
    auto display = library::create<MovieClip>("CashDisplay");
    reg->addChild(display);
    hs.stage().addChild(reg);
    hs.frames(1);
    auto txt = display->getChild<platform::TextField>("_txt");
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->text(), "57");
}

TEST_F(TimelineClips, ParentResetClipSendsItsParentBackToRest) {
    auto parent = platform::make<MovieClip>();
    auto inner = library::create<MovieClip>("ResetSparkle30");
    parent->addChild(inner);
    hs.stage().addChild(parent);
    // One frame more than needed to reach 30, to show that the clip stays there.
    hs.frames(31);
    EXPECT_EQ(inner->currentFrame(), 30);
    EXPECT_FALSE(inner->isPlaying());
}

TEST_F(TimelineClips, TapBalloonBurstsOnceForTwoQuickPressesAndHealsAtFrameOne) {
    // A fixed seed makes the colour drawn for the balloon repeatable, and the value 3 expected
    // below depends on it.
    platform::rng().reseed(7);
    auto balloon = library::create<app::ui::clips::TapBalloon>("TapBalloon1");
    ASSERT_TRUE(balloon);
    balloon->setPosition(400, 400);
    hs.stage().addChild(balloon);
    int stagePresses = 0;
    int owner = 0;
    // The address of owner serves only as the identity of the listener. It counts the presses that
    // get past the balloon.
    hs.stage().addEventListener(platform::MouseEvent::MOUSE_DOWN, &owner, "p",
                                [&](platform::Event&) { ++stagePresses; });
    hs.frames(1);
    EXPECT_EQ(balloon->colorId, 3);
    EXPECT_EQ(balloon->currentFrame(), 1);
    auto colour = balloon->getChild<MovieClip>("colour");
    ASSERT_TRUE(colour);
    // The inner colour clip follows the number drawn by the balloon that holds it.
    EXPECT_EQ(colour->currentFrame(), 3);

    hs.tap(testsupport::HeadlessStage::kMouse, 400, 360);
    hs.frames(1);
    ASSERT_EQ(balloon->currentFrame(), 2);
    // 80 units to the side of the first tap, while the burst is still playing. This press must be
    // consumed as well and must not restart the animation.
    hs.tap(testsupport::HeadlessStage::kMouse, 480, 360);  // on a flying piece
    EXPECT_EQ(stagePresses, 0);  // the press went no further
    int bursts = 0;
    // Counts the ids that begin with the prefix, whatever number follows it; each comparison adds
    // 0 or 1.
    for (const std::string& id : rec->playedIds()) bursts += id.rfind("FX_BALLOON_BOMB_", 0) == 0;
    EXPECT_EQ(bursts, 2);
    EXPECT_TRUE(balloon->isPlaying());
    hs.frames(12);
    EXPECT_EQ(balloon->currentFrame(), 1);  // whole again, stopped
    EXPECT_FALSE(balloon->isPlaying());
}

}  // namespace
