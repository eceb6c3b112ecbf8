#pragma once
// The play set's own command-line options, for development, each setting a named setting
// (platform::runtime::SettingOption):
//   --cartoon-library ADDRESS   the cartoon player's art library ("cartoon.library"): once the
//                               remote configuration has arrived, the shell loads the player
//                               with it and the configuration's episodes and settings. Without
//                               it nothing loads the player and its button stays hidden.
#include <string>
#include <vector>

#include "platform/runtime/CommandLine.h"

namespace app {

inline constexpr const char* CARTOON_LIBRARY_SETTING = "cartoon.library";

std::vector<platform::runtime::SettingOption> commandLineOptions();

// The art library the option names, or "".
std::string cartoonLibrary();

}  // namespace app
