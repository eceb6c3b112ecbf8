#pragma once
// Scripted play: a text file of commands, one a line, that drives a headless run
// (docs/scripted-play.md). parseScript() reads and checks the whole file before anything
// runs: an unknown command, a bad number, a bad name, a finger released that is not down...
// each gives the line and the reason.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::runtime {

struct ScriptCommand {
    enum class Kind { Wait, Press, Move, Release, Key, Background, Foreground, Resize, Shot, Dump };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;       // the line as written, for the log
    int pointer = 0;        // Press, Move, Release: input::kMouseId or a finger number
    double x = 0, y = 0;    // Press, Move, Release: window pixels
    double ms = 0;          // Wait; Move: the time the move takes (0: at once)
    int keyCode = 0;        // Key: KeyboardEvent::BACK or HOME
    int width = 0, height = 0;  // Resize
    std::string name;       // Shot, Dump: the file name without its extension
};

struct Script {
    std::string file;
    std::vector<ScriptCommand> commands;
};

struct ScriptError {
    std::string file;
    int line = 0;  // 0: the file as a whole
    std::string reason;
    // "FILE:LINE: reason" (or "FILE: reason").
    std::string message() const;
};

using ScriptResult = std::variant<Script, ScriptError>;

ScriptResult parseScript(std::string_view text, const std::string& file);
// Reads the file and parses it; an unreadable file is an error of line 0.
ScriptResult loadScript(const std::string& path);

// Whether a shot or dump name is safe as a file name: letters, digits, '_', '-' and '.',
// not starting with '.', at most 100 characters.
bool isSafeOutputName(std::string_view name);

}  // namespace platform::runtime
