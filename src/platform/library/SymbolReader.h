#pragma once
// Reads one symbol of a library file into its SymbolDef: class, layers and keyframes with
// their content, labels and stops, with every field checked. References to other symbols
// stay names here (ElementDef::symbolName); the compiler resolves them.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/library/FieldReader.h"
#include "platform/library/SymbolDef.h"

namespace platform::library {

void readSymbol(Diag& diag, const nlohmann::json& j, const std::string& path, SymbolDef& out);

}  // namespace platform::library
