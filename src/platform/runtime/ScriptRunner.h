#pragma once
// Plays a parsed script on a headless session with the manual clock: waits run the frames
// due at the stage rate, input goes in between frames, an interpolated move sends one move
// at each frame's time on the way, and shots and dumps are written into the output folder.
#include <string>

#include "platform/runtime/Script.h"
#include "platform/runtime/Session.h"

namespace platform::runtime {

class ScriptRunner {
public:
    ScriptRunner(Session& session, std::string outDir);

    // Runs every command in turn. Stops early, with true, when the app asks to exit; returns
    // false when a shot or a dump could not be written (the reason is in the log).
    bool run(const Script& script);
    void runCommand(const ScriptCommand& cmd);
    bool failed() const { return failed_; }

private:
    void shot(const ScriptCommand& cmd);
    void dump(const ScriptCommand& cmd);
    std::string outPath(const std::string& name, const char* ext) const;

    Session& session_;
    std::string outDir_;
    std::string file_;
    bool failed_ = false;
};

}  // namespace platform::runtime
