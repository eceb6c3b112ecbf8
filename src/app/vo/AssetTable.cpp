/*
 * Gives a caller its table text from one of two sources and turns each failure into a warning and
 * an empty result.
 */
#include "app/vo/AssetTable.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/storage/FileOps.h"

namespace app::vo {

std::optional<std::string> readAssetTable(const std::optional<std::string>& testText, const char* fileName,
                                          size_t maxBytes, const std::string& tag, const std::string& whenMissing) {
    // Even an empty test text counts as set, and the file is then not touched.
    if (testText) return testText;
    const std::string file = platform::assets::path(fileName);
    auto read = platform::storage::PosixFileOps().readFile(file, maxBytes);
    if (!read) {
        platform::log::warn("[" + tag + "] cannot read " + file + ": " + read.error());
        return std::nullopt;
    }
    // The result has two layers: the outer one reports a read error, the inner one is empty when
    // there is no file.
    if (!*read) {
        platform::log::warn("[" + tag + "] no " + file + ": " + whenMissing);
        return std::nullopt;
    }
    return **read;
}

}  // namespace app::vo
