#pragma once
// A fresh run of the app's start-up for each test: a headless stage, the clip library, a
// silent mixer whose plays are recorded, every single instance the start-up makes reset,
// and (for the Android path) the scripted native extensions with the system pretending to
// be Android. Everything global it touches is put back when it goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/RiloAdsManager.h"
#include "app/controller/CaiDanController.h"
#include "app/controller/ExternalResManager.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/MoviesController.h"
#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "app/huawei/Huawei.h"
#include "app/permissionreq/PermissionRequest.h"
#include "app/riloads/RiloAds.h"
#include "app/ui/CrossPromo.h"
#include "app/ui/RewardsCollection.h"
#include "app/ui/RiloAds.h"
#include "app/ui/VovaViro.h"
#include "app/ui/WatchVideo.h"
#include "app/ui/WechatInfo.h"
#include "app/vo/GameData.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/library/Domain.h"
#include "platform/native/ScriptedContext.h"
#include "platform/system/Alert.h"
#include "platform/system/AppExit.h"
#include "platform/system/DeviceInfo.h"
#include "platform/tween/TweenManager.h"
#include "support/AppReset.h"
#include "support/HeadlessStage.h"
#include "support/LogLines.h"

namespace startuptest {

using LogLines = testsupport::LogLines;

class StartupWorld : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!platform::library::domain().canCreate("StartScene")) {
            const auto errors = platform::library::loadStartupLibraries();
            ASSERT_TRUE(errors.empty()) << errors.front().text();
        }
    }

    explicit StartupWorld(testsupport::HeadlessStage::Options options = {}) : hs(options) {
        platform::tweens().reset();
        platform::audio::MixerOptions o;
        o.backend = platform::audio::BackendChoice::Silent;
        platform::audio::Mixer::instance().init(o);
        sounds = std::make_shared<platform::audio::SoundRecorder>();
        platform::audio::Mixer::instance().setRecorder(sounds);
        testsupport::resetAppSingletons();
        platform::system::clearExitRequest();
        app::vo::GameData::stage = std::static_pointer_cast<platform::Stage>(hs.stagePtr());
    }

    ~StartupWorld() override {
        testsupport::resetAppSingletons();
        platform::native::useUnavailableExtensions();
        platform::system::setOsOverride("");
        platform::system::setAlertHook(nullptr);
        platform::system::clearExitRequest();
        platform::audio::Mixer::instance().shutdown();
        platform::tweens().reset();
    }

    // The Android path: the system says Android and the extensions are scripted.
    void becomeAndroid() {
        platform::system::setOsOverride("Android 13");
        extensions = platform::native::useScriptedExtensions();
    }
    std::shared_ptr<platform::native::ScriptedContext> ads() {
        return extensions->context(app::riloads::RiloAds::EXTENSION_ID);
    }
    std::shared_ptr<platform::native::ScriptedContext> permissions() {
        return extensions->context(app::permissionreq::PermissionRequest::EXTENSION_ID);
    }
    // An ad report as the ad extension sends it, delivered on the next frame.
    void adReport(const std::string& level, const std::string& code = "call_as") {
        ads()->sendStatus(code, level);
        hs.frames(1);
    }
    // The four permission answers, in one report.
    void answerAllPermissions() {
        std::string level;
        for (const char* p : app::RiloAdsManager::PERMISSIONS) level += (level.empty() ? "" : "#") + std::string(p) + "|0";
        permissions()->sendStatus("Result", level);
        hs.frames(1);
    }
    // The music ids started so far, in order.
    std::vector<std::string> musicPlayed() const {
        std::vector<std::string> ids;
        for (const auto& e : sounds->events()) {
            if (e.kind == platform::audio::SoundEvent::Kind::Play && e.id.rfind("BG_", 0) == 0) ids.push_back(e.id);
        }
        return ids;
    }
    int played(const std::string& id) const {
        int n = 0;
        for (const auto& e : sounds->events()) n += e.kind == platform::audio::SoundEvent::Kind::Play && e.id == id;
        return n;
    }

    testsupport::HeadlessStage hs;
    std::shared_ptr<platform::audio::SoundRecorder> sounds;
    std::shared_ptr<platform::native::ScriptedExtensions> extensions;
};

}  // namespace startuptest
