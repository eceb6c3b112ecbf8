/*
 * Reads a small JSON settings file into an AppDescriptor and keeps one current copy for the whole
 * process. loadAppDescriptor reads the bytes and hands them to parseAppDescriptor, which starts
 * from the built-in values, overlays the fields present and then checks the result. Whatever the
 * outcome, a load leaves a usable descriptor in current(), the new one or the built-in one. The
 * accessors at the end read that copy and trigger the default load if nothing has been loaded yet.
 */
#include "platform/system/AppDescriptor.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform::system {

namespace {

using nlohmann::json;

// A file of exactly 65536 bytes is still accepted; one byte more is refused.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// Empty only until the first load, which is how appDescriptor() knows that it has to load.
std::optional<AppDescriptor>& current() {
    static std::optional<AppDescriptor> d;
    return d;
}

bool isIdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-';
}

// Dot-separated parts of letters, digits, '_' and '-', at least two parts.
bool isReverseDomain(std::string_view id) {
    // partEmpty is true right after a dot and at the start, so ".a", "a..b" and "a." all fail.
    // "org.example" ends with parts at 2 and passes; "org" stays at 1 and fails.
    if (id.empty() || id.size() > 200) return false;
    std::size_t parts = 1;
    bool partEmpty = true;
    for (char c : id) {
        if (c == '.') {
            if (partEmpty) return false;
            ++parts;
            partEmpty = true;
        } else if (isIdChar(c)) {
            partEmpty = false;
        } else {
            return false;
        }
    }
    return !partEmpty && parts >= 2;
}

// An absent key counts as success and leaves `out` alone, which is how the built-in value
// survives. Only a value of another JSON type, null included, is an error.
bool takeText(const json& doc, const char* key, std::string& out, std::string& error) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Returns false in every case, so a caller can report and return in one statement; `error` may be
// null.
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

bool isOwnSchemeName(std::string_view scheme) {
    static const char* const wellKnown[] = {
        "http", "https", "file", "javascript", "data", "vbscript", "about", "blob", "market",
        "ftp", "ftps", "sftp", "ssh", "smb", "nfs", "ws", "wss", "mailto", "tel", "sms",
        "intent", "content", "jar", "view-source", "filesystem", "resource", "chrome"};
    // Upper case is refused here, not folded, so a caller with mixed-case input must lower it
    // first, as setAppScheme does.
    if (scheme.empty() || scheme.size() > 32 || scheme[0] < 'a' || scheme[0] > 'z') return false;
    for (char c : scheme) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '.' ||
                  c == '-';
        if (!ok) return false;
    }
    for (const char* known : wellKnown) {
        if (scheme == known) return false;
    }
    return true;
}

std::optional<AppDescriptor> parseAppDescriptor(std::string_view text, std::string* error) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested on the
    // next line.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        fail(error, "not a JSON object");
        return std::nullopt;
    }
    AppDescriptor d;
    std::string why;
    if (!takeText(doc, "id", d.id, why) || !takeText(doc, "name", d.name, why) ||
        !takeText(doc, "aspectRatio", d.aspectRatio, why) ||
        !takeText(doc, "urlScheme", d.urlScheme, why)) {
        fail(error, why);
        return std::nullopt;
    }
    // The checks run on the merged values, so they cover built-in values as well as those from the
    // text.
    if (!isReverseDomain(d.id)) {
        fail(error, "\"id\" is not a reverse-domain id such as org.example.app");
        return std::nullopt;
    }
    if (d.aspectRatio != "landscape" && d.aspectRatio != "portrait" && d.aspectRatio != "any") {
        fail(error, "\"aspectRatio\" is not landscape, portrait or any");
        return std::nullopt;
    }
    if (!isOwnSchemeName(d.urlScheme)) {
        fail(error, "\"urlScheme\" is not a scheme of our own");
        return std::nullopt;
    }
    return d;
}

bool loadAppDescriptor(const std::string& path, std::string* error) {
    const std::string file = path.empty() ? assets::path("app.json") : path;
    std::string why;
    std::optional<AppDescriptor> d;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot open " + file;
    } else {
        // Asks for one byte more than the limit: a read that fills the buffer proves the file too
        // large without reading the rest. gcount() then trims the text to what was really read.
        std::string text(kMaxFileBytes + 1, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxFileBytes) {
            why = file + " is too large";
        } else {
            d = parseAppDescriptor(text, &why);
            if (!d) why = file + ": " + why;
        }
    }
    if (!d) {
        log::warn("app descriptor not used (" + why + "); using the built-in one");
        // A failed load also replaces a descriptor that an earlier call had loaded successfully.
        current() = AppDescriptor{};
        return fail(error, why);
    }
    current() = std::move(d);
    return true;
}

const AppDescriptor& appDescriptor() {
    // Either result of the load fills current(), so the dereference below holds. A later load
    // assigns into the same object, so references handed out earlier then show the new values.
    if (!current()) loadAppDescriptor();
    return *current();
}

const std::string& appId() { return appDescriptor().id; }
const std::string& aspectRatio() { return appDescriptor().aspectRatio; }

}  // namespace platform::system
