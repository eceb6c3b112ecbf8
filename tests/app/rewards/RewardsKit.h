#pragma once
// What the collection's tests share: a headless window with the clip library, a silent
// mixer whose plays are recorded, a log collector (ad requests and analytics are log lines),
// every app single instance fresh, and the saved record of the test's own data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/controller/CaiDanController.h"
#include "app/controller/ScreenSolution.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/RewardsCollectionRecord.h"
#include "app/ui/TreasureMap.h"
#include "platform/audio/Mixer.h"
#include "platform/library/Domain.h"
#include "platform/storage/UserDirs.h"
#include "platform/tween/TweenManager.h"
#include "support/AppReset.h"
#include "support/HeadlessStage.h"
#include "support/LogLines.h"

namespace rewardstest {

using app::controller::CaiDanController;
using app::ui::RewardsCollection;

class RewardsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!platform::library::domain().canCreate("RewardsCollection")) {
            const auto errors = platform::library::loadStartupLibraries();
            ASSERT_TRUE(errors.empty()) << errors.front().text();
        }
    }

    explicit RewardsTest(testsupport::HeadlessStage::Options options = {}) : hs(options) {
        platform::tweens().reset();
        platform::audio::MixerOptions o;
        o.backend = platform::audio::BackendChoice::Silent;
        platform::audio::Mixer::instance().init(o);
        sounds = std::make_shared<platform::audio::SoundRecorder>();
        platform::audio::Mixer::instance().setRecorder(sounds);
        testsupport::resetAppSingletons();
        fit(options.width, options.height);
    }
    ~RewardsTest() override {
        testsupport::resetAppSingletons();
        platform::audio::Mixer::instance().shutdown();
        platform::tweens().reset();
    }

    // The window's size as the start-up tells the screen fitting.
    void fit(double w, double h) {
        auto& screen = app::controller::ScreenSolution::getInstance();
        if (!(screen.scale > 0)) screen.init(1920, 1080);
        screen.update(w, h);
    }

    static std::string recordPath() {
        return platform::storage::dataDir() + "/" + app::ui::RewardsCollectionRecord::NAME + ".json";
    }
    // What an earlier run left in the data folder: the file as it stands, or fields in the
    // platform's record file.
    static void writeFile(const std::string& text) {
        std::filesystem::create_directories(platform::storage::dataDir());
        std::ofstream(recordPath(), std::ios::binary) << text;
    }
    static void writeRecord(const std::string& fields) {
        writeFile(R"({"format": "playpark-record", "version": 1, "data": )" + fields + "}");
    }
    // The fields saved now (null when the file does not parse).
    static nlohmann::json savedRecord() {
        std::ifstream in(recordPath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto file = nlohmann::json::parse(text.str(), nullptr, false);
        return file.is_object() && file.contains("data") ? file["data"] : nlohmann::json();
    }

    // The collection, on the stage.
    std::shared_ptr<RewardsCollection> collection() {
        auto c = RewardsCollection::getInstance();
        if (c && !c->parent()) hs.stage().addChild(c);
        return c;
    }
    std::shared_ptr<platform::MovieClip> part(const std::string& path) {
        std::shared_ptr<platform::DisplayObject> node = collection();
        std::size_t pos = 0;
        while (node && pos <= path.size()) {
            const std::size_t dot = std::min(path.find('.', pos), path.size());
            auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(node);
            node = holder ? holder->getChildByName(path.substr(pos, dot - pos)) : nullptr;
            pos = dot + 1;
        }
        return std::dynamic_pointer_cast<platform::MovieClip>(node);
    }
    int frameOf(const std::string& slotPath) {
        auto clip = part(slotPath);
        return clip ? clip->currentFrame() : -1;
    }
    // Taps the middle of a part of the panel, in window pixels.
    void tapPart(const std::string& path) {
        auto p = part(path);
        ASSERT_TRUE(p) << path;
        const platform::Point at = p->localToGlobal({0, 0});
        hs.tap(testsupport::HeadlessStage::kMouse, at.x, at.y);
    }

    int played(const std::string& id) const {
        int n = 0;
        for (const auto& e : sounds->events()) n += e.kind == platform::audio::SoundEvent::Kind::Play && e.id == id;
        return n;
    }
    int adRequests() const { return log.count("这里出插屏广告"); }
    int analytics(const std::string& name) const { return log.count("[LOG]" + name); }

    // Runs an award's whole show (growth, burst, flight, the back button dropping in).
    void finishShows() { hs.advance(4000); }

    testsupport::LogLines log;
    testsupport::HeadlessStage hs;
    std::shared_ptr<platform::audio::SoundRecorder> sounds;
};

}  // namespace rewardstest
