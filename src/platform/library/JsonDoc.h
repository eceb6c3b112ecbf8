#pragma once
// A JSON document read for the clip library: parsed with nlohmann-json (comments allowed),
// so that errors found later can name their line: the line of every object key and array
// element by path. Duplicate keys, which a plain parse would silently collapse, are errors
// here. A well-formed document is parsed once, plainly; the lines are found by a second,
// tracking pass over the text only when an error first asks for one, and a document with
// a fault (bad JSON, a duplicate key, too deep) is read by that tracking pass, which names
// each fault's line.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/library/Error.h"

namespace platform::library {

class JsonDoc {
public:
    // Parses `text`; on failure errors() holds the reason with its line (and root is null).
    JsonDoc(std::string file, std::string_view text);

    bool ok() const { return errors_.empty(); }
    const std::vector<Error>& errors() const { return errors_; }
    const nlohmann::json& root() const { return root_; }
    const std::string& file() const { return file_; }

    // The line of the value at `path` ("symbols.Lamp.content[2].x"), or of the nearest
    // enclosing value that has one; 0 when none is known.
    int lineOf(std::string_view path) const;

    // Path helpers: "a" + key -> "a.key"; "a" + index -> "a[3]".
    static std::string child(std::string_view path, std::string_view key);
    static std::string child(std::string_view path, size_t index);

private:
    // The plain parse into root_: false when the text has a fault, which the tracking pass
    // then names.
    bool parseQuickly();
    // The tracking pass: the lines, the offset of every key and element by path, and the
    // faults found on the way; the document into `root` when given.
    void track(std::vector<Error>& faults, nlohmann::json* root) const;
    int lineAt(size_t offset) const;

    std::string file_;
    std::string text_;
    nlohmann::json root_;
    std::vector<Error> errors_;
    // Filled by the tracking pass, when an error first asks for a line.
    mutable bool tracked_ = false;
    mutable std::vector<size_t> lineStarts_;
    mutable std::unordered_map<std::string, size_t> offsets_;
};

}  // namespace platform::library
