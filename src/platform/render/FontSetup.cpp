/*
 * Builds a fontconfig configuration from a list of font files and makes it the process's current
 * one. The files are checked first, then a generated XML configuration that can use font caches is
 * tried, and if that yields nothing each file is added directly. The current configuration is
 * replaced only at the end, so an earlier failure leaves it as it was.
 */
#include "platform/render/FontSetup.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace platform::render {

namespace {

// fontconfig globs have no escapes: a path with these characters is added file by file.
bool globSafe(const std::string& path) { return path.find_first_of("*?[]") == std::string::npos; }

// Both sets are counted because fonts found through folders land in the system set, and files
// added one by one land in the application set.
int fontCount(FcConfig* config) {
    int n = 0;
    for (FcSetName set : {FcSetSystem, FcSetApplication}) {
        if (FcFontSet* fs = FcConfigGetFonts(config, set)) n += fs->nfont;
    }
    return n;
}

// A configuration that reads the files' folders through the font cache and accepts only
// the files themselves.
FcConfig* cachedConfig(const std::vector<std::string>& files) {
    // A set, so that files sharing a folder name it once.
    std::set<std::string> dirs;
    std::string accept;
    for (const std::string& f : files) {
        // Giving up here sends the caller to scannedConfig, which takes paths literally.
        if (!globSafe(f)) return nullptr;
        dirs.insert(std::filesystem::path(f).parent_path().string());
        accept += "<glob>" + xmlEscape(f) + "</glob>";
    }
    std::string xml =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig>";
    for (const std::string& d : dirs) xml += "<dir>" + xmlEscape(d) + "</dir>";
    // In fontconfig an accepted font overrides a rejection, so rejecting everything leaves just
    // the listed files out of all those in the folders.
    xml +=
        "<cachedir>/var/cache/fontconfig</cachedir>"
        "<cachedir prefix=\"xdg\">fontconfig</cachedir>"
        "<selectfont><acceptfont>" +
        accept +
        "</acceptfont>"
        "<rejectfont><glob>*</glob></rejectfont></selectfont></fontconfig>\n";
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    // A build can succeed and still find no fonts, so an empty result counts as failure and the
    // slower way gets its turn.
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()),
                                        FcFalse) ||
        !FcConfigBuildFonts(config) || fontCount(config) == 0) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

// A configuration that scans each file (slower: no cache).
FcConfig* scannedConfig(const std::vector<std::string>& files) {
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    for (const std::string& f : files) {
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(f.c_str()))) {
            FcConfigDestroy(config);
            return nullptr;
        }
    }
    if (!FcConfigBuildFonts(config) || fontCount(config) == 0) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

}  // namespace

std::vector<std::string> appFontFiles() {
    return {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
            "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};
}

// Works byte by byte, which leaves UTF-8 intact since its multibyte sequences contain no ASCII
// bytes. Input is read once, so the ampersands it writes are not escaped again: a&b becomes
// a&amp;b.
std::string xmlEscape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

bool restrictFontsTo(const std::vector<std::string>& files, std::string* why) {
    if (files.empty()) {
        if (why) *why = "no font files given";
        return false;
    }
    for (const std::string& f : files) {
        std::error_code ec;
        // The file is also opened, because one that exists may still be unreadable. The error_code
        // form reports a failed lookup as false instead of throwing.
        if (!std::filesystem::is_regular_file(f, ec) || !std::ifstream(f).good()) {
            if (why) *why = f + " is missing";
            return false;
        }
    }
    FcConfig* config = cachedConfig(files);
    if (!config) config = scannedConfig(files);
    if (!config) {
        if (why) *why = "fontconfig could not load " + files.front();
        return false;
    }
    const bool ok = FcConfigSetCurrent(config) == FcTrue;
    FcConfigDestroy(config);  // the current configuration keeps its own reference
    if (!ok && why) *why = "fontconfig refused the configuration";
    return ok;
}

}  // namespace platform::render
