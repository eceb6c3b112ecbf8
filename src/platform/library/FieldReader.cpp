/*
 * Gives checked reads of a JSON object. An Obj pairs a JSON value with its path; a typed read
 * looks up its key, tests the value, and either returns it or reports through the shared Diag and
 * returns nullopt. Diag stamps the error with the symbol and frame set at that moment and asks the
 * JsonDoc for the line. Nothing here throws on a bad field, so a caller can read on and gather
 * several errors in one pass.
 */
#include "platform/library/FieldReader.h"

#include <cmath>

#include "platform/library/Names.h"

namespace platform::library {

void Diag::error(std::string_view path, std::string message) {
    Error e;
    e.file = doc_.file();
    e.line = doc_.lineOf(path);
    e.symbol = symbol_;
    e.frame = frame_;
    std::string_view field = path;
    // With the symbol path "symbols.Lamp", the path "symbols.Lamp.content[1].x" is shown as
    // "content[1].x". The line was looked up with the full path, because that is how JsonDoc keys
    // its offsets.
    if (!symbolPath_.empty() && field.starts_with(symbolPath_)) {
        field.remove_prefix(symbolPath_.size());
        if (!field.empty() && field[0] == '.') field.remove_prefix(1);
    }
    e.field = std::string(field);
    e.message = std::move(message);
    out_.push_back(std::move(e));
}

std::string typeName(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::boolean: return "true/false";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return "a number";
        default: return "something else";
    }
}

namespace {
// 1 rather than 1.0; 0.25 as it is.
std::string num(double v) {
    // The size limit keeps the cast within long long, and infinity and NaN fail the test too.
    // Without this branch the limit 1e9 would print with a trailing ".0".
    if (std::floor(v) == v && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    return nlohmann::json(v).dump();
}
}  // namespace

bool parseColour(std::string_view text, uint32_t& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    uint32_t v = 0;
    for (size_t i = 1; i < 7; ++i) {
        const char c = text[i];
        uint32_t d;
        if (c >= '0' && c <= '9') d = static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') d = static_cast<uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') d = static_cast<uint32_t>(c - 'A' + 10);
        else return false;
        // Each digit moves the earlier ones up four bits, so "#FF8000" ends as 0xFF8000. `out` is
        // written only once all six digits have passed.
        v = v * 16 + d;
    }
    out = v;
    return true;
}

Obj::Obj(Diag& diag, const nlohmann::json& j, std::string path, const char* what)
    : diag_(diag), path_(std::move(path)) {
    // Only the address of `j` is kept, so the JSON value must outlive this reader. A wrong type is
    // reported once, here; get() then finds nothing and later reads stay quiet.
    if (j.is_object()) j_ = &j;
    else diag_.error(path_, std::string("expected ") + what + ", got " + typeName(j));
}

void Obj::allow(std::initializer_list<const char*> known) {
    if (!j_) return;
    std::vector<std::string> names(known.begin(), known.end());
    for (auto it = j_->begin(); it != j_->end(); ++it) {
        bool ok = false;
        for (const std::string& k : names) ok = ok || k == it.key();
        if (!ok) diag_.error(at(it.key()), "unknown field" + didYouMean(it.key(), names));
    }
}

bool Obj::has(std::string_view key) const { return get(key) != nullptr; }

const nlohmann::json* Obj::get(std::string_view key) const {
    if (!j_) return nullptr;
    auto it = j_->find(key);
    // A key that holds null is still present, so the typed reads report it as a wrong type and do
    // not treat it as absent.
    return it == j_->end() ? nullptr : &*it;
}

std::optional<double> Obj::number(std::string_view key, double lo, double hi) {
    const nlohmann::json* v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_number()) {
        diag_.error(at(key), "expected a number, got " + typeName(*v));
        return std::nullopt;
    }
    const double d = v->get<double>();
    // NaN would pass both range comparisons, so finiteness has its own test. The limits themselves
    // are allowed values.
    if (!std::isfinite(d) || d < lo || d > hi) {
        diag_.error(at(key), "out of range: " + num(d) + " (allowed " + num(lo) + " to " + num(hi) + ")");
        return std::nullopt;
    }
    return d;
}

