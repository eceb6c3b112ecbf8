// The player's screens on the real art library: the player screen's layout and mask, moving
// on at the end, the pad's back button, full screen on reopening; the strip's fitting,
// marking and taps; the episode list's pages, taps and limits; the popup; the controller's
// button, announcement record and the visibility snapshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/media/PlayerKit.h"
#include "app/media/ThumbEvent.h"
#include "platform/events/PointerEvent.h"
#include "platform/media/StreamPolicy.h"
#include "platform/media/VideoStatus.h"
#include "platform/storage/Record.h"
#include "platform/system/Settings.h"
#include "support/LogLines.h"
#include "support/Must.h"

using testsupport::must;

namespace {

using mediatest::episodes;
using mediatest::PlayerWorld;
using mediatest::settings;
using platform::media::VideoStatus;

bool maskCovers(const platform::Shape& mask, double x, double y) { return mask.hitContent(x, y); }

TEST(PlayerScreen, LaysOutAPhoneScreenWithTheMaskOpenOverTheVideo) {
    PlayerWorld w;
    w.load(3);
    auto& s = w.screen();
    EXPECT_FALSE(s.isPad());
    auto vp = s.vplayer()->view();
    EXPECT_DOUBLE_EQ(vp->x(), 52);
    EXPECT_DOUBLE_EQ(vp->y(), 201);
    const auto R = s.videoRect();
    EXPECT_EQ(std::vector<double>({R.x, R.y, R.width, R.height}), std::vector<double>({96, 251, 1280, 720}));
    EXPECT_DOUBLE_EQ(s.thumbsList()->view()->x(), 1920 - 460);
    struct Sample {
        double x, y;
        bool covered;
    };
    // The opening runs from 96 to 1376 across and from 251 to 971 down, so most samples lie a
    // pixel either side of an edge: 95 is covered and 97 open, 250 is just above, 972 just below
    // and 1377 just to the right.
    for (const Sample p : {Sample{10, 10, true}, Sample{700, 600, false}, Sample{95, 600, true}, Sample{97, 600, false},
                           Sample{700, 250, true}, Sample{700, 972, true}, Sample{1377, 600, true}, Sample{1300, 1000, true}}) {
        EXPECT_EQ(maskCovers(*s.maskShape(), p.x, p.y), p.covered) << p.x << "," << p.y;
    }
}

TEST(PlayerScreen, APadPutsTheStripAlongTheBottomAndTheBackButtonFollowsTheBar) {
    PlayerWorld w(1440, 1080);
    w.load(3);
    auto& s = w.screen();
    ASSERT_TRUE(s.isPad());
    // 1440 wide gives sc = 0.75. The strip's zone takes 350 * 0.75 = 262.5 of the height, and the
    // 817.5 left over 820 makes p about 0.997. The player is then centred across at about x = 37,
    // and the strip starts at 1080 - 225 = 855.
    const double sc = 1440.0 / 1920, p = (1080 - 350 * sc) / 820;
    auto vp = s.vplayer()->view();
    EXPECT_NEAR(vp->scaleX(), p, 1e-9);
    EXPECT_NEAR(vp->x(), (1440 - 1370 * p) / 2, 1e-9);
    EXPECT_NEAR(vp->y(), 25 * p, 1e-9);
    EXPECT_NEAR(s.thumbsList()->view()->y(), 1080 - 300 * sc, 1e-9);
    w.playEpisode(1);
    w.report(VideoStatus::BufferFull);
    auto back = s.view()->getChildByName("btnBack");
    // 5200 ms without input is long enough for the bar to hide itself. The tap that follows must
    // bring the back button up together with the bar, or a pad user would have no way out in
    // sight.
    w.hs.advance(5200);
    EXPECT_FALSE(back->visible()) << "hidden with the bar";
    w.hs.tap(testsupport::HeadlessStage::kMouse, 700, 300);
    EXPECT_TRUE(back->visible());
}

TEST(PlayerScreen, TheEndMovesOnAndTheLastEpisodeStays) {
    PlayerWorld w;
    w.load(3);
    w.playEpisode(2);
    w.report(VideoStatus::PlayStop);
    // curIndex() counts from 0 while playVideo() and marked() count from 1, so index 2, ep3.mp4
    // and mark 3 are the same episode.
    EXPECT_EQ(w.screen().curIndex(), 2);
    EXPECT_EQ(w.stream().address, "ep3.mp4");
    EXPECT_EQ(w.screen().thumbsList()->marked(), 3);
    w.report(VideoStatus::PlayStop);
    EXPECT_EQ(w.screen().curIndex(), 2) << "after the last nothing follows";
    // With no episode to move on to, the play button must also return to its first frame, not just
    // the index stay put.
    EXPECT_EQ(w.player().ctrlBar().view()->getChild<platform::MovieClip>("playMc")->currentFrame(), 1);
}

TEST(PlayerScreen, ReopeningAfterLeavingInFullScreenStartsInFullScreen) {
    PlayerWorld w;
    w.load(3);
    w.playEpisode(1);
    platform::Event click("click");
    w.player().ctrlBar().onFullScreenClick(click);
    EXPECT_FALSE(w.screen().thumbsList()->view()->visible());
    // Leaving does not cancel full screen. The mode has to outlast the trip through the episode
    // list, and the next episode must then open with the strip and the background already hidden.
    w.screen().onBack(click);
    EXPECT_TRUE(w.list().shown());
    w.movies().playVideo(2);
    w.hs.frames(1);
    EXPECT_TRUE(w.screen().shown());
    EXPECT_FALSE(w.screen().thumbsList()->view()->visible());
    EXPECT_FALSE(w.screen().view()->getChildByName("bg")->visible());
    EXPECT_TRUE(w.player().ctrlBar().isFullScreen());
}

TEST(ThumbsList, FitsCentresMarksAndReportsTaps) {
    PlayerWorld w;
    w.load(3);  // 3 items fit the 1080 column
    auto* strip = w.screen().thumbsList();
    ASSERT_EQ(strip->items().size(), 3u);
    EXPECT_DOUBLE_EQ(strip->slide()->minVal, 0);
    EXPECT_DOUBLE_EQ(strip->slide()->maxVal, 0);
    // Three items of 285 and two gaps of 27 make 909, which leaves 171 of the 1080 column, so the
    // first item starts at 85.5. As everything fits, the slide range is 0 to 0.
    const double L = 3 * 285 + 2 * 27;
    EXPECT_DOUBLE_EQ(strip->items()[0]->y(), (1080 - L) / 2) << "a short strip is centred";
    // Taps: 50 px apart is still a tap, 51 is a scroll; the marked item reports nothing.
    std::vector<int> heard;
    struct Owner : platform::Trackable {} owner;
    strip->addEventListener(app::media::ThumbEvent::THUMB_CLICKED, &owner, "t", [&](platform::Event& e) {
        heard.push_back(dynamic_cast<app::media::ThumbEvent&>(e).thumbId);
    });
    const auto item2 = strip->items()[1];
    const platform::Point p{item2->x() + 100, item2->y() + 100};
    // 30 across and 40 down is a straight line of exactly 50, the longest move that still counts
    // as a tap here.
    strip->handleSlideTouch(p, {p.x + 30, p.y + 40});
    strip->handleSlideTouch(p, {p.x + 51, p.y});
    // The same spot is tapped again once item 2 is marked. The list of heard ids must still hold a
    // single 2, from the first tap.
    strip->setPlayed(2);
    strip->handleSlideTouch(p, p);
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(strip->marked(), 2);
    strip->setPlayed(9);  // no such item: every mark cleared
    EXPECT_EQ(strip->marked(), 0);
}

TEST(ThumbsList, MarkingTheFirstOrLastSlidesOnlyToTheEndOfTheRange) {
    PlayerWorld w;
    w.load(12);
    auto* strip = w.screen().thumbsList();
    // Twelve items and eleven gaps make 3717. With 60 of margin and 1080 in view, the layer can
    // travel to about -2697, and the tolerance of 8 takes in the outlines.
    const double extent = 12 * 285 + 11 * 27;
    EXPECT_NEAR(strip->slide()->minVal, -(extent + 60 - 1080), 8.0) << "the items' outlines add a little";
    strip->setPlayed(1);
    // 400 ms lets the slide finish before the layer is read. Centring the first or last item would
    // carry the layer past its range, so it must stop exactly at 0 or at minVal.
    w.hs.advance(400);
    EXPECT_DOUBLE_EQ(strip->layer()->y(), 0);
    strip->setPlayed(12);
    w.hs.advance(400);
    EXPECT_DOUBLE_EQ(strip->layer()->y(), strip->slide()->minVal);
}

TEST(ThumbsList, NamesFollowTheThreeWayLanguageAndTimesTheTwoWayKey) {
    // Language 3 has a name frame of its own, but the episode data has just "en" and "zh". The
    // time therefore comes from the "zh" entry, while the name shows frame 3.
    PlayerWorld w(1920, 1080, 3);
    w.load(2);
    auto item = w.screen().thumbsList()->items()[1];
    EXPECT_EQ(item->getChild<platform::MovieClip>("nameView")->currentFrame(), 3);
    EXPECT_EQ(must(item->getChild<platform::TextField>("timeTxt"))->text(), "2分");
}

// A list clip drawn in code with 25 items and three page buttons.
std::shared_ptr<platform::MovieClip> listClip(int items) {
    // The list finds its parts by name, so every clip and text made here must carry the name the
    // list looks up.
    auto clip = [](const std::string& name) {
        auto c = platform::make<platform::MovieClip>();
        c->setName(name);
        return c;
    };
    auto text = [](const std::string& name) {
        auto t = platform::make<platform::TextField>();
        t->setName(name);
        return t;
    };
    auto root = clip("list");
    auto content = clip("content");
    root->addChild(clip("bg"));
    root->addChild(content);
    auto group = clip("groupList");
    for (int b = 1; b <= 3; ++b) {
        auto button = clip("b" + std::to_string(b));
        button->addChild(clip("bg"));
        button->addChild(text("txt"));
        group->addChild(button);
    }
    auto movies = clip("movieList");
    movies->setPosition(0, 600);
    for (int k = 1; k <= items; ++k) {
        auto item = clip("item" + std::to_string(k));
        item->addChild(clip("bg"));
        item->addChild(clip("nameView"));
        item->addChild(text("timeTxt"));
        movies->addChild(item);
    }
    // The card starts as the last child of movieList. When pages are made it moves to one of them,
    // and with no pages it stays here.
    auto card = clip("toBeContinued");
    card->addChild(clip("txt"));
    movies->addChild(card);
    content->addChild(group);
    content->addChild(movies);
    content->addChild(clip("btnBack"));
    return root;
}

TEST(MovieList, TwentyFiveByTenGiveThreePagesAndTheCardFollowsEpisode25) {
    PlayerWorld w;
    w.load(25, settings("on", "1", 10));
    // load() has already set up the list from the art library. Dropping that instance lets init()
    // start afresh on the clip drawn here, while the 25 episodes and the limit of 10 still come
    // from the load.
    app::media::MovieList::resetForTests();
    auto& list = app::media::MovieList::getInstance();
    auto clip = listClip(25);
    list.init(clip, w.container);
    ASSERT_EQ(list.listPages().size(), 3u);
    auto group = clip->getChild<platform::MovieClip>("content")->getChild<platform::MovieClip>("groupList");
    std::vector<std::string> labels;
    // 25 by 10 gives two full pages and one of five, so the last label ends at 25 and not at 30.
    for (int b = 1; b <= 3; ++b)
        labels.push_back(group->getChild<platform::MovieClip>("b" + std::to_string(b))->getChild<platform::TextField>("txt")->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"1-10", "11-20", "21-25"}));
    const auto& third = list.listPages()[2]->children();
    // Five episodes, 21 to 25, plus the card make six children. The order matters as well: item25
    // is at index 4 and the card comes after it.
    ASSERT_EQ(third.size(), 6u);
    EXPECT_EQ(third.back()->name(), "toBeContinued");
    EXPECT_EQ(third[4]->name(), "item25");
    // The odd looking 011:00 is right for this data: episodes() puts a "0" before any number, so
    // episode 11 gets two digits after it.
    EXPECT_EQ(must(must(list.listPages()[1]->getChild<platform::MovieClip>("item11"))->getChild<platform::TextField>("timeTxt"))->text(), "011:00");
}

