#pragma once
// A compiled clip library: the symbols of one or more library files, checked and compiled
// together (they may refer to each other, and to symbols of libraries loaded before).
// Immutable once made; clips made from its symbols keep it alive.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Result.h"
#include "platform/library/Error.h"
#include "platform/library/SymbolDef.h"

namespace platform::library {

class Domain;

// Reads a picture file named in a library ("pics/sun.png"): its bytes, or the reason.
using FileReader = std::function<Result<std::string>(const std::string& name)>;

// One library file to compile.
struct Source {
    std::string name;  // shown in errors: "shell.json"
    std::string text;
    // Where its pictures come from (files beside it); without one, a picture is an error.
    FileReader readFile;
};

// Reads pictures from a folder (names are checked to stay inside it).
FileReader folderReader(const std::string& dir);

class Library : public std::enable_shared_from_this<Library> {
public:
    struct File {
        std::string name;
        std::string root;  // the symbol named by the file's "root", or ""
        std::vector<std::string> symbols;
    };

    const std::vector<File>& files() const { return files_; }
    const File* file(std::string_view name) const;
    const SymbolDef* find(std::string_view name) const;
    const std::deque<SymbolDef>& symbols() const { return symbols_; }

private:
    friend class Compiler;
    std::deque<SymbolDef> symbols_;
    std::unordered_map<std::string, const SymbolDef*> byName_;
    std::vector<File> files_;
    std::vector<std::shared_ptr<const Library>> uses_;  // libraries its symbols refer to
};

struct CompileResult {
    std::shared_ptr<const Library> library;  // nullptr when there are errors
    std::vector<Error> errors;
    bool ok() const { return library != nullptr; }
};

// Checks and compiles the sources as one library. References resolve within the sources
// and then among the symbols `known` holds (may be nullptr). Never runs any class code.
CompileResult compile(std::vector<Source> sources, const Domain* known);

}  // namespace platform::library
