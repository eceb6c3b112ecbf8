#pragma once
// The loaded clip libraries (the app's class domain): what can be made by name. Start-up
// libraries are loaded together from the assets folder; a library loaded later (a remote
// resource clip, from bytes) adds its symbols, or is rejected whole and changes nothing.
//
// create(name) makes, in this order of lookup:
//   1. the symbol of that name: as its class when "class" names a registered class, else a
//      plain MovieClip (with one warning per unregistered class name); a picture symbol
//      gives a Bitmap;
//   2. the one symbol whose "class" is that name (several such symbols: an error, make one
//      by its symbol name);
//   3. a registered class of that name alone (no art; a clip gets one empty frame);
// else nullptr (with a warning once per name).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Error.h"
#include "platform/library/Library.h"

namespace platform::library {

class Domain {
public:
    // Compiles the sources together and adds them; on any error adds nothing.
    std::vector<Error> add(std::vector<Source> sources);
    // Library files by path (pictures beside each file).
    std::vector<Error> loadFiles(const std::vector<std::string>& paths);
    // A library from memory; `readFile` supplies its pictures, if it has any.
    std::vector<Error> loadBytes(std::string_view bytes, const std::string& name, FileReader readFile = {});

    // By symbol name.
    const SymbolDef* find(std::string_view name) const;
    // The symbols whose "class" is `key`.
    std::vector<const SymbolDef*> withClass(std::string_view key) const;
    // Whether create(name) would make something.
    bool canCreate(std::string_view name) const;
    std::vector<std::string> symbolNames() const;  // sorted
    // The root symbol a loaded file names ("" if none or no such file).
    std::string rootOf(std::string_view file) const;
    const std::vector<std::shared_ptr<const Library>>& libraries() const { return libraries_; }
    // The pixels of a picture symbol (shared: copy before drawing into them), or nullptr.
    BitmapDataPtr bitmapData(std::string_view name) const;

    // See the top of this file. `plain`: no classes anywhere below (art viewing), no scripts
    // of classes.
    std::shared_ptr<DisplayObject> create(std::string_view name, bool plain = false) const;

    void clear();

private:
    std::vector<std::shared_ptr<const Library>> libraries_;
    std::unordered_map<std::string, const SymbolDef*> byName_;
    std::unordered_multimap<std::string, const SymbolDef*> byClass_;
};

// The app's domain.
Domain& domain();

// --- shortcuts on the app's domain ---------------------------------------------------------
std::shared_ptr<DisplayObject> create(std::string_view name);
template <class T>
std::shared_ptr<T> create(std::string_view name);
// Made by the key T was registered under.
template <class T>
std::shared_ptr<T> create();
// A new instance of the class (symbol, registered class) of a shown object, fresh from its
// definition: none of the source's state is copied. nullptr (with an error) when the object
// was not made by the library or the registry.
std::shared_ptr<DisplayObject> cloneOf(const DisplayObject& obj);
BitmapDataPtr bitmapData(std::string_view name);

// Loads every *.json in the assets folder's "library" folder, together; returns the errors
// (empty: loaded). The runtime stops at start-up when there are any.
std::vector<Error> loadStartupLibraries();
// A library file or bytes loaded at run time: added, or rejected whole.
std::vector<Error> loadLibraryFile(const std::string& path);
std::vector<Error> loadLibraryBytes(std::string_view bytes, const std::string& name, FileReader readFile = {});

// The library files of a folder (every entry named *.json, whatever it is: loading one that
// is not a readable file is an error naming it), sorted (not recursing).
std::vector<std::string> libraryFilesIn(const std::string& dir);

namespace detail {
void wrongType(std::string_view name, const DisplayObject& obj, const char* wanted);
void notRegistered(const char* type);
}  // namespace detail

template <class T>
std::shared_ptr<T> create(std::string_view name) {
    std::shared_ptr<DisplayObject> obj = create(name);
    if (!obj) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(obj);
    if (!typed) detail::wrongType(name, *obj, typeid(T).name());
    return typed;
}

template <class T>
std::shared_ptr<T> create() {
    const std::string key = classes::keyOf(std::type_index(typeid(T)));
    if (key.empty()) {
        detail::notRegistered(typeid(T).name());
        return nullptr;
    }
    return create<T>(key);
}
}  // namespace platform::library
