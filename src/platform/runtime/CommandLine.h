#pragma once
// The options of the playpark program. parseCommandLine() checks everything (unknown options,
// missing or malformed values, options that only make sense together) and gives a clear error;
// it changes no setting itself.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::runtime {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

struct Options {
    bool help = false;
    bool headless = false;
    std::optional<WindowSize> size;
    bool touch = false;
    std::optional<std::string> lang;  // "en", "zh-cn" or "zh-tw"
    std::string script;
    std::string out;
    bool fullscreen = false;
    std::string assets;
    std::string dataDir;
    // --setting NAME=VALUE, repeatable, in the order given (a later one for the same name wins).
    std::vector<std::pair<std::string, std::string>> settings;

    enum class Tool { None, RenderSymbol, ContactSheet, CheckLibrary };
    Tool tool = Tool::None;
    std::string symbol;       // --render-symbol NAME
    int frame = 1;            // --frame N
    double scale = 1;         // --scale S
    std::string contactSheet; // --contact-sheet FILE.png
};

// An option the program brings for itself (the runtime knows nothing of what it means):
// "--NAME VALUE" sets the named setting to VALUE, as "--setting" would.
struct SettingOption {
    std::string name;     // "--cartoon-library"
    std::string value;    // what the value is, for the help text: "ADDRESS"
    std::string setting;  // the setting it sets
    std::string help;     // its lines in the help text (without the option itself)
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
    bool ok() const { return error.empty(); }
};

// `args` without the program name. Accepts "--name value" and "--name=value"; `own` are
// the program's own options.
ParseResult parseCommandLine(const std::vector<std::string>& args, const std::vector<SettingOption>& own = {});

// The text --help prints, the program's own options at the end.
std::string usage(const std::vector<SettingOption>& own = {});

}  // namespace platform::runtime