TEST(MovieList, PageLabelsCardAndPageTaps) {
    struct Case {
        int count;
        nlohmann::json limit;
        std::vector<std::string> labels;  // of the visible buttons
        // Index from 0 of the page that holds the card; -1 means that no pages are made at all.
        int cardPage;
    };
    // Only a positive whole number splits the list. 3.0 counts as whole, while a missing limit, 0,
    // 2.5 and the text "3" each give one page. 12 by 3 would need four pages, but three buttons
    // cap it, so the labels stop at 9 and the card goes on the third page.
    const Case cases[] = {
        {12, 5, {"1-5", "6-10", "11-12"}, 2},
        {12, 4, {"1-4", "5-8", "9-12"}, 2},
        {12, 3, {"1-3", "4-6", "7-9"}, 2},       // more pages than buttons: three made
        {7, nullptr, {"1-7"}, 0},                // no limit: one page
        {7, 0, {"1-7"}, 0},
        {7, 2.5, {"1-7"}, 0},
        {7, "3", {"1-7"}, 0},
        {7, 3.0, {"1-3", "4-6", "7-7"}, 2},
        {0, 5, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " by " + c.limit.dump());
        PlayerWorld w;
        w.load(c.count, settings("on", "1", c.limit));
        auto& list = w.list();
        auto content = list.view()->getChild<platform::MovieClip>("content");
        auto group = content->getChild<platform::MovieClip>("groupList");
        std::vector<std::string> labels;
        for (int b = 1; b <= 3; ++b) {
            auto button = group->getChild<platform::MovieClip>("b" + std::to_string(b));
            // Buttons without a page are hidden, so collecting the visible ones checks both how
            // many pages there are and what their labels say.
            if (button->visible()) labels.push_back(button->getChild<platform::TextField>("txt")->text());
        }
        EXPECT_EQ(labels, c.labels);
        if (c.cardPage >= 0) {
            EXPECT_TRUE(list.listPages()[static_cast<std::size_t>(c.cardPage)]->getChildByName("toBeContinued"));
        } else {
            EXPECT_TRUE(list.listPages().empty());
            EXPECT_TRUE(content->getChild<platform::MovieClip>("movieList")->getChildByName("toBeContinued"));
        }
    }
}

