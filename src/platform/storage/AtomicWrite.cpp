/*
 * Carries out an atomic file write as a fixed chain of FileOps calls, where each step runs only if
 * the one before it succeeded. The temporary file is removed on a failure at any step from the
 * write to the rename. The clean-up function finds abandoned temporaries through the same prefix
 * helper the writer uses, so the two must change together.
 */
#include "platform/storage/AtomicWrite.h"

#include "platform/storage/FileOps.h"

namespace platform::storage {

namespace {

// A leading dot keeps the temporary file out of the way of anyone listing the folder.
std::string tempPrefix(const std::string& fileName) { return "." + fileName + ".tmp-"; }

constexpr std::size_t kTempSuffixLength = 6;  // mkstemp's XXXXXX

}  // namespace

Status writeAtomically(const std::string& dir, const std::string& fileName, std::string_view bytes,
                       const AtomicWriteOptions& options) {
    if (fileName.empty() || fileName.find('/') != std::string::npos) return fail("bad file name");
    FileOps& ops = fileOps();
    if (Status s = ops.makeDirs(dir); !s) return s;

    Result<TempFile> temp = ops.createTemp(dir, tempPrefix(fileName), options.mode);
    if (!temp) return fail(temp.error());
    const TempFile t = *temp;

    Status step = ops.write(t.fd, bytes);
    // Synced before the rename: otherwise a crash could leave the target name on a file whose
    // bytes never reached the disk.
    if (step) step = ops.syncFile(t.fd);
    if (!step) {
        (void)ops.closeFile(t.fd);
        ops.remove(t.path);
        return step;
    }
    if (step = ops.closeFile(t.fd); !step) {
        ops.remove(t.path);
        return step;
    }
    if (step = ops.rename(t.path, dir + "/" + fileName, options.replace); !step) {
        ops.remove(t.path);
        return step;
    }
    // The temporary already carries the target name here, so there is nothing to remove.
    if (step = ops.syncDir(dir); !step) return fail("written, but not yet durable: " + step.error());
    return ok();
}

int removeLeftoverTemps(const std::string& dir, const std::string& fileName) {
    FileOps& ops = fileOps();
    const std::string prefix = tempPrefix(fileName);
    int removed = 0;
    for (const std::string& name : ops.namesStartingWith(dir, prefix)) {
        // For "a.json" the prefix has 12 characters, so only names of exactly 18 are removed.
        if (name.size() != prefix.size() + kTempSuffixLength) continue;
        ops.remove(dir + "/" + name);
        ++removed;
    }
    return removed;
}

}  // namespace platform::storage
