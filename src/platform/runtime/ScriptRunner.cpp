/*
 * Plays a parsed script by turning each command, in script order, into a call on the session, its
 * pointers or its stage. Waits and timed moves advance the session's clock; the other commands act
 * between frames. A shot or dump that fails is logged with the script's file and line and
 * remembered, and the commands after it still run.
 */
#include "platform/runtime/ScriptRunner.h"

#include <fstream>

#include "platform/core/Log.h"
#include "platform/input/DeviceKeys.h"
#include "platform/runtime/TreeDump.h"
#include "platform/system/AppExit.h"

namespace platform::runtime {

using Kind = ScriptCommand::Kind;

ScriptRunner::ScriptRunner(Session& session, std::string outDir)
    : session_(session), outDir_(std::move(outDir)) {}

bool ScriptRunner::run(const Script& script) {
    // Kept for the error lines of shot() and dump(), which are given just the command.
    file_ = script.file;
    for (const ScriptCommand& cmd : script.commands) {
        // Tested between commands, so a long wait during which the app asks to exit still runs to
        // its end.
        if (system::exitRequested()) {
            log::info("script: the app asked to exit; the rest of the script is skipped");
            break;
        }
        runCommand(cmd);
    }
    // Nothing sets failed_ back, so after one failure this runner returns false for later scripts
    // too.
    return !failed_;
}

void ScriptRunner::runCommand(const ScriptCommand& cmd) {
    log::debug("script " + std::to_string(cmd.line) + ": " + cmd.text);
    auto& pointers = session_.pointers();
    switch (cmd.kind) {
        case Kind::Wait: session_.advance(cmd.ms); break;
        case Kind::Press: pointers.pointerDown(cmd.pointer, cmd.x, cmd.y); break;
        case Kind::Move: session_.movePointer(cmd.pointer, cmd.x, cmd.y, cmd.ms); break;
        case Kind::Release: pointers.pointerUp(cmd.pointer, cmd.x, cmd.y); break;
        case Kind::Key: input::sendDeviceKey(session_.stage(), cmd.keyCode); break;
        case Kind::Background: session_.stage().setActive(false); break;
        case Kind::Foreground: session_.stage().setActive(true); break;
        case Kind::Resize:
            session_.stage().setSize(cmd.width, cmd.height);
            session_.loop().invalidate();
            break;
        case Kind::Shot: shot(cmd); break;
        case Kind::Dump: dump(cmd); break;
    }
}

std::string ScriptRunner::outPath(const std::string& name, const char* ext) const {
    return outDir_ + "/" + name + ext;
}

void ScriptRunner::shot(const ScriptCommand& cmd) {
    if (const Status shot = session_.screenshot(outPath(cmd.name, ".png")); !shot) {
        log::error(file_ + ":" + std::to_string(cmd.line) + ": " + shot.error());
        failed_ = true;
    }
}

void ScriptRunner::dump(const ScriptCommand& cmd) {
    const auto json = dumpStage(session_.stage(), session_.gameClock().nowMs(),
                                session_.loop().frameCount());
    const std::string path = outPath(cmd.name, ".json");
    std::ofstream out(path, std::ios::trunc);
    out << json.dump(2) << '\n';
    // Closing flushes the buffer, so an error that appears only when the last bytes are written
    // shows in the test below, as does a file that could not be opened.
    out.close();
    if (!out) {
        log::error(file_ + ":" + std::to_string(cmd.line) + ": cannot write " + path);
        failed_ = true;
    }
}

}  // namespace platform::runtime
