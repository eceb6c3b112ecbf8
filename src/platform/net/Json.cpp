/*
 * Parses a reply body into a JSON document and reports a parse failure through the same result
 * fields as a failed transfer. toJson() moves the finished result into the larger type, passes a
 * failed one on as it is, and otherwise lets the text returned by parseJson() decide: empty means
 * success, anything else turns the result into Failure::Malformed.
 */
#include "platform/net/Json.h"

#include <exception>
#include <new>
#include <string>

namespace platform::net {

namespace {

// nlohmann's messages read "[json.exception.parse_error.101] parse error at line 1,
// column 9: syntax error while parsing value - ...": keep what went wrong.
std::string describe(const char* what) {
    std::string text = what;
    if (text.rfind("[json.exception.", 0) == 0) {
        const auto close = text.find("] ");
        if (close != std::string::npos) text.erase(0, close + 2);
    }
    if (text.rfind("parse error", 0) == 0) {
        const auto colon = text.find(": ");
        if (colon != std::string::npos) text.erase(0, colon + 2);
    }
    return text;
}

}  // namespace

std::string parseJson(std::string_view text, nlohmann::json& out) {
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
        return {};
    } catch (const nlohmann::json::parse_error& e) {
        return "malformed JSON: " + describe(e.what()) + " at byte " + std::to_string(e.byte);
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, which would otherwise take it.
        return "malformed JSON: out of memory";
    } catch (const std::exception& e) {
        return "malformed JSON: " + describe(e.what());
    }
}

JsonResult toJson(Result result) {
    JsonResult out;
    static_cast<Result&>(out) = std::move(result);
    if (!out.ok) return out;
    std::string error = parseJson(out.body, out.json);
    if (!error.empty()) {
        out.ok = false;
        out.failure = Failure::Malformed;
        out.error = std::move(error);
        out.json = nullptr;
    }
    return out;
}

}  // namespace platform::net
