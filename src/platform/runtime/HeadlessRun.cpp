/*
 * Runs the app without a window and turns the outcome into an exit code. The script is parsed and
 * the output folder made first, so a bad script (2) or an unusable folder (1) ends the run before
 * the app exists. Then come the session, silent sound and the app, one frame, the script's
 * commands if there are any, and the teardown.
 */
#include <cstdio>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/input/InputMode.h"
#include "platform/media/FfmpegVideo.h"
#include "platform/net/Http.h"
#include "platform/runtime/PlatformServices.h"
#include "platform/runtime/Runs.h"
#include "platform/runtime/ScriptRunner.h"
#include "platform/runtime/Session.h"
#include "platform/system/DeviceInfo.h"

namespace platform::runtime {

namespace {
constexpr int kHeadlessWidth = 1920;
constexpr int kHeadlessHeight = 1080;
// How long a frame of a headless run waits for the HTTP transfers under way, and for the
// video plays to catch up with the game clock.
constexpr double kSettleMs = 5000;
}  // namespace

int runHeadless(const Options& options, const ApplicationFactory& factory) {
    Script script;
    if (!options.script.empty()) {
        ScriptResult parsed = loadScript(options.script);
        if (auto* err = std::get_if<ScriptError>(&parsed)) {
            std::fprintf(stderr, "%s\n", err->message().c_str());
            return 2;
        }
        script = std::get<Script>(std::move(parsed));
    }
    if (!options.out.empty()) {
        std::error_code ec;
        // An existing folder is no error here, but the call then returns false, so ec and
        // is_directory() are checked instead of its result.
        std::filesystem::create_directories(options.out, ec);
        if (ec || !std::filesystem::is_directory(options.out)) {
            std::fprintf(stderr, "playpark: cannot make the output folder %s\n", options.out.c_str());
            return 1;
        }
        if (!log::setFile(options.out + "/log.txt")) {
            std::fprintf(stderr, "playpark: cannot write %s/log.txt\n", options.out.c_str());
            return 1;
        }
    }
    bool ok = true;
    {
        SessionOptions so;
        so.width = options.size ? options.size->width : kHeadlessWidth;
        so.height = options.size ? options.size->height : kHeadlessHeight;
        so.manualClock = true;
        Session session(so);
        // Declared after the session, so it is destroyed before it.
        AudioSession audio(true);
        net::http().setSettleMs(kSettleMs);
        media::setGameClockPacing(kSettleMs);
        input::setSupportsTouchEvents(system::touchSupported());
        std::unique_ptr<Application> app = factory();
        app->start(session.stage());
        // The script's first command meets an app that has already had a frame.
        session.loop().runFrame();
        if (!script.commands.empty()) {
            ScriptRunner runner(session, options.out);
            ok = runner.run(script);
        }
        app->stop();
        // The app goes while the session and the sound it may use still exist.
        app.reset();
        net::http().setSettleMs(0);
        media::setGameClockPacing(0);
    }
    // Comes after the block, so the session and sound have ended before the log file is let go.
    log::setFile("");
    return ok ? 0 : 1;
}

}  // namespace platform::runtime