TEST(MovieList, TapsPlayAnEpisodeSwitchPagesAndScrollsDoNothing) {
    PlayerWorld w;
    w.load(12, settings("on", "1", 5));
    w.movies().show();
    auto& list = w.list();
    auto content = list.view()->getChild<platform::MovieClip>("content");
    auto group = content->getChild<platform::MovieClip>("groupList");
    auto b2 = group->getChild<platform::MovieClip>("b2");
    // The page button's centre, in the list clip's space (content is at scale 1 here).
    const platform::Point button{group->x() + b2->x(), group->y() + b2->y()};
    // The limit here is strict: 49.9 is still a tap and 50 already a scroll, unlike the strip,
    // where 50 still counts as a tap.
    list.handleSlideTouch(button, {button.x + 49.9, button.y});
    EXPECT_EQ(list.curPage(), 1);
    EXPECT_EQ(must(b2->getChild<platform::TextField>("txt"))->format().color, 0xED80ADu);
    // Choosing page 2 must also undo the look of the first button, whose background goes to frame
    // 2, and hide the first page.
    EXPECT_EQ(group->getChild<platform::MovieClip>("b1")->getChild<platform::MovieClip>("bg")->currentFrame(), 2);
    EXPECT_FALSE(list.listPages()[0]->visible());
    auto b3 = group->getChild<platform::MovieClip>("b3");
    const platform::Point third{group->x() + b3->x(), group->y() + b3->y()};
    list.handleSlideTouch(third, {third.x + 50, third.y});
    EXPECT_EQ(list.curPage(), 1) << "50 units apart is a scroll";
    // An episode of page 2: item 7.
    auto page = list.listPages()[1];
    // With five to a page, episode 7 is on the second page (6 to 10). Its position is relative to
    // that page, so the page's own offset is added to reach the list clip's space.
    auto item7 = page->getChildByName("item7");
    ASSERT_TRUE(item7);
    const platform::Point at{page->x() + item7->x() + 50, page->y() + item7->y() + 50};
    list.handleSlideTouch(at, at);
    // The stream's calls arrive with the next frame, so the address is read after it.
    w.hs.frames(1);
    EXPECT_FALSE(list.shown());
    EXPECT_TRUE(w.screen().shown());
    EXPECT_EQ(w.stream().address, "ep7.mp4");
}

