/*
 * Keeps the loaded libraries and makes display objects from them by name. Files or bytes become
 * sources, add() compiles them against what is loaded already, and the symbols of a successful
 * result are indexed by name and by class. The indexes hold plain pointers into the libraries,
 * which libraries_ keeps alive, so the three are filled and cleared together. create() looks in
 * the name index, then the class index, then the registered classes, and leaves the building to
 * Builder. The free functions at the end work on one domain shared by the whole app.
 */
#include "platform/library/Domain.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/library/Builder.h"
#include "platform/library/MovieClip.h"
#include "platform/library/Names.h"
#include "platform/storage/FileOps.h"

namespace platform::library {

namespace fs = std::filesystem;

namespace {
// 67,108,864 bytes, for a file and for a library from memory alike; exactly that size is still
// accepted by loadBytes().
constexpr size_t kMaxLibraryBytes = 64u << 20;

// A library file's text. Only a regular file is read: a dangling link, a folder, a FIFO or
// a device in the library folder is an error that names it, never skipped or waited on.
Result<std::string> readText(const std::string& path) {
    // The two failures are told apart: an error means the file could not be read, an empty
    // optional that it does not exist.
    Result<std::optional<std::string>> read = storage::fileOps().readFile(path, kMaxLibraryBytes);
    if (!read) return fail("cannot read the library file: " + read.error());
    if (!read->has_value()) return fail("no such library file");
    return std::move(**read);
}

Error fileError(const std::string& file, std::string message) {
    Error e;
    e.file = file;
    e.message = std::move(message);
    return e;
}
}  // namespace

// Nothing in the domain is touched until the compile has succeeded, which is what makes a load all
// or nothing. The emplace by name cannot meet a taken name, since the compiler refuses symbols
// that are loaded already.
std::vector<Error> Domain::add(std::vector<Source> sources) {
    CompileResult r = compile(std::move(sources), this);
    if (!r.ok()) return std::move(r.errors);
    for (const SymbolDef& s : r.library->symbols()) {
        byName_.emplace(s.name, &s);
        if (!s.className.empty()) byClass_.emplace(s.className, &s);
    }
    // Moves the shared pointer and not the library, so the symbol addresses stored just above stay
    // valid.
    libraries_.push_back(std::move(r.library));
    return {};
}

// Reads all files before compiling, so each unreadable one is reported in one go. They are
// compiled as one batch and may use each other's symbols in any order.
std::vector<Error> Domain::loadFiles(const std::vector<std::string>& paths) {
    std::vector<Source> sources;
    std::vector<Error> errors;
    for (const std::string& p : paths) {
        Source s;
        s.name = fs::path(p).filename().string();
        Result<std::string> text = readText(p);
        if (!text) {
            errors.push_back(fileError(p, text.error()));
            continue;
        }
        s.text = std::move(*text);
        // Each file gets a reader for its own folder, so equal picture names in different folders
        // do not mix.
        s.readFile = folderReader(fs::path(p).parent_path().string());
        sources.push_back(std::move(s));
    }
    // Compiling without the unreadable files would only add misleading errors about symbols they
    // define.
    if (!errors.empty()) return errors;
    return add(std::move(sources));
}

std::vector<Error> Domain::loadBytes(std::string_view bytes, const std::string& name, FileReader readFile) {
    // Checked before the bytes are copied into the source.
    if (bytes.size() > kMaxLibraryBytes) return {fileError(name, "the library is larger than 64 MB")};
    Source s;
    s.name = name;
    s.text = std::string(bytes);
    s.readFile = std::move(readFile);
    std::vector<Source> sources;
    sources.push_back(std::move(s));
    return add(std::move(sources));
}

// The pointer belongs to a loaded library, so do not keep it past clear().
const SymbolDef* Domain::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<const SymbolDef*> Domain::withClass(std::string_view key) const {
    std::vector<const SymbolDef*> out;
    auto [a, b] = byClass_.equal_range(std::string(key));
    for (auto it = a; it != b; ++it) out.push_back(it->second);
    // Equal keys come out of the hash map in no fixed order; sorting by name keeps the messages
    // that list them the same from run to run.
    std::sort(out.begin(), out.end(), [](const SymbolDef* x, const SymbolDef* y) { return x->name < y->name; });
    return out;
}

// Follows the lookup order of create() without building anything. Two symbols with the class give
// false even if a class is registered under that name, because create() refuses to choose.
bool Domain::canCreate(std::string_view name) const {
    if (find(name)) return true;
    const size_t linked = withClass(name).size();
    return linked == 1 || (linked == 0 && classes::has(name));
}

std::vector<std::string> Domain::symbolNames() const {
    std::vector<std::string> out;
    out.reserve(byName_.size());
    for (const auto& [n, s] : byName_) out.push_back(n);
    std::sort(out.begin(), out.end());
    return out;
}

// If two loads had a file of the same name, the one loaded first answers.
std::string Domain::rootOf(std::string_view file) const {
    for (const auto& lib : libraries_) {
        if (const Library::File* f = lib->file(file)) return f->root;
    }
    return "";
}

BitmapDataPtr Domain::bitmapData(std::string_view name) const {
    const SymbolDef* s = find(name);
    return s ? s->picture : nullptr;
}

std::shared_ptr<DisplayObject> Domain::create(std::string_view name, bool plain) const {
    if (isTooLongName(name)) {
        // The once-only key uses the length and not the name, so huge names are not stored or
        // logged.
        log::warnOnce("library.unknown-long:" + std::to_string(name.size()),
                      "library: create(): no symbol or registered class has " + tooLongName(name));
        return nullptr;
    }
    const SymbolDef* symbol = find(name);
    if (!symbol) {
        const std::vector<const SymbolDef*> linked = withClass(name);
        // An ambiguous name stops here and does not fall through to a registered class.
        if (linked.size() > 1) {
            std::string list;
            for (const SymbolDef* s : linked) list += (list.empty() ? "\"" : ", \"") + s->name + "\"";
            log::error("library: create(\"" + std::string(name) + "\"): " + std::to_string(linked.size()) +
                       " symbols have that class (" + list + "); make one by its symbol name");
            return nullptr;
        }
        if (linked.size() == 1) symbol = linked[0];
    }
    std::shared_ptr<DisplayObject> obj;
    if (symbol) {
        obj = Builder::instantiate(*symbol, plain);
    } else if (!plain) {
        obj = Builder::classAlone(std::string(name));
    }
    if (!obj) {
        log::warnOnce("library.unknown:" + std::string(name),
                      "library: create(\"" + std::string(name) + "\"): no symbol or registered class of that name" +
                          didYouMean(name, symbolNames()));
        return nullptr;
    }
    // Runs once on the finished object, just before it is handed out, and never for a failed
    // create().
    Builder::finish(*obj);
    return obj;
}

void Domain::clear() {
    // After this the indexes hold dangling pointers until they are cleared too; clearing a map
    // does not follow them.
    libraries_.clear();
    byName_.clear();
    byClass_.clear();
}

Domain& domain() {
    // Built on the first call, so it does not depend on the order in which globals are set up.
    static Domain d;
    return d;
}

std::shared_ptr<DisplayObject> create(std::string_view name) { return domain().create(name); }

std::shared_ptr<DisplayObject> cloneOf(const DisplayObject& obj) {
    std::shared_ptr<DisplayObject> copy = Builder::clone(obj);
    if (!copy) {
        log::error("library: cloneOf: a " + obj.className() + " (\"" + obj.name() +
                   "\") was not made from a library symbol or a registered class");
        return nullptr;
    }
    return copy;
}

BitmapDataPtr bitmapData(std::string_view name) { return domain().bitmapData(name); }

std::vector<std::string> libraryFilesIn(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // Whatever bears the name, also a link to nothing: reading it says what is wrong.
        if (it->path().extension() == ".json") out.push_back(it->path().string());
    }
    // Folder order differs between systems; sorting makes the order of loading and of errors
    // repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<Error> loadStartupLibraries() {
    const std::string dir = assets::path("library");
    std::error_code ec;
    // Checked here because libraryFilesIn() gives an empty list for a missing folder, which would
    // pass as a load without errors.
    if (!fs::is_directory(dir, ec)) return {fileError(dir, "the library folder is missing")};
    return domain().loadFiles(libraryFilesIn(dir));
}

std::vector<Error> loadLibraryFile(const std::string& path) { return domain().loadFiles({path}); }

std::vector<Error> loadLibraryBytes(std::string_view bytes, const std::string& name, FileReader readFile) {
    return domain().loadBytes(bytes, name, std::move(readFile));
}

namespace detail {
// Called by create<T>(name) when the cast fails; the caller then gets nullptr and the object made
// is dropped.
void wrongType(std::string_view name, const DisplayObject& obj, const char* wanted) {
    log::error("library: create(\"" + std::string(name) + "\") made a " + obj.className() +
               ", which is not the type asked for (" + wanted + ")");
}
void notRegistered(const char* type) {
    log::error(std::string("library: create<T>(): type ") + type + " is not a registered class");
}
}  // namespace detail

}  // namespace platform::library