std::optional<int> Obj::integer(std::string_view key, int lo, int hi) {
    const nlohmann::json* v = get(key);
    if (!v) return std::nullopt;
    // A float with no fraction counts as whole: 3.0 is read as 3, while 2.5 is refused.
    if (!v->is_number() || (v->is_number_float() && std::floor(v->get<double>()) != v->get<double>())) {
        diag_.error(at(key), "expected a whole number, got " +
                                 (v->is_number() ? v->dump() : typeName(*v)));
        return std::nullopt;
    }
    const double d = v->get<double>();
    // The range is tested on the double, before the cast. A value such as 5000000000 does not fit
    // an int and has to be refused here.
    if (d < lo || d > hi) {
        diag_.error(at(key), "out of range: " + v->dump() + " (allowed " + std::to_string(lo) + " to " +
                                 std::to_string(hi) + ")");
        return std::nullopt;
    }
    return static_cast<int>(d);
}

std::optional<std::string> Obj::string(std::string_view key, bool allowEmpty) {
    const nlohmann::json* v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        diag_.error(at(key), "expected a string, got " + typeName(*v));
        return std::nullopt;
    }
    std::string s = v->get<std::string>();
    // The caller gets nullopt both for this and for an absent key; only the error list tells them
    // apart.
    if (s.empty() && !allowEmpty) {
        diag_.error(at(key), "must not be empty");
        return std::nullopt;
    }
    return s;
}

std::optional<bool> Obj::boolean(std::string_view key) {
    const nlohmann::json* v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) {
        diag_.error(at(key), "expected true or false, got " + typeName(*v));
        return std::nullopt;
    }
    return v->get<bool>();
}

std::optional<uint32_t> Obj::colour(std::string_view key) {
    const nlohmann::json* v = get(key);
    if (!v) return std::nullopt;
    uint32_t c = 0;
    // The type test must come first, because get_ref throws when the value is not a string.
    if (!v->is_string() || !parseColour(v->get_ref<const std::string&>(), c)) {
        diag_.error(at(key), "expected a colour \"#RRGGBB\", got " +
                                 (v->is_string() ? v->dump() : typeName(*v)));
        return std::nullopt;
    }
    return c;
}

std::optional<std::vector<double>> Obj::numbers(std::string_view key, size_t count) {
    const nlohmann::json* v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_array() || v->size() != count) {
        diag_.error(at(key), "expected a list of " + std::to_string(count) + " numbers, got " +
                                 (v->is_array() ? std::to_string(v->size()) + " items" : typeName(*v)));
        return std::nullopt;
    }
    std::vector<double> out;
    for (size_t i = 0; i < count; ++i) {
        const nlohmann::json& e = (*v)[i];
        if (!e.is_number() || !std::isfinite(e.get<double>())) {
            // One bad element drops the whole list, so a caller never gets fewer than `count`
            // numbers. The path names the element, as in "size[1]", which gives the error that
            // element's line.
            diag_.error(JsonDoc::child(at(key), i), "expected a number, got " + typeName(e));
            return std::nullopt;
        }
        out.push_back(e.get<double>());
    }
    return out;
}

std::optional<int> Obj::choice(std::string_view key, std::initializer_list<const char*> choices) {
    const nlohmann::json* v = get(key);
    if (!v) return std::nullopt;
    std::vector<std::string> names(choices.begin(), choices.end());
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "\"" : ", \"") + n + "\"";
    if (!v->is_string()) {
        diag_.error(at(key), "expected one of " + list + ", got " + typeName(*v));
        return std::nullopt;
    }
    const std::string& s = v->get_ref<const std::string&>();
    // The match is exact, including case. The result is the position in `choices`, so reordering a
    // caller's list changes what each returned number stands for.
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == s) return static_cast<int>(i);
    }
    diag_.error(at(key), "\"" + s + "\" is not one of " + list + didYouMean(s, names));
    return std::nullopt;
}

}  // namespace platform::library
