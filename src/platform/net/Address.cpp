/*
 * Decides whether an address or path may be used and returns it in one normal form, or a refusal
 * with its reason. Web addresses go through checkUrl, which filters the text first and then lets
 * libcurl parse it. resolveSource sends http and https there and turns everything else it accepts
 * into a canonical file path, which must then lie inside an allowed folder. Nothing is fetched or
 * opened here, and callers must use the returned form, since that is what was checked.
 */
#include "platform/net/Address.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <system_error>

namespace platform::net {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 0x7f can be.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool hasControlOrSpace(const std::string& s) {
    // The range up to 0x20 includes NUL, so an address that passes can be handed on through
    // c_str() without being cut short. Bytes from 0x80 up pass.
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

// The scheme of "scheme:rest" (lower case), or "" when the text has none. A colon after
// the first slash belongs to a path, not a scheme.
std::string schemeOf(const std::string& s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return {};
    for (std::size_t i = 1; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == ':') return lower(s.substr(0, i));
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    }
    return {};
}

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// The digit's value from 0 to 15, or -1 for any other character, which percentDecode takes as a
// broken escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes %XX escapes; false when an escape is broken or decodes to NUL.
bool percentDecode(const std::string& in, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        // Both digits must be present: "%4" at the end of the text is refused. "%41" gives 4 * 16
        // + 1 = 65, the letter A.
        if (i + 2 >= in.size()) return false;
        const int hi = hexValue(in[i + 1]);
        const int lo = hexValue(in[i + 2]);
        if (hi < 0 || lo < 0) return false;
        const int value = hi * 16 + lo;
        if (value == 0) return false;
        out += static_cast<char>(value);
        // Skips the two digits, so decoded text is not decoded again: "%252e" becomes "%2e", not
        // ".".
        i += 2;
    }
    return true;
}

// The canonical form of an existing or not yet existing path ("" on failure).
fs::path resolvedPath(const fs::path& p) {
    if (p.empty()) return {};
    std::error_code ec;
    // weakly_canonical follows symbolic links in the part of the path that exists and accepts a
    // missing tail, so a file that is not there still gets a path that can be compared.
    fs::path c = fs::weakly_canonical(fs::absolute(p, ec), ec);
    if (ec) return {};
    return c.lexically_normal();
}

// Compares whole path components, not characters: with root /data/assets, /data/assets/a.png is
// inside and /data/assets2/a.png is not. The root itself counts as inside. An empty root or path
// never matches, so a folder that could not be resolved allows nothing.
bool inside(const fs::path& path, const fs::path& root) {
    if (root.empty() || path.empty()) return false;
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty()) break;  // a trailing separator ends the root
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

Source refused(std::string why) {
    Source s;
    s.kind = Source::Kind::Refused;
    s.error = std::move(why);
    return s;
}

}  // namespace

CheckedUrl checkUrl(const std::string& url) {
    CheckedUrl out;
    if (url.empty()) {
        out.error = "empty address";
        return out;
    }
    // Done before parsing, so the c_str() given to libcurl below covers the whole text.
    if (hasControlOrSpace(url)) {
        out.error = "address contains a space or a control character";
        return out;
    }
    const std::string scheme = schemeOf(url);
    if (scheme != "http" && scheme != "https") {
        out.error = scheme.empty() ? "not an http or https address: " + url
                                   : "scheme \"" + scheme + "\" is not allowed (http and https only)";
        return out;
    }
    // The handle frees itself on each return below; the strings read from it are separate
    // allocations that need curl_free.
    std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
    if (!handle) {
        out.error = "out of memory";
        return out;
    }
    if (CURLUcode rc = curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0); rc != CURLUE_OK) {
        out.error = std::string("malformed address: ") + curl_url_strerror(rc);
        return out;
    }
    char* host = nullptr;
    // libcurl may succeed and still give an empty host, so the text is tested as well as the code.
    if (curl_url_get(handle.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK || !host || !*host) {
        curl_free(host);
        out.error = "address has no host";
        return out;
    }
    curl_free(host);
    char* full = nullptr;
    if (curl_url_get(handle.get(), CURLUPART_URL, &full, 0) != CURLUE_OK || !full) {
        curl_free(full);
        out.error = "malformed address";
        return out;
    }
    // Copied before curl_free; callers get libcurl's rebuilt address, not the text they passed in.
    out.url = full;
    curl_free(full);
    out.ok = true;
    return out;
}

Source resolveSource(const std::string& source, const std::string& base,
                     const std::vector<std::string>& roots) {
    if (source.empty()) return refused("empty source");
    // A NUL would end the name early at the system call, so the file opened could differ from the
    // path checked.
    if (source.find('\0') != std::string::npos) return refused("source contains a NUL byte");

    const std::string scheme = schemeOf(source);
    std::string path;
    if (scheme == "http" || scheme == "https") {
        CheckedUrl checked = checkUrl(source);
        if (!checked.ok) return refused(checked.error);
        Source s;
        s.kind = Source::Kind::Remote;
        s.where = std::move(checked.url);
        return s;
    }
    if (scheme == "file") {
        if (source.compare(0, 7, "file://") != 0) return refused("malformed file address: " + source);
        std::string rest = source.substr(7);
        if (rest.compare(0, 9, "localhost") == 0) rest.erase(0, 9);
        if (rest.empty() || rest[0] != '/') return refused("file address is not a local absolute path: " + source);
        // The query and fragment are cut before decoding, so an escaped mark stays in the name:
        // "/a%23b?x" becomes "/a#b".
        const auto cut = rest.find_first_of("?#");
        if (cut != std::string::npos) rest.erase(cut);
        if (!percentDecode(rest, path)) return refused("malformed file address: " + source);
    } else if (!scheme.empty()) {
        return refused("scheme \"" + scheme + "\" is not allowed for loading");
    } else {
        path = source;
    }

    fs::path p(path);
    if (p.is_relative()) p = fs::path(base) / p;
    // Resolved after decoding, so "%2e%2e" counts as ".." just as the plain form does.
    const fs::path resolved = resolvedPath(p);
    if (resolved.empty()) return refused("cannot resolve path: " + path);

    // The base is tried first, then the roots until one matches. They are resolved like the path,
    // so a root that is itself a symbolic link still matches the files under it.
    bool allowed = inside(resolved, resolvedPath(base));
    for (const auto& root : roots) {
        if (allowed) break;
        allowed = inside(resolved, resolvedPath(root));
    }
    if (!allowed) return refused("path is outside the allowed folders: " + path);

    Source s;
    s.kind = Source::Kind::Local;
    // The canonical path is returned, not the caller's spelling, so the file read is the one that
    // was checked.
    s.where = resolved.string();
    return s;
}

}  // namespace platform::net
