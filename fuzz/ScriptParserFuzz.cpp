// The scripted-play parser: any text gives a script or one error line, and an error line
// is short plain text whatever the input held.
#include <cstdlib>
#include <string>
#include <variant>

#include "FuzzTarget.h"
#include "platform/runtime/Script.h"

PLAYPARK_FUZZ_TARGET(script) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::runtime::ScriptResult result = platform::runtime::parseScript(text, "fuzz.txt");
    if (const auto* error = std::get_if<platform::runtime::ScriptError>(&result)) {
        const std::string line = error->message();
        // The file name, the line number, a reason and at most two quoted words of 80 bytes
        // (each up to four times longer escaped).
        if (line.size() > 1000) std::abort();
        for (char c : line) {
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) std::abort();
        }
        return 0;
    }
    const auto& script = std::get<platform::runtime::Script>(result);
    for (const auto& cmd : script.commands) {
        if (cmd.line < 1) std::abort();
        if ((cmd.kind == platform::runtime::ScriptCommand::Kind::Shot ||
             cmd.kind == platform::runtime::ScriptCommand::Kind::Dump) &&
            !platform::runtime::isSafeOutputName(cmd.name)) {
            std::abort();
        }
    }
    return 0;
}