TEST(NewVideoHint, PopsFromZeroPastItsScaleToRestAndShowsChineseOfEitherScript) {
    // Languages 2 and 3 share frame 2 of the text, so the loop needs all three values to show that
    // the third does not get a frame of its own.
    for (int lang : {1, 2, 3}) {
        {
            auto r = platform::storage::Record::open("rilo_movie_hint");
            // An empty stored id differs from the new one, 3, and so makes the popup due on each
            // pass. It is written before the world is built, since an earlier pass would otherwise
            // have left 3 behind and the popup would stay away.
            ASSERT_TRUE(r);
            (*r)->data()["video"] = "";
            ASSERT_TRUE((*r)->flush());
        }
        PlayerWorld w(1920, 1080, lang);
        w.load(3, settings("on", 3, 5));
        w.movies().showNewVideoMessage();  // the start scene starts: the announcement now
        auto& hint = app::media::NewVideoHint::getInstance();
        ASSERT_TRUE(hint.shown());
        EXPECT_EQ(hint.view()->getChild<platform::MovieClip>("txt")->currentFrame(), lang == 1 ? 1 : 2);
        EXPECT_LT(hint.view()->scaleX(), 0.2);
        double peak = 0;
        // Twenty steps of one frame at 24 a second cover about 833 ms. Sampling after each one
        // catches the overshoot, which a single long advance would pass over, and the pop has
        // ended by the last step.
        for (int i = 0; i < 20; ++i) {
            w.hs.advance(1000.0 / 24);
            peak = std::max(peak, hint.view()->scaleX());
        }
        EXPECT_GT(peak, 1.05) << "it grows past its size";
        EXPECT_DOUBLE_EQ(hint.view()->scaleX(), 1.0);
        // The cover takes a press meant for what lies beneath.
        int beneath = 0;
        struct Owner : platform::Trackable {} owner;
        // The start view gets a filled area so that it could take the click at 100, 100. Without
        // one the count would stay 0 whether or not the cover worked.
        w.startView->graphics().beginFill(0xFF0000);
        w.startView->graphics().drawRect(0, 0, 400, 400);
        w.startView->addEventListener(platform::MouseEvent::CLICK, &owner, "c", [&](platform::Event&) { ++beneath; });
        w.hs.tap(testsupport::HeadlessStage::kMouse, 100, 100);
        EXPECT_EQ(beneath, 0);
        platform::Event click("click");
        // Watching both closes the popup and opens the player at the episode list, not at an
        // episode.
        hint.onWatch(click);
        EXPECT_FALSE(hint.shown());
        EXPECT_TRUE(w.movies().isOpen());
        EXPECT_TRUE(w.list().shown());
    }
}

