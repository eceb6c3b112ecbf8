/*
 * Turns the argument list into Options or one error sentence, stopping at the first error.
 * parseCommandLine() splits each argument into name and value, using kOptions or the program's own
 * list to tell whether a value follows, and apply() checks and stores it. Rules that span several
 * options wait for checkCombination() at the end, so the order on the command line does not matter
 * to them. A new option needs an entry in kOptions, a branch in apply() and a line in usage().
 */
#include "platform/runtime/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>

#include "platform/system/Settings.h"

namespace platform::runtime {

namespace {

// The error text for --size in apply() spells this number out, so change both together.
constexpr int kMaxWindowSide = 16384;

// takesValue decides whether the parser may take the next argument as the value.
struct OptionSpec {
    const char* name;
    bool takesValue;
};

// A name listed here without a branch in apply() would be accepted and do nothing.
constexpr OptionSpec kOptions[] = {
    {"--help", false},          {"--headless", false},     {"--size", true},
    {"--touch", false},         {"--lang", true},          {"--script", true},
    {"--out", true},            {"--fullscreen", false},   {"--assets", true},
    {"--data-dir", true},       {"--render-symbol", true}, {"--frame", true},
    {"--scale", true},          {"--contact-sheet", true}, {"--check-library", false},
    {"--setting", true},
};

// Matches whole names only; a shortened option is unknown.
const OptionSpec* findOption(std::string_view name) {
    for (const auto& o : kOptions) {
        if (name == o.name) return &o;
    }
    return nullptr;
}

// The whole text must be a number: "12px", " 12" and "+12" fail, and so does a value too large for
// int. `out` may be written even on failure ("12px" leaves 12 there), so go by the result.
bool parseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parseNumber(std::string_view s, double& out) {
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also reads "inf" and "nan", which the last test turns away.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

bool endsWithPng(const std::string& path) {
    // At least one character must stand before the extension: ".png" fails, "a.PNG" passes.
    if (path.size() < 5) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".png";
}

// Splits at the first small 'x'. "1280x720" gives 1280 and 720; "1280x720x2" fails because "720x2"
// is no number, and "1280X720" has no separator. Negative sides parse as numbers and are caught by
// the range check.
std::optional<WindowSize> parseSize(std::string_view s) {
    const auto x = s.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    WindowSize size;
    if (!parseInt(s.substr(0, x), size.width) || !parseInt(s.substr(x + 1), size.height)) {
        return std::nullopt;
    }
    if (size.width < 1 || size.height < 1 || size.width > kMaxWindowSide ||
        size.height > kMaxWindowSide) {
        return std::nullopt;
    }
    return size;
}

// Case and underscore are evened out before the comparison, so "zh_TW" is taken as "zh-tw". There
// is no fallback to the bare language: "en_US" becomes "en-us" and is refused.
std::optional<std::string> parseLang(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
        return c == '_' ? '-' : static_cast<char>(std::tolower(c));
    });
    if (s == "en" || s == "zh-cn" || s == "zh-tw") return s;
    return std::nullopt;
}

// Applies one option's value; returns an error or "".
std::string apply(Options& o, const std::string& name, const std::string& value) {
    // `name` has already been found in kOptions, and `value` is empty for options that take none.
    // On an error the field may already hold the bad value, so Options is of use only when parsing
    // succeeds.
    if (name == "--headless") o.headless = true;
    else if (name == "--touch") o.touch = true;
    else if (name == "--fullscreen") o.fullscreen = true;
    else if (name == "--check-library") o.tool = Options::Tool::CheckLibrary;
    else if (name == "--size") {
        o.size = parseSize(value);
        if (!o.size) return "--size wants WxH with sides from 1 to 16384, not '" + value + "'";
    } else if (name == "--lang") {
        o.lang = parseLang(value);
        if (!o.lang) return "--lang wants en, zh-cn or zh-tw, not '" + value + "'";
    } else if (name == "--frame") {
        if (!parseInt(value, o.frame) || o.frame < 1) {
            return "--frame wants a frame number from 1, not '" + value + "'";
        }
    } else if (name == "--scale") {
        if (!parseNumber(value, o.scale) || o.scale <= 0 || o.scale > 64) {
            return "--scale wants a number above 0 and up to 64, not '" + value + "'";
        }
    } else if (name == "--script") o.script = value;
    else if (name == "--out") o.out = value;
    else if (name == "--assets") o.assets = value;
    else if (name == "--data-dir") o.dataDir = value;
    else if (name == "--setting") {
        // Only the first '=' divides, so the value may contain more of them: "a.b=x=y" sets a.b to
        // "x=y". An empty value is accepted.
        const auto eq = value.find('=');
        const std::string key = value.substr(0, eq);
        if (eq == std::string::npos || !system::isSettingName(key)) {
            return "--setting wants NAME=VALUE with a dot-separated NAME, not '" + value + "'";
        }
        // Repeats are appended in the order given; none is merged or replaced here.
        o.settings.emplace_back(key, value.substr(eq + 1));
    }
    else if (name == "--render-symbol") {
        // A second tool option would overwrite this one, which is why checkCombination() counts
        // the names seen instead of looking at o.tool.
        o.tool = Options::Tool::RenderSymbol;
        o.symbol = value;
    } else if (name == "--contact-sheet") {
        o.tool = Options::Tool::ContactSheet;
        o.contactSheet = value;
    }
    return "";
}

// Returns an error or an empty string, and may also switch `o` to headless. It needs the names as
// well as the values, since a default frame or scale cannot be told from one that was given.
std::string checkCombination(Options& o, const std::set<std::string>& seen) {
    const int tools = static_cast<int>(seen.count("--render-symbol") + seen.count("--contact-sheet") +
                                       seen.count("--check-library"));
    if (tools > 1) return "--render-symbol, --contact-sheet and --check-library go one at a time";
    if ((seen.count("--frame") || seen.count("--scale")) && o.tool != Options::Tool::RenderSymbol) {
        return "--frame and --scale go with --render-symbol";
    }
    // Each tool returns before the checks on scripts and windows below, so those options given
    // beside a tool raise no error here.
    if (o.tool == Options::Tool::RenderSymbol) {
        if (o.out.empty()) return "--render-symbol needs --out FILE.png";
        if (!endsWithPng(o.out)) return "--render-symbol writes a .png file: --out FILE.png";
        return "";
    }
    if (o.tool == Options::Tool::ContactSheet) {
        if (!endsWithPng(o.contactSheet)) return "--contact-sheet writes a .png file";
        return "";
    }
    if (o.tool == Options::Tool::CheckLibrary) return "";
    if (!o.script.empty()) {
        // Set before the --fullscreen test below, so --script with --fullscreen is refused as
        // well.
        o.headless = true;  // scripted play always runs headless
        if (o.out.empty()) return "--script needs --out DIR for its pictures, dumps and log";
    } else if (seen.count("--out")) {
        return "--out goes with --script or --render-symbol";
    }
    if (o.fullscreen && o.headless) return "--fullscreen needs a window, not --headless";
    return "";
}

}  // namespace

