/*
 * Builds a sound table from JSON text, checking each entry before it is stored. load() reads the
 * file and hands its text to parse(), which passes the good entries to add(). Entries live in a
 * vector that keeps their order, while index_ maps each id to its position there, so the two must
 * change together. Problems are collected as text and nothing is thrown for malformed JSON.
 */
#include "platform/audio/SoundManifest.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>

namespace platform::audio {

namespace {

void report(std::vector<std::string>* problems, std::string text) {
    if (problems) problems->push_back(std::move(text));
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The ranges are spelled out so the locale has no say; backslash, colon and space are refused.
bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-' || c == '.';
}

}  // namespace

std::string_view toString(SoundKind kind) {
    switch (kind) {
        case SoundKind::Effect: return "effect";
        case SoundKind::Music: return "music";
        case SoundKind::Speech: return "speech";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "effect";
}

std::optional<SoundKind> soundKindFromString(std::string_view text) {
    // The match is exact, so "Music" is not recognised.
    if (text == "effect") return SoundKind::Effect;
    if (text == "music") return SoundKind::Music;
    if (text == "speech") return SoundKind::Speech;
    return std::nullopt;
}

bool SoundManifest::isValidId(std::string_view id) {
    if (id.empty() || id.size() > 128) return false;
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

bool SoundManifest::isSafeFileName(std::string_view file) {
    if (file.empty() || file.size() > 255) return false;
    // The ending is case-sensitive: "a.OGG" is refused.
    if (!endsWith(file, ".ogg") && !endsWith(file, ".wav")) return false;
    std::size_t start = 0;
    // Checks one part per turn. For "fx/A.ogg" (8 characters) it takes "fx", restarts at 3, takes
    // "A.ogg", then start becomes 9 and the loop ends.
    while (start <= file.size()) {
        std::size_t end = file.find('/', start);
        if (end == std::string_view::npos) end = file.size();
        const std::string_view part = file.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;  // also a leading '/'
        for (char c : part) {
            if (!isNameChar(c)) return false;
        }
        start = end + 1;
    }
    return true;
}

bool SoundManifest::add(SoundEntry entry) {
    if (!isValidId(entry.id) || !isSafeFileName(entry.file)) return false;
    // NaN would pass the comparison with 0, so isfinite is needed too. A length of 0 is accepted
    // here, though parse() demands a positive one.
    if (!std::isfinite(entry.lengthMs) || entry.lengthMs < 0) return false;
    if (auto it = index_.find(entry.id); it != index_.end()) {
        // Replacing in place keeps the entry's position, so its index stays right and the order
        // does not change.
        entries_[it->second] = std::move(entry);
        return true;
    }
    // The index must be stored first: entry.id is empty or unspecified once the entry is moved,
    // and size() is the new position only before the push.
    index_.emplace(entry.id, entries_.size());
    entries_.push_back(std::move(entry));
    return true;
}

const SoundEntry* SoundManifest::find(std::string_view id) const {
    // The map is keyed by std::string and needs a real string to look up. The returned pointer
    // goes stale when add() makes the vector grow, so it should not be kept across additions.
    auto it = index_.find(std::string(id));
    return it == index_.end() ? nullptr : &entries_[it->second];
}

SoundManifest SoundManifest::parse(std::string_view json, std::vector<std::string>* problems) {
    SoundManifest m;
    // The false turns exceptions off; bad text then yields a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        report(problems, "sound manifest: not valid JSON");
        return m;
    }
    if (!doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_object()) {
        report(problems, "sound manifest: no \"sounds\" object at the top level");
        return m;
    }
    for (const auto& [id, value] : doc["sounds"].items()) {
        const std::string where = "sound manifest: \"" + id + "\": ";
        if (!isValidId(id)) {
            report(problems, where + "the id may hold only letters, digits and '_'");
            continue;
        }
        if (!value.is_object()) {
            report(problems, where + "entry is not an object");
            continue;
        }
        SoundEntry e;
        e.id = id;
        auto file = value.find("file");
        if (file == value.end() || !file->is_string()) {
            report(problems, where + "\"file\" must be a text");
            continue;
        }
        e.file = file->get<std::string>();
        if (!isSafeFileName(e.file)) {
            report(problems, where + "\"file\" must be a relative .ogg or .wav path inside the "
                                     "sounds folder (got \"" + e.file + "\")");
            continue;
        }
        auto ms = value.find("ms");
        // The order matters: get<double>() throws on a value that is not a number, so is_number()
        // must come first.
        if (ms == value.end() || !ms->is_number() || !std::isfinite(ms->get<double>()) ||
            ms->get<double>() <= 0) {
            report(problems, where + "\"ms\" must be a positive number");
            continue;
        }
        e.lengthMs = ms->get<double>();
        auto kind = value.find("kind");
        // A missing kind keeps the default, Effect, but one that is present and wrong drops the
        // whole entry.
        if (kind != value.end()) {
            auto k = kind->is_string() ? soundKindFromString(kind->get<std::string>())
                                       : std::nullopt;
            if (!k) {
                report(problems, where + "\"kind\" must be \"effect\", \"music\" or \"speech\"");
                continue;
            }
            e.kind = *k;
        }
        // The result can be ignored, since the id, file and length have already passed stricter or
        // equal checks.
        m.add(std::move(e));
    }
    return m;
}

SoundManifest SoundManifest::load(const std::string& path, std::vector<std::string>* problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report(problems, "sound manifest: cannot read " + path);
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Gathered locally first so that each problem can be given the file's path, which parse() does
    // not know.
    std::vector<std::string> found;
    SoundManifest m = parse(text.str(), &found);
    for (auto& p : found) report(problems, path + ": " + p);
    return m;
}

}  // namespace platform::audio