TEST(MoviesController, TheButtonFollowsTheLoadAndTheSettings) {
    struct Case {
        const char* name;
        bool load;
        nlohmann::json setting;
        bool visible;
    };
    // The button depends on the settings having status "on", and not on the library being ready:
    // it is checked once while loading and again after settling, with the same result. Settings
    // that are no object at all count as off.
    const Case cases[] = {
        {"unloaded", false, nullptr, false},
        {"on", true, settings("on", "1", 5), true},
        {"off", true, settings("off", "1", 5), false},
        {"no status", true, nlohmann::json::object(), false},
        {"not an object", true, "on", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerWorld w;
        auto button = platform::make<platform::Sprite>();
        w.hs.stage().addChild(button);
        w.movies().bindVideoBtn(button);
        EXPECT_FALSE(button->visible());
        // loadOnly() returns without stepping frames, which load() would do, so the first check
        // really falls while the library is loading.
        if (c.load) w.loadOnly(3, c.setting);
        EXPECT_EQ(button->visible(), c.visible) << "while loading";
        w.settle();
        if (c.load) {
            EXPECT_TRUE(w.movies().isReady());
        }
        EXPECT_EQ(button->visible(), c.visible) << "ready";
        button->removeFromParent();
    }
}

TEST(MoviesController, AButtonTapWhileLoadingLogsAndOpensNothing) {
    PlayerWorld w;
    testsupport::LogLines log;
    auto button = platform::make<platform::Sprite>();
    button->graphics().beginFill(0x2E86DE);
    button->graphics().drawRect(0, 0, 100, 100);
    w.hs.stage().addChild(button);
    w.loadOnly(3, settings("on", "1", 5));
    w.movies().bindVideoBtn(button);
    // show() is called directly here, before the library is ready, and must leave the player
    // closed. The tap on the button comes later, once loading has settled, and that one is logged
    // and opens it.
    w.movies().show();
    EXPECT_FALSE(w.movies().isOpen());
    w.settle();
    w.hs.tap(testsupport::HeadlessStage::kMouse, 50, 50);
    EXPECT_EQ(log.count("[LOG]点击动画片按钮"), 1);
    EXPECT_TRUE(w.movies().isOpen());
    button->removeFromParent();
}

TEST(MoviesController, TheNewestIdIsAnnouncedOnceComparedAsText) {
    struct Case {
        const char* name;
        nlohmann::json stored;  // null: no record field
        nlohmann::json newVideo;
        bool popup;
    };
    // Ids are compared as text, so the number 7 and the string "7" are the same in either
    // direction. A missing id on one side differs from any id on the other, and the popup appears.
    const Case cases[] = {
        {"stored \"7\", new 7", "7", 7, false},
        {"stored 7, new \"7\"", 7, "7", false},
        {"stored \"6\", new 7", "6", 7, true},
        {"nothing stored", nullptr, "7", true},
        {"no newVideo", "6", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto r = platform::storage::Record::open("rilo_movie_hint");
            ASSERT_TRUE(r);
            (*r)->data() = nlohmann::json::object();
            // A null case leaves the field out, which is different from storing an empty string.
            if (!c.stored.is_null()) (*r)->data()["video"] = c.stored;
            ASSERT_TRUE((*r)->flush());
        }
        PlayerWorld w;
        // The announcement is asked for before anything is loaded, so it has to wait for the
        // library. The status is "off" in these cases, which hides the button but does not hold
        // back the popup.
        w.movies().showNewVideoMessage();
        w.load(3, settings("off", c.newVideo, 5));
        EXPECT_EQ(app::media::NewVideoHint::getInstance().shown(), c.popup);
        auto r = platform::storage::Record::open("rilo_movie_hint");
        ASSERT_TRUE(r);
        // A popup stores the new id at once, so the same one is not announced again; without a
        // popup the stored value must read the same as before.
        EXPECT_EQ(app::controller::MoviesController::idText((*r)->data()["video"]),
                  app::controller::MoviesController::idText(c.popup ? c.newVideo : c.stored));
    }
}

TEST(MoviesController, OpeningRecordsTheIdAndALibraryAfterThePlayButtonAnnouncesNothing) {
    {
        PlayerWorld w;
        w.loadOnly(3, settings("on", "9", 5));
        // Cancelling between the request to load and its completion means the library arrives with
        // no announcement pending. The id stays unrecorded, so being silent does not count as
        // being seen.
        w.movies().stopShowNewVideo();  // the play button came first
        w.settle();
        EXPECT_FALSE(app::media::NewVideoHint::getInstance().shown());
        EXPECT_EQ(w.movies().lastVideoId(), "");
        w.movies().show();  // opening the player counts as seeing the newest
        EXPECT_EQ(w.movies().lastVideoId(), "9");
    }
    // The second world has fresh singletons, so what keeps it quiet is the stored record from the
    // first one. The blocks must stay in this order.
    PlayerWorld w;
    w.movies().showNewVideoMessage();
    w.load(3, settings("on", "9", 5));
    EXPECT_FALSE(app::media::NewVideoHint::getInstance().shown()) << "seen by opening";
}

TEST(MoviesController, ShowSnapshotsVisibilityOnceAndHideRestoresIt) {
    PlayerWorld w;
    w.load(3);
    w.movies().show();
    EXPECT_FALSE(w.startView->visible());
    EXPECT_TRUE(w.list().shown());
    // By now the start view is hidden. A second snapshot would record it as hidden, and closing
    // the player would leave the stage without it.
    w.movies().show();  // while open: nothing, so the snapshot is not taken again
    platform::Event click("click");
    w.list().onBack(click);
    EXPECT_FALSE(w.movies().isOpen());
    EXPECT_TRUE(w.startView->visible());
    EXPECT_FALSE(w.hiddenView->visible()) << "hidden before show stays hidden";
    EXPECT_FALSE(w.list().shown());
}

TEST(MoviesController, ARefusedLibraryLeavesThePlayerLoading) {
    struct Case {
        const char* asset;
    };
    // Four of these are addresses or an absolute path and are refused for their form; the last has
    // a proper form but names no asset. Each must end the same way: an error text, not ready, and
    // show() doing nothing.
    for (const Case c : {Case{"file:///etc/passwd"}, Case{"http://example.com/player.json"},
                         Case{"https://example.com/player.json"}, Case{"/etc/passwd"}, Case{"movies/nothing.json"}}) {
        SCOPED_TRACE(c.asset);
        PlayerWorld w;
        w.movies().load(c.asset, w.container, episodes(2), settings("on", "1", 5));
        w.settle();
        EXPECT_FALSE(w.movies().isReady());
        EXPECT_FALSE(w.movies().libraryError().empty());
        w.movies().show();
        EXPECT_FALSE(w.movies().isOpen());
    }
}

}  // namespace

