/*
 * Makes display objects from symbols, frame elements or registered keys, falling back to a plain
 * MovieClip where a symbol's class cannot be used. Creation has two steps: instantiate, classAlone
 * or makeElement returns an object whose own onConstructed has not run, and the caller places it
 * and then calls finish. clone does both steps itself. Exceptions from a registered class's
 * constructor or from onConstructed are caught and logged here, so they do not reach the caller.
 */
#include "platform/library/Builder.h"

#include <exception>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/MovieClip.h"

namespace platform::library {

namespace {

// A null result can mean a constructor that threw or an unknown key, so callers check classes::has
// first to tell them apart.
std::shared_ptr<DisplayObject> constructClass(const std::string& key) {
    try {
        return classes::construct(key);
    } catch (const std::exception& e) {
        log::error("library: constructing class \"" + key + "\" failed: " + e.what());
    } catch (...) {
        log::error("library: constructing class \"" + key + "\" failed");
    }
    return nullptr;
}

std::shared_ptr<TextField> makeText(const ElementDef& e) {
    auto tf = make<TextField>();
    const TextDef& t = e.text;
    tf->setFormat(t.format);
    tf->setWidth(t.width);
    tf->setHeight(t.height);
    tf->setWordWrap(t.wrap);
    // Either is enough: wrapped text without a line break is multiline, and so is unwrapped text
    // that contains one.
    tf->setMultiline(t.wrap || t.text.find('\n') != std::string::npos);
    if (!t.lang.empty()) tf->setLanguage(t.lang);
    tf->setText(t.text);
    // Static text (unnamed) takes no pointer input; named fields are for code and do.
    tf->setMouseEnabled(!e.name.empty());
    return tf;
}

}  // namespace

std::shared_ptr<DisplayObject> Builder::instantiate(const SymbolDef& symbol, bool plain) {
    if (symbol.isPicture()) return make<Bitmap>(symbol.picture);
    std::shared_ptr<MovieClip> clip;
    std::string key;
    if (!plain && !symbol.className.empty()) {
        if (classes::has(symbol.className)) {
            std::shared_ptr<DisplayObject> obj = constructClass(symbol.className);
            clip = std::dynamic_pointer_cast<MovieClip>(obj);
            if (clip) {
                // Set only when the class really made the clip, so a fallback clip is attached
                // with an empty key.
                key = symbol.className;
            } else if (obj) {
                log::warnOnce("library.notclip:" + symbol.className,
                              "library: class \"" + symbol.className + "\" of symbol \"" + symbol.name +
                                  "\" is not a MovieClip; the symbol is made as a plain clip");
            }
        } else {
            log::warnOnce("library.unregistered:" + symbol.className,
                          "library: class \"" + symbol.className + "\" of symbol \"" + symbol.name +
                              "\" (" + symbol.file + ") is not registered; made as a plain clip");
        }
    }
    // Reached without a clip when plain is set, the symbol names no class, or the class is
    // unregistered, threw, or made something other than a MovieClip.
    if (!clip) clip = make<MovieClip>();
    clip->attach(refTo(&symbol), key, plain);
    return clip;
}

std::shared_ptr<DisplayObject> Builder::classAlone(const std::string& key) {
    if (!classes::has(key)) return nullptr;
    std::shared_ptr<DisplayObject> obj = constructClass(key);
    // The cast gives null for a failed construction or a non-clip, so neither is attached to a
    // timeline.
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(obj)) clip->attach(emptySymbol(), key, false);
    return obj;
}

std::shared_ptr<DisplayObject> Builder::makeElement(const ElementDef& element, bool plain) {
    switch (element.kind) {
        case ElementDef::Kind::Instance:
            return element.symbol ? instantiate(*element.symbol, plain) : nullptr;
        case ElementDef::Kind::Text:
            return makeText(element);
        case ElementDef::Kind::Shape: {
            auto shape = make<Shape>();
            shape->graphics() = element.graphics;
            return shape;
        }
    }
    return nullptr;
}

// An exception ends here, so the object stays usable to the caller where it was placed.
void Builder::finish(DisplayObject& obj) {
    auto* clip = dynamic_cast<MovieClip*>(&obj);
    if (!clip) return;
    try {
        clip->onConstructed();
    } catch (const std::exception& e) {
        log::error("library: onConstructed of \"" + clip->symbolName() + "\" failed: " + e.what());
    } catch (...) {
        log::error("library: onConstructed of \"" + clip->symbolName() + "\" failed");
    }
}

// Goes by how obj was made: its symbol first, then its registered class, then its bare type. The
// copy is built anew, and nothing here carries over obj's position or current frame.
std::shared_ptr<DisplayObject> Builder::clone(const DisplayObject& obj) {
    std::shared_ptr<DisplayObject> copy;
    if (const auto* clip = dynamic_cast<const MovieClip*>(&obj)) {
        // A MovieClip subclass with neither a symbol nor a key matches none of these three and
        // gives nullptr.
        if (!clip->symbol_->name.empty()) copy = instantiate(*clip->symbol_, clip->plain_);
        else if (!clip->classKey_.empty()) copy = classAlone(clip->classKey_);
        else if (typeid(obj) == typeid(MovieClip)) copy = make<MovieClip>();
    } else if (const std::string key = classes::keyOf(obj); !key.empty()) {
        copy = classAlone(key);
    } else if (const auto* bmp = dynamic_cast<const Bitmap*>(&obj); bmp && typeid(obj) == typeid(Bitmap)) {
        // Only an exact Bitmap gets here; an unregistered subclass gives nullptr rather than a
        // copy that has lost its type.
        copy = make<Bitmap>(bmp->bitmapData(), bmp->smoothing());
    }
    if (copy) finish(*copy);
    return copy;
}

}  // namespace platform::library
