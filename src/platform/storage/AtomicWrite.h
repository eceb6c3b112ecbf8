#pragma once
// Replaces (or creates) a file so that a reader only ever finds the old content or the new
// content: a temporary file in the same folder is written, synced and renamed over the
// target, and then the folder itself is synced. A failure before the rename leaves the old
// file untouched and removes the temporary one.
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace platform::storage {

struct AtomicWriteOptions {
    unsigned mode = 0600;  // permission bits of the new file
    bool replace = true;   // false: an existing file of that name is an error, never replaced
};

// `fileName` is a bare name inside `dir` (the callers build it; it never contains a slash).
// On failure the message says which step failed. A failure after the rename (the folder
// could not be synced) still leaves the new content.
Status writeAtomically(const std::string& dir, const std::string& fileName, std::string_view bytes,
                       const AtomicWriteOptions& options = {});

// Removes the temporary files a write of `fileName` in `dir` left behind when the process
// died before its rename (".NAME.tmp-XXXXXX"). Only call it while no such write runs.
// Returns how many were removed.
int removeLeftoverTemps(const std::string& dir, const std::string& fileName);

}  // namespace platform::storage
