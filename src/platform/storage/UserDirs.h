#pragma once
// The folders of the user's that the program writes into: its data folder (records) and
// the pictures folder. Each has a default from the environment and a setting that
// overrides it (tests, command-line options).
#include <string>

namespace platform::storage {

// $XDG_DATA_HOME/playpark, else ~/.local/share/playpark (a relative XDG_DATA_HOME is
// ignored, as the XDG rules say). Empty when neither is known.
std::string dataDir();
// Overrides the data folder; an empty path restores the default.
void setDataDir(const std::string& dir);

// $XDG_PICTURES_DIR, else ~/Pictures. Empty when neither is known.
std::string picturesDir();
// Overrides the pictures folder; an empty path restores the default.
void setPicturesDir(const std::string& dir);

}  // namespace platform::storage
