/*
 * Ties a command-line option to a named setting: both functions use CARTOON_LIBRARY_SETTING, so
 * the address given to --cartoon-library is what cartoonLibrary() reads back, with "" as its
 * default.
 */
#include "app/DevOptions.h"

#include "platform/system/Settings.h"

namespace app {

std::vector<platform::runtime::SettingOption> commandLineOptions() {
    return {{"--cartoon-library", "ADDRESS", CARTOON_LIBRARY_SETTING,
             "development: load the cartoon player once the remote configuration\n"
             "arrives, with this art library (in the assets: movies/player.json, or\n"
             "https on an allowed host) and the configuration's episodes and settings"}};
}

std::string cartoonLibrary() { return platform::system::setting(CARTOON_LIBRARY_SETTING, ""); }

}  // namespace app
