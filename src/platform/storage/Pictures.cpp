/*
 * Turns PNG bytes into a new file in the pictures folder: it checks the signature, looks for a
 * free name based on the local time and passes the bytes to the atomic writer with replacing
 * switched off. Failures go through one helper, so the logged reason and the returned one are the
 * same.
 */
#include "platform/storage/Pictures.h"

#include "platform/core/Log.h"
#include "platform/storage/AtomicWrite.h"
#include "platform/storage/FileOps.h"
#include "platform/storage/UserDirs.h"

#include <ctime>

namespace platform::storage {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr int kMaxTries = 100;

std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

Failed notSaved(const std::string& why) {
    log::warn("picture not saved: " + why);
    return fail(why);
}

}  // namespace

bool canSavePictures() { return !picturesDir().empty(); }

Result<std::string> savePicture(std::string_view pngBytes) {
    // substr stops at the end of the data, so input shorter than the signature compares unequal
    // and is refused.
    if (pngBytes.substr(0, kPngSignature.size()) != kPngSignature) {
        return notSaved("the data is not a PNG picture");
    }
    std::string dir = picturesDir();
    if (dir.empty()) return notSaved("no pictures folder (neither XDG_PICTURES_DIR nor HOME)");

    AtomicWriteOptions options;
    // Lets other users read the picture, unlike the writer's default of 0600.
    options.mode = 0644;
    options.replace = false;
    const std::string stem = "playpark-" + timeStamp();
    // The stem is fixed before the loop, so the tries share one time: first the plain stem, then
    // "-2" up to "-100".
    for (int n = 1; n <= kMaxTries; ++n) {
        std::string name = stem;
        if (n > 1) {
            name += '-';
            name += std::to_string(n);
        }
        name += ".png";
        if (fileOps().exists(dir + "/" + name)) continue;
        // replace = false: should the name be taken between the check and the rename,
        // the other file stays and this save fails.
        if (Status s = writeAtomically(dir, name, pngBytes, options); !s) return notSaved(s.error());
        log::info("picture saved as " + dir + "/" + name);
        return dir + "/" + name;
    }
    return notSaved("no free file name for " + stem + ".png");
}

}  // namespace platform::storage
