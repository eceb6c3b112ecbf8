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
// The longest name the library looks up; a longer one is refused as such (no symbol or
// class name can be that long), without searching for a suggestion.
inline constexpr size_t kMaxLookupName = 256;
bool isTooLongName(std::string_view name);
// "a name of 100000 characters (the limit is 256)", for the messages that refuse one.
std::string tooLongName(std::string_view name);

// The closest candidate within a small edit distance, or "". Only candidates whose length
// is within that distance of the word's are compared, and each comparison stops as soon as
// it cannot beat the best so far, so the cost stays small for any word; a word longer than
// kMaxLookupName gets no suggestion.
std::string closest(std::string_view word, const std::vector<std::string>& candidates);
// "; did you mean \"x\"?" or "".
std::string didYouMean(std::string_view word, const std::vector<std::string>& candidates);

}  // namespace platform::library
