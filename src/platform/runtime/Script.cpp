/*
 * Turns the text of a script into a list of checked commands, or into one error with its file and
 * line. loadScript() reads the file and parseScript() hands the text to a Parser, which splits it
 * into lines, drops comments and lets command() fill in a ScriptCommand from the words. Helpers
 * report by string: empty means good, anything else is the reason. Parsing stops at the first
 * error, so a caller gets either the whole script or no commands.
 */
#include "platform/runtime/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/events/PointerEvent.h"
#include "platform/input/InputMode.h"

namespace platform::runtime {

namespace {

// 24 hours, written out as 86400000 in the error text of duration(); change both together.
constexpr double kMaxWaitMs = 24.0 * 3600 * 1000;
constexpr int kMaxFinger = 99;
// Also written out in the error text of resize.
constexpr int kMaxSide = 16384;
constexpr double kMaxCoordinate = 1e6;

// Splits at any run of white space. That includes a carriage return, so lines ending in CR LF read
// the same as lines ending in LF.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

constexpr size_t kMaxQuoted = 80;

// A word of the script as an error line shows it: in quotes, at most kMaxQuoted bytes of
// it, with control and non-ASCII bytes as \xNN, so that whatever the file holds, the line
// stays short and nothing reaches the terminal but plain text.
std::string quoted(std::string_view word) {
    static const char* hex = "0123456789abcdef";
    std::string out = "'";
    // unsigned char matters: a byte above 0x7f would be negative as a signed char and index
    // outside hex.
    for (unsigned char c : word.substr(0, kMaxQuoted)) {
        // The backslash is escaped too, so a \x1b typed in the script cannot be mistaken for the
        // byte 0x1b, which comes out in that form.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    out += "'";
    if (word.size() > kMaxQuoted) out += "... (" + std::to_string(word.size()) + " bytes)";
    return out;
}

// The whole word must be a finite number: "1e3" gives 1000, "12px" fails because parsing stops at
// the p, and "inf" and "nan" parse but are turned down by isfinite().
bool toNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* begin = s.data();
    // from_chars takes no leading plus sign, so it is stepped over here.
    if (*begin == '+') ++begin;
    const auto r = std::from_chars(begin, s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// Whole numbers only: "2.5" stops at the point, and a value too large for int comes back as an
// error. Unlike toNumber(), this refuses a leading plus.
bool toInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Holds the state of one script: down_ carries the pressed pointers from line to line, so each
// script needs a new Parser.
class Parser {
public:
    explicit Parser(const std::string& file) : file_(file) {}

    ScriptResult parse(std::string_view text) {
        Script script;
        script.file = file_;
        std::istringstream in{std::string(text)};
        std::string raw;
        int lineNo = 0;
        while (std::getline(in, raw)) {
            ++lineNo;
            std::string_view line = raw;
            // A comment starts at the first '#', even inside a word: "wait 40#ms" is read as "wait
            // 40".
            if (const auto hash = line.find('#'); hash != std::string_view::npos) {
                line = line.substr(0, hash);
            }
            const auto words = splitWords(line);
            // Blank and comment lines give no command but are counted, so error lines match the
            // file.
            if (words.empty()) continue;
            ScriptCommand cmd;
            cmd.line = lineNo;
            // The command's text is its words with single spaces between them, without the
            // comment.
            for (const auto& w : words) cmd.text += (cmd.text.empty() ? "" : " ") + w;
            const std::string reason = command(words, cmd);
            if (!reason.empty()) return ScriptError{file_, lineNo, reason};
            script.commands.push_back(std::move(cmd));
        }
        return script;
    }

private:
    using Kind = ScriptCommand::Kind;

    // Fills cmd from the words and returns the reason if they are wrong. On an error cmd may be
    // half filled; parse() then drops it.
    std::string command(const std::vector<std::string>& w, ScriptCommand& cmd) {
        const std::string& verb = w[0];
        // The verb is not counted, so "press 1 10 20" has 3.
        const size_t args = w.size() - 1;
        // Checked before any w[1] or later is read, since those words may not exist.
        auto count = [&](size_t lo, size_t hi, const char* form) -> std::string {
            if (args < lo || args > hi) return std::string("expected '") + form + "'";
            return "";
        };
        std::string err;
        if (verb == "wait") {
            cmd.kind = Kind::Wait;
            if (!(err = count(1, 1, "wait MS")).empty()) return err;
            return duration(w[1], cmd.ms);
        }
        if (verb == "press" || verb == "move" || verb == "release") {
            cmd.kind = verb == "press" ? Kind::Press : verb == "move" ? Kind::Move : Kind::Release;
            if (cmd.kind == Kind::Move) {
                if (!(err = count(3, 4, "move ID X Y [MS]")).empty()) return err;
            } else if (!(err = count(3, 3, cmd.kind == Kind::Press ? "press ID X Y"
                                                                   : "release ID X Y"))
                            .empty()) {
                return err;
            }
            if (!(err = pointer(w[1], cmd.pointer)).empty()) return err;
            if (!(err = coordinate(w[2], "X", cmd.x)).empty()) return err;
            if (!(err = coordinate(w[3], "Y", cmd.y)).empty()) return err;
            // Four arguments get this far just for a move, whose time is optional.
            if (args == 4 && !(err = duration(w[4], cmd.ms)).empty()) return err;
            // Comes last, so down_ changes only for a line whose fields are all good.
            return pointerState(cmd);
        }
        if (verb == "key") {
            cmd.kind = Kind::Key;
            if (!(err = count(1, 1, "key back|home")).empty()) return err;
            if (w[1] == "back") cmd.keyCode = KeyboardEvent::BACK;
            else if (w[1] == "home") cmd.keyCode = KeyboardEvent::HOME;
            else return "unknown key " + quoted(w[1]) + " (back or home)";
            return "";
        }
        if (verb == "background" || verb == "foreground") {
            cmd.kind = verb == "background" ? Kind::Background : Kind::Foreground;
            return count(0, 0, verb.c_str());
        }
        if (verb == "resize") {
            cmd.kind = Kind::Resize;
            if (!(err = count(2, 2, "resize W H")).empty()) return err;
            // toInt() is tried first, so the ranges are compared on numbers that were really read.
            if (!toInt(w[1], cmd.width) || !toInt(w[2], cmd.height) || cmd.width < 1 ||
                cmd.height < 1 || cmd.width > kMaxSide || cmd.height > kMaxSide) {
                return "resize wants whole sides from 1 to 16384, not " + quoted(w[1]) + " " + quoted(w[2]);
            }
            return "";
        }
        if (verb == "shot" || verb == "dump") {
            cmd.kind = verb == "shot" ? Kind::Shot : Kind::Dump;
            if (!(err = count(1, 1, verb == "shot" ? "shot NAME" : "dump NAME")).empty()) return err;
            // Checked while parsing, so a bad name is reported before the first command runs.
            if (!isSafeOutputName(w[1])) {
                return "bad name " + quoted(w[1]) +
                       " (letters, digits, '_', '-' and '.', not starting with '.')";
            }
            cmd.name = w[1];
            return "";
        }
        return "unknown command " + quoted(verb);
    }

    static std::string duration(const std::string& s, double& ms) {
        if (!toNumber(s, ms) || ms < 0 || ms > kMaxWaitMs) {
            return "a time in milliseconds from 0 to 86400000, not " + quoted(s);
        }
        return "";
    }

    static std::string coordinate(const std::string& s, const char* axis, double& v) {
        // The limit holds on both sides of zero, so points left of or above the window are
        // allowed.
        if (!toNumber(s, v) || std::abs(v) > kMaxCoordinate) {
            return std::string(axis) + " must be a number of window pixels, not " + quoted(s);
        }
        return "";
    }

    // Gives the mouse and the fingers one kind of id, so press, move and release treat them alike.
    static std::string pointer(const std::string& s, int& id) {
        if (s == "mouse") {
            id = input::kMouseId;
            return "";
        }
        if (!toInt(s, id) || id < 0 || id > kMaxFinger) {
            return "ID must be 'mouse' or a finger number from 0 to 99, not " + quoted(s);
        }
        return "";
    }

    // Presses and releases must pair up, so that a script says what it means.
    std::string pointerState(const ScriptCommand& cmd) {
        const bool mouse = cmd.pointer == input::kMouseId;
        const std::string who = mouse ? "the mouse button" : "finger " + std::to_string(cmd.pointer);
        const bool isDown = down_.count(cmd.pointer) > 0;
        switch (cmd.kind) {
            case Kind::Press:
                if (isDown) return who + " is already down";
                down_.insert(cmd.pointer);
                return "";
            case Kind::Move:
                // The mouse can move with its button up; a finger has a position only while it
                // touches.
                if (!mouse && !isDown) return who + " is not down (press it first)";
                return "";
            case Kind::Release:
                // After "press 1 5 5" and "release 1 5 5", a second release of finger 1 ends up
                // here.
                if (!isDown) return who + " is not down";
                down_.erase(cmd.pointer);
                return "";
            default: return "";
        }
    }

    std::string file_;
    std::set<int> down_;
};

}  // namespace

std::string ScriptError::message() const {
    if (line <= 0) return file + ": " + reason;
    return file + ":" + std::to_string(line) + ": " + reason;
}

ScriptResult parseScript(std::string_view text, const std::string& file) {
    return Parser(file).parse(text);
}

ScriptResult loadScript(const std::string& path) {
    // Binary, so the bytes arrive unchanged on every platform; splitWords() deals with carriage
    // returns.
    std::ifstream in(path, std::ios::binary);
    if (!in) return ScriptError{path, 0, "cannot read the script"};
    std::ostringstream s;
    s << in.rdbuf();
    return parseScript(s.str(), path);
}

// Allows 1 to 100 characters from a fixed list. Neither slash is on it and a first '.' is refused,
// so a name cannot hold a path or be "..", while "menu-2.a" passes.
bool isSafeOutputName(std::string_view name) {
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    for (char c : name) {
        // Plain ranges, so the answer does not depend on the locale and non-ASCII bytes fail.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

}  // namespace platform::runtime
