#pragma once
// Tools for authoring the clip library, called from the runtime's command line. They work
// on the app's domain, loading the start-up libraries (from platform::assets::dir()) first
// when nothing is loaded yet. Symbols are drawn as plain clips: the art only, no classes.
// Text is drawn with the pango back-end (installed here when no back-end is).
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/display/BitmapData.h"

namespace platform::library {

// One frame of a symbol, at `scale`, on a light checker, written as PNG. Fails with the
// reason for a library that does not load, an unknown symbol, a frame out of range or a
// failed write.
Status renderSymbol(const std::string& name, int frame, double scale, const std::string& outPng);
// The same, as pixels.
Result<BitmapDataPtr> renderSymbolImage(const std::string& name, int frame, double scale);

// Every symbol (of one library file, when `onlyFile` is given) on one sheet, each scaled to
// fit its cell, with its name under it.
Status contactSheet(const std::string& outPng, std::string_view onlyFile = {});

// Loads and checks every library in the assets folder on its own (the app's domain is not
// touched), prints each error on stderr and a summary on stdout, and warns about classes
// that no C++ class is registered for. Returns 0 when there are no errors, else 1.
int checkLibrary();

}  // namespace platform::library
