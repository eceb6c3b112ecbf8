#pragma once
// Name rules of the clip library, and the "did you mean" helper of its error messages.
#include <string>
#include <string_view>
#include <vector>

namespace platform::library {

// Dot-separated identifiers: "Lamp", "ui.StartScene", "canting.Lamp1", "TPL_CLICK_HINT".
bool isQualifiedName(std::string_view name);
// A picture file beside the library: a relative path of letters, digits, '_', '-' and '.'
// segments (no "." or ".." segment, no absolute path, no backslash) ending in ".png".
bool isSafePictureName(std::string_view name);
// The closest candidate within a small edit distance, or "".
std::string closest(std::string_view word, const std::vector<std::string>& candidates);
// "; did you mean \"x\"?" or "".
std::string didYouMean(std::string_view word, const std::vector<std::string>& candidates);

}  // namespace platform::library