namespace {

TEST(NewVideoHint, ShownAgainDuringItsPopItStillSettlesAtItsSize) {
    PlayerWorld w;
    w.load(3, settings("on", "3", 5));
    auto& hint = app::media::NewVideoHint::getInstance();
    hint.show();
    // At 150 ms the popup is part way through growing, so the second show() begins at some scale
    // between. It must settle at exactly 1, not at the scale it was caught at.
    w.hs.advance(150);
    hint.show();
    w.hs.advance(1000);
    EXPECT_DOUBLE_EQ(hint.view()->scaleX(), 1.0);
}

TEST(PlayerScreen, AnEpisodeNumberBeyondTheListIsIgnored) {
    PlayerWorld w;
    w.load(3);
    w.playEpisode(2);
    const auto calls = w.stream().calls.size();
    // With three episodes, 9 is past the end and 0 is below the first, and they come by different
    // routes: a strip event and the controller. Neither may reach the stream or move the index
    // from 1, which is episode 2.
    w.screen().thumbsList()->dispatchEvent(app::media::ThumbEvent(app::media::ThumbEvent::THUMB_CLICKED, 9));
    w.movies().playVideo(0);
    w.hs.frames(1);
    EXPECT_EQ(w.stream().calls.size(), calls);
    EXPECT_EQ(w.screen().curIndex(), 1);
    const app::media::ThumbEvent e(app::media::ThumbEvent::THUMB_CLICKED, 4, true);
    auto copy = e.clone();
    EXPECT_EQ(dynamic_cast<app::media::ThumbEvent&>(*copy).thumbId, 4);
    EXPECT_TRUE(copy->bubbles());
    // rfind with a start of 0 can match only at the beginning, so this tests the prefix and leaves
    // the rest of the text free.
    EXPECT_EQ(e.toString().rfind("[ThumbEvent type=\"thumb clicked\" bubbles=true", 0), 0u);
}

}  // namespace

