/*
 * Builds a fresh world for each hint test and takes it down again. The clip library is loaded once
 * per process, while the stage, mixer, Ticker and layer are set up in the constructor, so a
 * derived fixture can use them in its own constructor. The controllers, Ticker, mixer and tweens
 * are shared by the process, so the destructor resets them; otherwise one test's state would leak
 * into the next.
 */
#pragma once
// What the hint tests share: a headless stage at 10 frames a second (ticks of exactly
// 100 ms), the Ticker on it, a hint layer, the clip library, and a silent mixer whose
// manifest holds a 1-second prompt "VO_PROMPT" and a 2-second exclusive "VO_OTHER".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controller/HintController.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/SoundHintController.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Ticker.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/display/Sprite.h"
#include "platform/library/Domain.h"
#include "platform/tween/TweenManager.h"
#include "support/HeadlessStage.h"

namespace hintkit {

class HintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Being able to create the hint clip is taken as the sign that the libraries are loaded,
        // so further suites in the same process skip the loading.
        if (!platform::library::domain().canCreate(app::controller::HintController::CLIP)) {
            const auto errors = platform::library::loadStartupLibraries();
            ASSERT_TRUE(errors.empty()) << errors.front().text();
        }
    }
    HintTest() : hs({.frameRate = 10}) {
        // Clears tweens left by an earlier test before anything new is built.
        platform::tweens().reset();
        platform::audio::MixerOptions o;
        o.backend = platform::audio::BackendChoice::Silent;
        platform::audio::SoundManifest m;
        m.add({"VO_PROMPT", "fx/VO_PROMPT.ogg", 1000, platform::audio::SoundKind::Effect});
        m.add({"VO_OTHER", "fx/VO_OTHER.ogg", 2000, platform::audio::SoundKind::Effect});
        o.manifest = m;
        platform::audio::Mixer::instance().init(o);
        sounds = std::make_shared<platform::audio::SoundRecorder>();
        platform::audio::Mixer::instance().setRecorder(sounds);
        // Ticks are driven by the stage's frames, so its rate must match the 10 given to the stage
        // for each tick to be 100 ms.
        app::core::Ticker::getInstance().init(hs.stagePtr(), 10);
        layer = platform::make<platform::Sprite>();
        layer->setName("hintLayer");
        hs.stage().addChild(layer);
    }
    ~HintTest() override {
        // The body runs before the members are destroyed, so the controllers let go while the
        // stage and layer still exist, and the mixer shuts down only after the sound controllers
        // are reset.
        app::controller::HintController::resetForTests();
        app::controller::SoundHintController::resetForTests();
        app::controller::sound::SoundCtrller::resetForTests();
        app::controller::MouseTouch::resetForTests();
        app::core::Ticker::resetForTests();
        platform::audio::Mixer::instance().shutdown();
        platform::tweens().reset();
    }
    // Plays of an id, with their times.
    std::vector<double> playTimes(const std::string& id) const {
        std::vector<double> t;
        for (const auto& e : sounds->events()) {
            if (e.kind == platform::audio::SoundEvent::Kind::Play && e.id == id) t.push_back(e.timeMs);
        }
        return t;
    }
    int count(platform::audio::SoundEvent::Kind kind, const std::string& id) const {
        int n = 0;
        // The comparisons bind tighter than the addition, so each matching event adds 1 and any
        // other adds 0.
        for (const auto& e : sounds->events()) n += e.kind == kind && e.id == id;
        return n;
    }

    // Declared first, so it is constructed before the constructor body needs it and destroyed
    // after the recorder and layer pointers.
    testsupport::HeadlessStage hs;
    std::shared_ptr<platform::audio::SoundRecorder> sounds;
    std::shared_ptr<platform::Sprite> layer;
};

}  // namespace hintkit
