#pragma once
// The text of a data table shipped in the assets (at most `maxBytes`), or the text a test set
// in its place. A file that cannot be read, or is missing, is logged under `tag` (with
// `whenMissing`, what the app does without it) and gives nothing: the table is then empty.
#include <cstddef>
#include <optional>
#include <string>

namespace app::vo {

std::optional<std::string> readAssetTable(const std::optional<std::string>& testText, const char* fileName,
                                          size_t maxBytes, const std::string& tag, const std::string& whenMissing);

}  // namespace app::vo
