#pragma once
// Makes display objects from compiled symbols: a picture symbol as a Bitmap, a clip symbol
// as its registered class (or a plain MovieClip) with the children of its frame 1, and the
// elements of a frame (instances, text fields, shapes).
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/library/SymbolDef.h"

namespace platform {
class MovieClip;
}

namespace platform::library {

class Builder {
public:
    // The object of a symbol with frame 1 built; its own onConstructed has not run yet
    // (finish() runs it, once the caller has placed it). `plain`: no classes, below too.
    static std::shared_ptr<DisplayObject> instantiate(const SymbolDef& symbol, bool plain);
    // A registered class alone (no symbol): constructed, given an empty timeline when it is a
    // clip. nullptr when the key is not registered.
    static std::shared_ptr<DisplayObject> classAlone(const std::string& key);
    // The object of one frame element (not named or placed yet, not finished).
    static std::shared_ptr<DisplayObject> makeElement(const ElementDef& element, bool plain);
    // Runs onConstructed of a clip (nothing for other objects).
    static void finish(DisplayObject& obj);
    // A fresh, finished instance of what `obj` was made as (its symbol, or its registered
    // class), or nullptr.
    static std::shared_ptr<DisplayObject> clone(const DisplayObject& obj);
};

}  // namespace platform::library
