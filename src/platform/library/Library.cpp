#include "platform/library/Library.h"

#include <filesystem>
#include <fstream>

#include "platform/library/Names.h"

namespace platform::library {

namespace {
constexpr size_t kMaxPictureBytes = 32u << 20;
}  // namespace

FileReader folderReader(const std::string& dir) {
    return [dir](const std::string& name, std::string& bytes, std::string& error) {
        if (!isSafePictureName(name)) {
            error = "\"" + name + "\" is not a picture name";
            return false;
        }
        const std::string path = dir + "/" + name;
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        std::ifstream in(path, std::ios::binary);
        if (ec || !in) {
            error = "picture file \"" + name + "\" not found beside the library (in " + dir + ")";
            return false;
        }
        if (size > kMaxPictureBytes) {
            error = "picture file \"" + name + "\" is larger than 32 MB";
            return false;
        }
        bytes.assign(static_cast<size_t>(size), '\0');
        if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
            error = "picture file \"" + name + "\" cannot be read";
            return false;
        }
        return true;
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