namespace {

TEST(MoviesController, EpisodesPlayFromTheHostsTheOutreachSettingsAllow) {
    // The setting is in place before the load, and the player is loaded again after the next
    // change, so each check is made against a load that had the settings it tests.
    platform::system::setSetting("outreach.allowedHosts", "cdn.example.org");
    mediatest::PlayerWorld w;
    w.movies().load("movies/player.json", w.container, mediatest::episodes(2), mediatest::settings("on", "1", 5));
    using platform::media::checkStreamUrl;
    EXPECT_TRUE(checkStreamUrl("https://cdn.example.org/ep1.mp4").ok);
    EXPECT_FALSE(checkStreamUrl("https://elsewhere.example.org/ep1.mp4").ok);
    EXPECT_FALSE(checkStreamUrl("http://127.0.0.1:8080/ep1.mp4").ok) << "plain http to this machine needs its setting";
    platform::system::setSetting("outreach.allowLoopbackHttp", "1");
    w.movies().load("movies/player.json", w.container, mediatest::episodes(2), mediatest::settings("on", "1", 5));
    EXPECT_TRUE(checkStreamUrl("http://127.0.0.1:8080/ep1.mp4").ok);
    // Settings and stream policy belong to the whole process and are put back by hand, or later
    // tests would run with this host list. The checks above use EXPECT, so a failed one does not
    // skip these lines.
    platform::system::clearSetting("outreach.allowedHosts");
    platform::system::clearSetting("outreach.allowLoopbackHttp");
    platform::media::streamPolicy() = {};
}

}  // namespace

