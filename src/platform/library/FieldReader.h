#pragma once
// Strict reading of the library's JSON objects: every field is checked for its type and
// range, and any field the reader does not know is an error (with a "did you mean"), so a
// typo never passes silently. Errors name the file, line, symbol, frame and field.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/library/Error.h"
#include "platform/library/JsonDoc.h"

namespace platform::library {

// Collects errors with the current context (symbol and frame).
class Diag {
public:
    Diag(const JsonDoc& doc, std::vector<Error>& out) : doc_(doc), out_(out) {}

    void setSymbol(std::string name, std::string path) {
        symbol_ = std::move(name);
        symbolPath_ = std::move(path);
        frame_ = 0;
    }
    void setFrame(int frame) { frame_ = frame; }
    int frame() const { return frame_; }
    const std::string& symbol() const { return symbol_; }

    // `path` is the JSON path of the field ("symbols.Lamp.content[1].x").
    void error(std::string_view path, std::string message);
    const JsonDoc& doc() const { return doc_; }

private:
    const JsonDoc& doc_;
    std::vector<Error>& out_;
    std::string symbol_;
    std::string symbolPath_;
    int frame_ = 0;
};

// "a number", "a string", ...
std::string typeName(const nlohmann::json& j);

class Obj {
public:
    // Reports an error when `j` is not an object (then every read gives nothing).
    Obj(Diag& diag, const nlohmann::json& j, std::string path, const char* what = "an object");

    bool valid() const { return j_ != nullptr; }
    const std::string& path() const { return path_; }
    std::string at(std::string_view key) const { return JsonDoc::child(path_, key); }
    // Reports every field not in `known`.
    void allow(std::initializer_list<const char*> known);
    bool has(std::string_view key) const;
    const nlohmann::json* get(std::string_view key) const;

    // Each read: absent gives nullopt quietly; present but wrong gives nullopt and an error.
    std::optional<double> number(std::string_view key, double lo = -1e9, double hi = 1e9);
    std::optional<int> integer(std::string_view key, int lo, int hi);
    std::optional<std::string> string(std::string_view key, bool allowEmpty = false);
    std::optional<bool> boolean(std::string_view key);
    std::optional<uint32_t> colour(std::string_view key);
    std::optional<std::vector<double>> numbers(std::string_view key, size_t count);
    // One of `choices`; gives its index.
    std::optional<int> choice(std::string_view key, std::initializer_list<const char*> choices);

    Diag& diag() { return diag_; }

private:
    Diag& diag_;
    const nlohmann::json* j_ = nullptr;
    std::string path_;
};

// "#RRGGBB" to 0xRRGGBB.
bool parseColour(std::string_view text, uint32_t& out);

}  // namespace platform::library
