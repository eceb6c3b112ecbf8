/*
 * Reads picture files from one folder and looks up a library's files and symbols by name. A lookup
 * returns a pointer into the library, so it is valid only while the library lives.
 */
#include "platform/library/Library.h"

#include "platform/library/Names.h"
#include "platform/storage/FileOps.h"

namespace platform::library {

namespace {
constexpr size_t kMaxPictureBytes = 32u << 20;
}  // namespace

FileReader folderReader(const std::string& dir) {
    // The folder name is copied into the closure, so the reader can outlive the caller's string.
    return [dir](const std::string& name) -> Result<std::string> {
        // The name is tested before it is joined to the folder; a refused one never reaches the
        // disk.
        if (!isSafePictureName(name)) return fail("\"" + name + "\" is not a picture name");
        Result<std::optional<std::string>> read =
            storage::fileOps().readFile(dir + "/" + name, kMaxPictureBytes);
        if (!read) return fail("picture file \"" + name + "\" cannot be read: " + read.error());
        if (!read->has_value()) {
            return fail("picture file \"" + name + "\" not found beside the library (in " + dir + ")");
        }
        return std::move(**read);
    };
}

const Library::File* Library::file(std::string_view name) const {
    for (const File& f : files_) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

const SymbolDef* Library::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace platform::library
