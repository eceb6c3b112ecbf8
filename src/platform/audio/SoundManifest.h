#pragma once
// The sound library's table of contents: every sound id with its file (relative to the
// sounds folder), its length and its kind. Read from assets/sounds/manifest.json:
//
//   { "format": 1,
//     "sounds": { "FX_CLICK": { "file": "fx/FX_CLICK.ogg", "ms": 92, "kind": "effect" }, ... } }
//
// A damaged entry is reported and skipped; the others stay usable.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::audio {

enum class SoundKind { Effect, Music, Speech };

std::string_view toString(SoundKind kind);
std::optional<SoundKind> soundKindFromString(std::string_view text);

struct SoundEntry {
    std::string id;
    std::string file;  // relative to the sounds folder, e.g. "fx/FX_CLICK.ogg"
    double lengthMs = 0;
    SoundKind kind = SoundKind::Effect;
};

class SoundManifest {
public:
    // Reads a manifest text. Whatever is readable is kept; every problem found (not JSON,
    // a missing or wrong field, an unsafe file name) is appended to problems, if given.
    static SoundManifest parse(std::string_view json, std::vector<std::string>* problems = nullptr);
    // Reads the file at path; a missing or unreadable file gives an empty manifest and a problem.
    static SoundManifest load(const std::string& path, std::vector<std::string>* problems = nullptr);

    // Adds or replaces an entry. Returns false (and changes nothing) when the id or the
    // file name is not acceptable (see isValidId, isSafeFileName).
    bool add(SoundEntry entry);

    const SoundEntry* find(std::string_view id) const;
    bool contains(std::string_view id) const { return find(id) != nullptr; }
    // In the order they were added (a parsed manifest adds them sorted by id).
    const std::vector<SoundEntry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // Sound ids are letters, digits and underscores.
    static bool isValidId(std::string_view id);
    // A file name stays inside the sounds folder: relative, made of [A-Za-z0-9_.-] parts
    // separated by '/', no "." or ".." part, ending in .ogg or .wav.
    static bool isSafeFileName(std::string_view file);

private:
    std::vector<SoundEntry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace platform::audio
