#include <cstdio>

#include "platform/library/Tools.h"
#include "platform/render/PangoText.h"
#include "platform/runtime/Runs.h"

namespace platform::runtime {

int runTool(const Options& options) {
    installTextBackend();  // symbol pictures show their text
    std::string error;
    switch (options.tool) {
        case Options::Tool::CheckLibrary: return library::checkLibrary();
        case Options::Tool::RenderSymbol:
            if (!library::renderSymbol(options.symbol, options.frame, options.scale, options.out,
                                       &error)) {
                std::fprintf(stderr, "playpark: %s\n", error.c_str());
                return 1;
            }
            return 0;
        case Options::Tool::ContactSheet:
            if (!library::contactSheet(options.contactSheet, {}, &error)) {
                std::fprintf(stderr, "playpark: %s\n", error.c_str());
                return 1;
            }
            return 0;
        case Options::Tool::None: break;
    }
    return 0;
}

}  // namespace platform::runtime
