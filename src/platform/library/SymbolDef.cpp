/*
 * Looks up labels and display lists in a compiled symbol, with frames counted from 1, and makes
 * the shared references that hold it.
 */
#include "platform/library/SymbolDef.h"

#include "platform/library/Library.h"

namespace platform::library {

int SymbolDef::frameOfLabel(std::string_view label) const {
    for (const auto& [label0, frame0] : labels) {
        if (label0 == label) return frame0;
    }
    return 0;
}

std::string SymbolDef::labelOn(int frame) const {
    for (const auto& [text, f] : labels) {
        if (f == frame) return text;
    }
    return "";
}

std::string SymbolDef::labelAtOrBefore(int frame) const {
    std::string best;
    for (const auto& [text, f] : labels) {
        // Relies on labels being sorted by frame, as a later match overwrites an earlier one: with
        // labels at 1 and 10, frame 12 gives the one at 10.
        if (f <= frame) best = text;
    }
    return best;
}

const DisplayList& SymbolDef::frameList(int frame) const {
    static const DisplayList empty;
    if (frame < 1 || frame > static_cast<int>(frames.size())) return empty;
    const auto& list = frames[static_cast<size_t>(frame - 1)];
    return list ? *list : empty;
}

SymbolRef refTo(const SymbolDef* symbol) {
    if (!symbol) return nullptr;
    if (!symbol->owner) return SymbolRef(std::shared_ptr<const void>(), symbol);
    // Shares the library's reference count while pointing at the symbol, so no count is kept for
    // the symbol itself.
    return SymbolRef(symbol->owner->shared_from_this(), symbol);
}

SymbolRef emptySymbol() {
    static const SymbolDef def = [] {
        SymbolDef d;
        d.frames.push_back(std::make_shared<const DisplayList>());
        d.stops.assign(1, 0);
        return d;
    }();
    return SymbolRef(std::shared_ptr<const void>(), &def);
}

}  // namespace platform::library
