#pragma once
// Saving a picture into the user's pictures folder (the photo album of this platform).
// The file name is ours ("playpark-YYYYMMDD-HHMMSS.png", with "-2", "-3" ... when that
// second is taken); the file is written atomically and never replaces an existing one.
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace platform::storage {

// True when there is a pictures folder to save into (see picturesDir()).
bool canSavePictures();

// Saves PNG bytes (checked for the PNG signature) and gives the new file's path. A failure
// is also logged.
Result<std::string> savePicture(std::string_view pngBytes);

}  // namespace platform::storage