// `args` must not include the program's name, which would be refused as an unexpected argument.
ParseResult parseCommandLine(const std::vector<std::string>& args, const std::vector<SettingOption>& own) {
    ParseResult r;
    // Help is looked for first and wins wherever it stands, even beside arguments that would be
    // errors.
    if (std::find(args.begin(), args.end(), "--help") != args.end() ||
        std::find(args.begin(), args.end(), "-h") != args.end()) {
        r.options.help = true;
        return r;
    }
    std::set<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Options start with two dashes, so "-x" ends up here too.
        if (arg.rfind("--", 0) != 0) {
            r.error = "unexpected argument '" + arg + "'";
            return r;
        }
        const auto eq = arg.find('=');
        // Without '=' the length is npos and the whole argument is the name.
        const std::string name = arg.substr(0, eq);
        const OptionSpec* spec = findOption(name);
        // The program's own options all take a value.
        static constexpr OptionSpec kOwn{"", true};
        const SettingOption* mine = nullptr;
        // The built-in options are looked up first, so an own option of the same name is never
        // reached.
        if (!spec) {
            const auto it = std::find_if(own.begin(), own.end(), [&](const SettingOption& o) { return o.name == name; });
            if (it != own.end()) {
                mine = &*it;
                spec = &kOwn;
            }
        }
        if (!spec) {
            r.error = "unknown option '" + name + "'";
            return r;
        }
        // Both spellings count as the same option: "--size=800x600 --size 640x480" is an error.
        // The program's own options may also be given just once.
        if (!seen.insert(name).second && name != "--setting") {
            r.error = name + " is given twice";
            return r;
        }
        std::string value;
        if (spec->takesValue) {
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
            } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                value = args[++i];
            } else {
                r.error = name + " needs a value";
                return r;
            }
            // Catches "--out=" as well as an empty argument after the name.
            if (value.empty()) {
                r.error = name + " needs a value";
                return r;
            }
        } else if (eq != std::string::npos) {
            r.error = name + " takes no value";
            return r;
        }
        if (mine) {
            // An own option is a short way to write a setting: it joins the same list as
            // --setting, in command line order. Its value is not checked here.
            r.options.settings.emplace_back(mine->setting, value);
            continue;
        }
        r.error = apply(r.options, name, value);
        if (!r.ok()) return r;
    }
    r.error = checkCombination(r.options, seen);
    return r;
}

std::string usage(const std::vector<SettingOption>& own) {
    std::string text = R"(usage: playpark [options]

Runs the play set in a window (by default), headless, or as scripted play.

  --help                 this text
  --headless             no window and no display: the manual clock, nothing shown
  --size WxH             the window (or headless stage) in pixels
                         (default: 1280x720 in a window, 1920x1080 headless)
  --fullscreen           fill the screen
  --touch                the platform reports touch support (fingers send touch events)
  --lang en|zh-cn|zh-tw  the language, instead of the system's
  --assets DIR           the assets folder
  --data-dir DIR         the folder of the saved records
  --setting NAME=VALUE   a named setting (repeatable), e.g. the remote configuration's
                         server: --setting outreach.configServer=https://cp.example.org
  --script FILE          scripted play (implies --headless): one command a line, see
                         docs/scripted-play.md; needs --out DIR
  --out DIR              where scripted play writes its pictures, dumps and log.txt

The clip library's tools:
  --render-symbol NAME [--frame N] [--scale S] --out FILE.png
                         one symbol at one frame as a picture
  --contact-sheet FILE.png
                         every symbol on one sheet
  --check-library        load and check every library in the assets folder

Exit codes: 0 done, 1 a failure while running, 2 a bad command line or script.
)";
    if (own.empty()) return text;
    text += "\nThe program's own:\n";
    for (const auto& o : own) {
        text += "  " + o.name + " " + o.value + "\n";
        std::size_t at = 0;
        // Each line of the help text is indented by itself. A newline at the end adds no blank
        // line, since `at` then equals the size, and an empty help text adds nothing.
        while (at < o.help.size()) {
            const auto end = o.help.find('\n', at);
            text += "                         " + o.help.substr(at, end == std::string::npos ? std::string::npos : end - at) + "\n";
            if (end == std::string::npos) break;
            at = end + 1;
        }
    }
    return text;
}

}  // namespace platform::runtime
