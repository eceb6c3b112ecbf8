#include "platform/storage/AtomicWrite.h"

#include "platform/storage/FileOps.h"

namespace platform::storage {

namespace {
bool fail(std::string* out, const std::string& message) {
    if (out) *out = message;
    return false;
}
}  // namespace

bool writeAtomically(const std::string& dir, const std::string& fileName, std::string_view bytes,
                     const AtomicWriteOptions& options, std::string* error) {
    if (fileName.empty() || fileName.find('/') != std::string::npos) {
        return fail(error, "bad file name");
    }
    FileOps& ops = fileOps();
    std::string why;
    if (!ops.makeDirs(dir, why)) return fail(error, why);

    // A leading dot keeps the temporary file out of the way of anyone listing the folder.
    std::string tempPath;
    int fd = ops.createTemp(dir, "." + fileName + ".tmp-", options.mode, tempPath, why);
    if (fd < 0) return fail(error, why);

    if (!ops.write(fd, bytes, why) || !ops.syncFile(fd, why)) {
        std::string ignored;
        ops.closeFile(fd, ignored);
        ops.remove(tempPath);
        return fail(error, why);
    }
    if (!ops.closeFile(fd, why)) {
        ops.remove(tempPath);
        return fail(error, why);
    }
    if (!ops.rename(tempPath, dir + "/" + fileName, options.replace, why)) {
        ops.remove(tempPath);
        return fail(error, why);
    }
    if (!ops.syncDir(dir, why)) {
        return fail(error, "written, but not yet durable: " + why);
    }
    return true;
}

}  // namespace platform::storage
