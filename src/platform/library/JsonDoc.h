#pragma once
// A JSON document read for the clip library: parsed with nlohmann-json (comments allowed),
// with the line of every object key and array element remembered by path, so that errors
// found later can name their line. Duplicate keys, which a plain parse would silently
// collapse, are errors here.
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
    int lineAt(size_t offset) const;

    std::string file_;
    nlohmann::json root_;
    std::vector<Error> errors_;
    std::vector<size_t> lineStarts_;
    std::unordered_map<std::string, size_t> offsets_;
};

}  // namespace platform::library
