/*
 * Runs the one library tool the options name and gives the program's exit code: for a picture
 * tool, 0 on success, or 1 with the reason on stderr.
 */
#include <cstdio>

#include "platform/library/Tools.h"
#include "platform/render/PangoText.h"
#include "platform/runtime/Runs.h"

namespace platform::runtime {

int runTool(const Options& options) {
    installTextBackend();  // symbol pictures show their text
    Status done;
    switch (options.tool) {
        // Returns its own exit code, so it skips the check of done that the other tools share.
        case Options::Tool::CheckLibrary: return library::checkLibrary();
        case Options::Tool::RenderSymbol:
            done = library::renderSymbol(options.symbol, options.frame, options.scale, options.out);
            break;
        case Options::Tool::ContactSheet:
            done = library::contactSheet(options.contactSheet, {});
            break;
        case Options::Tool::None: break;
    }
    if (!done) {
        std::fprintf(stderr, "playpark: %s\n", done.error().c_str());
        return 1;
    }
    return 0;
}

}  // namespace platform::runtime
