// The clip-library loader from bytes, as a downloaded library reaches it: compiled against
// nothing loaded, with pictures from a reader that knows one small PNG. When the bytes
// compile, every symbol is made (plain and with classes) and its frames are visited.
#include <algorithm>
#include <string>

#include "FuzzTarget.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/library/Domain.h"
#include "platform/library/MovieClip.h"

namespace {

constexpr std::size_t kMaxSymbolsMade = 64;
constexpr int kMaxFramesVisited = 8;

const std::string& smallPng() {
    static const std::string png = [] {
        platform::BitmapData b(3, 2, true, 0xFF3399CC);
        return b.encodePng();
    }();
    return png;
}

platform::Result<std::string> readPicture(const std::string& name) {
    if (name == "missing.png") return platform::fail("no " + name);
    if (name == "broken.png") return std::string("\x89PNG\r\n\x1a\nnot really", 18);
    return smallPng();
}

void visit(platform::DisplayObject& obj) {
    (void)obj.boundsIn(platform::Matrix{});
    if (auto* clip = dynamic_cast<platform::MovieClip*>(&obj)) {
        const int frames = std::min(clip->totalFrames(), kMaxFramesVisited);
        for (int f = 1; f <= frames; ++f) clip->gotoAndStop(f);
        clip->gotoAndStop(clip->totalFrames());
    }
}

}  // namespace

PLAYPARK_FUZZ_TARGET(library) {
    static const bool quiet = [] {
        platform::log::setStderrLevel(platform::log::Level::Error);
        return true;
    }();
    (void)quiet;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::library::Domain domain;
    const auto errors = domain.loadBytes(bytes, "fuzz.json", readPicture);
    for (const auto& e : errors) (void)e.text();
    if (!errors.empty()) return 0;
    std::size_t made = 0;
    for (const std::string& name : domain.symbolNames()) {
        if (made++ == kMaxSymbolsMade) break;
        for (bool plain : {true, false}) {
            if (auto obj = domain.create(name, plain)) visit(*obj);
        }
    }
    (void)domain.create("NoSuchSymbol");
    return 0;
}
