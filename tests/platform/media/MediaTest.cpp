// The video seam: which addresses may play, the sound stream's buffer, and the decoder on a
// local HTTP server: metadata, buffer full, the end, a seek, a missing file, addresses of
// other schemes and a playlist that points at a local file; paced by the game clock (as in
// headless runs), the same pictures and reports at the same frames on every run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "LocalServer.h"
#include "platform/audio/PcmStream.h"
#include "platform/core/Clock.h"
#include "platform/core/MainQueue.h"
#include "platform/media/FfmpegVideo.h"
#include "platform/media/StreamPolicy.h"
#include "platform/media/VideoStream.h"

namespace {

using namespace platform::media;

TEST(StreamPolicy, PlaysHttpsOnAllowedHostsAndLoopbackHttpOnlyWhenAllowed) {
    StreamPolicy policy;
    policy.hosts = {"cdn.example.org"};
    struct Case {
        const char* url;
        bool loopback;
        bool ok;
        const char* protocols;
    };
    for (const Case c : {
             Case{"https://cdn.example.org/a.mp4", false, true, "https,tls,tcp"},
             Case{"HTTPS://CDN.example.org:8443/a.m3u8?x=1", false, true, "https,tls,tcp"},
             Case{"https://evil.example.org/a.mp4", false, false, ""},
             Case{"https://cdn.example.org.evil.net/a.mp4", false, false, ""},
             Case{"https://user@cdn.example.org/a.mp4", false, false, ""},
             Case{"http://cdn.example.org/a.mp4", false, false, ""},
             Case{"http://127.0.0.1:8080/a.mp4", false, false, ""},
             Case{"http://127.0.0.1:8080/a.mp4", true, true, "http,tcp"},
             Case{"http://localhost/a.mp4", true, true, "http,tcp"},
             Case{"http://[::1]:80/a.mp4", true, true, "http,tcp"},
             Case{"http://10.0.0.1/a.mp4", true, false, ""},
             Case{"file:///etc/passwd", true, false, ""},
             Case{"/etc/passwd", true, false, ""},
             Case{"concat:https://cdn.example.org/a|file:///etc/passwd", true, false, ""},
             Case{"subfile,,start,0,end,0,,:https://cdn.example.org/a", true, false, ""},
             Case{"rtmp://cdn.example.org/live", true, false, ""},
             Case{"https://cdn.example.org/a b.mp4", true, false, ""},
             Case{"https://:443/a.mp4", true, false, ""},
             Case{"", true, false, ""},
         }) {
        policy.loopbackHttp = c.loopback;
        const auto r = checkStreamUrl(c.url, policy);
        EXPECT_EQ(r.ok, c.ok) << c.url << ": " << r.error;
        if (r.ok) {
            EXPECT_EQ(r.protocols(), c.protocols) << c.url;
        } else {
            EXPECT_FALSE(r.error.empty()) << c.url;
        }
    }
}

// Sizes count stereo pairs, not single values: twelve numbers are six pairs, and a capacity of 4
// keeps pairs 3 to 6 and drops the two oldest. At volume 0.5 the next read turns 3, 4, 5 into 1,
// 2, 2, because 1.5 and 2.5 are cut down to whole numbers; the last pair, 6, becomes 3.
TEST(PcmStream, KeepsTheNewestSamplesPausesAndScales) {
    platform::audio::PcmStream pcm(44100, 4);
    const std::vector<int16_t> six = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
    pcm.write(six.data(), 6);
    EXPECT_EQ(pcm.buffered(), 4u);
    EXPECT_EQ(pcm.dropped(), 2u);
    std::vector<int16_t> out(6, -1);
    pcm.setPaused(true);
    // A paused read returns 0 and uses up nothing, which is why all four pairs are still there for
    // the two reads after the pause.
    EXPECT_EQ(pcm.read(out.data(), 3), 0u);
    EXPECT_EQ(out, (std::vector<int16_t>{0, 0, 0, 0, 0, 0}));
    pcm.setPaused(false);
    pcm.setVolume(0.5);
    EXPECT_EQ(pcm.read(out.data(), 3), 3u);
    EXPECT_EQ(out, (std::vector<int16_t>{1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(pcm.read(out.data(), 3), 1u) << "one left, then silence";
    EXPECT_EQ(out, (std::vector<int16_t>{3, 3, 0, 0, 0, 0}));
}

// The decoder on clips served over loopback http.
class Decoder : public ::testing::Test, public StreamListener {
protected:
    // Runs once for the whole suite. A clip that could not be made is only noted in ok(), and
    // SetUp turns that into a failed assertion for each test. The process id in the folder name
    // keeps runs at the same time apart.
    static void SetUpTestSuite() {
        dir() = (std::filesystem::temp_directory_path() / ("playpark-video-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir());
        ok() = mediatest::makeClip(dir() + "/clip.mp4", 320, 180, 2.0);
        std::FILE* f = std::fopen((dir() + "/local.m3u8").c_str(), "w");
        std::fputs("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nfile://" , f);
        std::fputs((dir() + "/clip.mp4\n#EXT-X-ENDLIST\n").c_str(), f);
        std::fclose(f);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir()); }
    static std::string& dir() {
        static std::string d;
        return d;
    }
    static bool& ok() {
        static bool b = false;
        return b;
    }

    void SetUp() override {
        ASSERT_TRUE(ok()) << "the ffmpeg command did not make the clip";
        platform::mainqueue::clear();
        // Taken before the flag changes: the policy is shared by the whole process, and TearDown
        // writes this copy back.
        saved_ = streamPolicy();
        streamPolicy().loopbackHttp = true;
        server_ = std::make_unique<mediatest::LocalServer>(dir());
        conn_ = FfmpegBackend().makeConnection();
        conn_->setListener(this, token_);
        conn_->connect();
        waitFor([&] { return seen(VideoStatus::Connected); });
        stream_ = conn_->createStream();
        stream_->setListener(this, token_);
        stream_->setBufferTime(0.1);
        surface_ = std::make_shared<VideoSurface>();
        stream_->attach(surface_);
    }
    // The stream goes before the connection that made it, and the server after both. Clearing the
    // queue comes last, so that nothing these objects posted is left for the next test.
    void TearDown() override {
        stream_.reset();
        conn_.reset();
        server_.reset();
        platform::mainqueue::clear();
        streamPolicy() = saved_;
    }

    void onVideoStatus(const StatusReport& r) override { reports.push_back(r); }
    void onMetaData(const MetaData& m) override { meta.push_back(m); }

    // Looks only at reports from that index on. Tests take reports.size() before an action and
    // pass it in, so an equal code from an earlier step doesn't count.
    bool seen(VideoStatus code, std::size_t from = 0) const {
        for (std::size_t i = from; i < reports.size(); ++i)
            if (reports[i].code == code) return true;
        return false;
    }
    // Runs the main queue as the frame loop would, until `done` or the time is up.
    bool waitFor(const std::function<bool()>& done, double seconds = 8) {
        // The predicate is checked after each drain, on this thread. One that returns false each
        // time makes this a plain wait with the queue still running, which gives an unwanted
        // report time to turn up.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            platform::mainqueue::drain();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    std::vector<StatusReport> reports;
    std::vector<MetaData> meta;
    std::shared_ptr<char> token_ = std::make_shared<char>();
    std::unique_ptr<mediatest::LocalServer> server_;
    std::unique_ptr<Connection> conn_;
    std::unique_ptr<Stream> stream_;
    std::shared_ptr<VideoSurface> surface_;
    StreamPolicy saved_;
};

TEST_F(Decoder, PlaysAClipToItsEndWithMetadataPicturesAndSeeks) {
    const uint64_t play = stream_->play(server_->url("clip.mp4"));
    ASSERT_TRUE(waitFor([&] { return seen(VideoStatus::BufferFull); }));
    ASSERT_EQ(meta.size(), 1u);
    EXPECT_NEAR(meta[0].duration.value_or(0), 2.0, 0.1);
    EXPECT_EQ(meta[0].width.value_or(0), 320);
    EXPECT_EQ(meta[0].height.value_or(0), 180);
    ASSERT_TRUE(waitFor([&] { return surface_->framesShown() > 5; }));
    EXPECT_EQ(surface_->frame()->width(), 1280) << "made at the surface's size";
    EXPECT_EQ(surface_->frame()->height(), 720);
    EXPECT_GT(stream_->time(), 0);
    // Seek back to 0.5 s: started, completed, buffered again, and it plays on from there.
    const auto mark = reports.size();
    stream_->seek(0.5);
    ASSERT_TRUE(waitFor([&] { return seen(VideoStatus::BufferFull, mark); }));
    EXPECT_TRUE(seen(VideoStatus::SeekStart, mark));
    EXPECT_TRUE(seen(VideoStatus::SeekComplete, mark));
    ASSERT_TRUE(waitFor([&] { return stream_->time() >= 0.5 && stream_->time() < 1.5; }));
    ASSERT_TRUE(waitFor([&] { return seen(VideoStatus::PlayStop); }));
    for (const auto& r : reports) {
        if (r.code != VideoStatus::Connected) {
            EXPECT_EQ(r.play, play);
        }
    }
    EXPECT_GT(stream_->time(), 1.8);
    // An ended play reports no second stop when it is closed.
    const auto after = reports.size();
    stream_->close();
    waitFor([] { return false; }, 0.1);
    EXPECT_FALSE(seen(VideoStatus::PlayStop, after));
}

TEST_F(Decoder, PausingHoldsThePictureAndClosingAPlayReportsItsStop) {
    const uint64_t play = stream_->play(server_->url("clip.mp4"));
    ASSERT_TRUE(waitFor([&] { return seen(VideoStatus::BufferFull); }));
    stream_->pause();
    ASSERT_TRUE(waitFor([&] { return seen(VideoStatus::Paused); }));
    // Lets anything still under way settle before the time is read. The half second after it would
    // be about 12 pictures at 24 a second, so a stream still running would miss the 1e-9 tolerance
    // by far.
    waitFor([] { return false; }, 0.2);
    const double at = stream_->time();
    waitFor([] { return false; }, 0.5);
    EXPECT_NEAR(stream_->time(), at, 1e-9);
    stream_->close();
    // The pause holds the two-second clip short of its end, so this stop has to come from close().
    ASSERT_TRUE(waitFor([&] { return seen(VideoStatus::PlayStop); }));
    EXPECT_EQ(reports.back().play, play);
}

TEST_F(Decoder, RefusedAndMissingAddressesReportStreamNotFound) {
    struct Case {
        std::string url;
    };
    streamPolicy().loopbackHttp = true;
    for (const Case& c : {Case{server_->url("missing.mp4")}, Case{"file://" + dir() + "/clip.mp4"},
                          Case{dir() + "/clip.mp4"}, Case{server_->url("local.m3u8")},
                          Case{"https://127.0.0.1:" + std::to_string(server_->port()) + "/clip.mp4"}}) {
        SCOPED_TRACE(c.url);
        const auto mark = reports.size();
        const auto shown = surface_->framesShown();
        stream_->play(c.url);
        EXPECT_TRUE(waitFor([&] { return seen(VideoStatus::StreamNotFound, mark); }, 10));
        EXPECT_FALSE(seen(VideoStatus::BufferFull, mark));
        EXPECT_EQ(surface_->framesShown(), shown) << "no picture";
    }
}

TEST_F(Decoder, LoopbackHttpNeedsTheSetting) {
    // Switched off after SetUp has connected and made the stream, so play() has to heed the policy
    // as it stands now, not as it was at creation.
    streamPolicy().loopbackHttp = false;
    stream_->play(server_->url("clip.mp4"));
    EXPECT_TRUE(waitFor([&] { return seen(VideoStatus::StreamNotFound); }));
}

// What a paced play did by each frame: pictures shown, the stream's time, reports so far.
struct FrameLog {
    // Counted from the start of the run, because the surface goes on counting from one run to the
    // next.
    uint64_t shown;
    double time;
    std::size_t reports;
    bool operator==(const FrameLog&) const = default;
};

TEST_F(Decoder, PacedByTheGameClockItShowsTheSameAtTheSameFramesEveryRun) {
    auto clock = std::make_shared<platform::ManualClock>(1000);
    platform::setClock(clock);
    setGameClockPacing(5000);
    constexpr double kFrameMs = 1000.0 / 24;
    const auto run = [&](std::vector<FrameLog>& log, int& stopFrame) {
        reports.clear();
        const uint64_t before = surface_->framesShown();
        const uint64_t play = stream_->play(server_->url("clip.mp4"));
        stopFrame = -1;
        for (int frame = 0; frame < 70; ++frame) {
            // A frame as the loop runs it: the main queue, then the services.
            clock->advance(kFrameMs);
            platform::mainqueue::drain();
            settleDecoders(clock->nowMs());
            if (frame == 20) stream_->pause();
            if (frame == 30) stream_->resume();
            log.push_back({surface_->framesShown() - before, stream_->time(), reports.size()});
            // Keeps the first frame that saw the stop; -1 stays when none came within the 70
            // frames, and then fails the lower bound below.
            if (stopFrame < 0 && seen(VideoStatus::PlayStop)) stopFrame = frame;
        }
        for (const auto& r : reports) EXPECT_EQ(r.play, play);
    };
    std::vector<FrameLog> first, second;
    int firstStop = 0, secondStop = 0;
    run(first, firstStop);
    run(second, secondStop);
    // Pacing and clock are global, so they are put back before the checks: a failed ASSERT leaves
    // the test at once and would carry them into the next one.
    setGameClockPacing(0);
    platform::setClock(nullptr);
    EXPECT_EQ(first, second);
    // Two seconds of pictures, one a frame, and ten frames paused: the end comes after
    // about 58 frames of game time, however fast the decoding went.
    EXPECT_GE(firstStop, 56);
    EXPECT_LE(firstStop, 61);
    ASSERT_GT(first.size(), 30u);
    EXPECT_EQ(first[21].time, first[29].time) << "paused: the picture stands";
    EXPECT_NEAR(first[15].time - first[10].time, 5 * kFrameMs / 1000, 0.05) << "one picture a frame";
    // Index 50 is the 51st frame; less the ten paused ones that leaves about 41 pictures, and the
    // bounds allow a little either way.
    EXPECT_GE(first[50].shown, 39u) << "a picture each frame but the ten paused";
    EXPECT_LE(first[50].shown, 42u);
}

}  // namespace