namespace {

TEST(PlayerScreen, TheBarsButtonsAnswerTapsOnTheScreen) {
    mediatest::PlayerWorld w;
    w.load(3);
    w.playEpisode(1);
    w.report(platform::media::VideoStatus::BufferFull);
    auto& bar = w.player().ctrlBar();
    const auto centre = [&](const char* name) {
        const platform::Rect r = testsupport::must(bar.view()->getChildByName(name))->getBounds(nullptr);
        return platform::Point{r.x + r.width / 2, r.y + r.height / 2};
    };
    const auto full = centre("btnFullScreen");
    w.hs.tap(testsupport::HeadlessStage::kMouse, full.x, full.y);
    w.settle(1);
    EXPECT_TRUE(bar.isFullScreen()) << "tapped at " << full.x << "," << full.y;
    // The centre is worked out again after the switch, because full screen moves and scales the
    // bar; a point taken earlier would miss the button.
    const auto play = centre("playMc");
    const auto mark = w.stream().calls.size();
    w.hs.tap(testsupport::HeadlessStage::kMouse, play.x, play.y);
    w.settle(1);
    // Without a new call, back() would return one left from before the tap, so growth is checked
    // first. The episode is playing by then, which makes the press a pause.
    ASSERT_GT(w.stream().calls.size(), mark);
    EXPECT_EQ(w.stream().calls.back(), "pause");
}

}  // namespace
