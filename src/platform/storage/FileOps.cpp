/*
 * Implements the storage steps with POSIX calls and holds the one shared pointer through which the
 * program reaches them. Callers fetch the installed object with fileOps() and get failures back as
 * messages built from errno. Reading checks the file both by name and again by descriptor, because
 * the name may change hands in between. For a write, createTemp gives out an open descriptor that
 * the caller passes to write and syncFile and must give back through closeFile.
 */
#include "platform/storage/FileOps.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform::storage {

namespace {

// The error number is a parameter because clean-up calls such as close may change errno before the
// message is built.
std::string describe(const std::string& what, const std::string& path, int err) {
    return what + " " + path + ": " + std::generic_category().message(err);
}

// Built on first use, so a caller that runs during static initialisation still finds a working
// object.
std::shared_ptr<FileOps>& current() {
    static std::shared_ptr<FileOps> ops = std::make_shared<PosixFileOps>();
    return ops;
}

// stat follows links, so a symbolic link to a folder counts as a folder.
bool isDir(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

Failed notRegular(const std::string& path, mode_t mode) {
    return fail(path + " is not a regular file (it is " + kindOf(mode) + ")");
}

Failed tooLarge(const std::string& path, std::size_t maxBytes) {
    return fail(path + " is larger than " + std::to_string(maxBytes) + " bytes");
}

}  // namespace

FileOps& fileOps() { return *current(); }

// The reference fileOps() returns does not own the object. One fetched before this call must not
// be used afterwards unless something else still holds the old object.
void setFileOps(std::shared_ptr<FileOps> ops) {
    current() = ops ? std::move(ops) : std::make_shared<PosixFileOps>();
}

Result<std::optional<std::string>> PosixFileOps::readFile(const std::string& path,
                                                          std::size_t maxBytes) {
    // The type first: opening a device can have effects of its own, and opening a FIFO
    // waits for a writer.
    struct stat st {};
    // ENOENT from stat has two causes: the name does not exist, or it is a link whose target does
    // not. Only the first is reported as a missing file, and lstat, which looks at the link
    // itself, tells them apart.
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) {
            struct stat link {};
            if (::lstat(path.c_str(), &link) == 0) {
                return fail(path + " is a link to nothing (dangling symbolic link)");
            }
            return std::optional<std::string>();
        }
        return fail(describe("cannot open", path, errno));
    }
    if (!S_ISREG(st.st_mode)) return notRegular(path, st.st_mode);
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge(path, maxBytes);

    // Without waiting, should something else have taken the name since; the descriptor's
    // own type decides.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // The file was removed after the stat above, which counts as missing and not as an error.
        if (errno == ENOENT) return std::optional<std::string>();
        return fail(describe("cannot open", path, errno));
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const mode_t mode = st.st_mode;
        ::close(fd);
        return notRegular(path, mode);
    }
    // Checked again on the open descriptor, since the file may have grown or been replaced since
    // the first check.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return tooLarge(path, maxBytes);
    }
    std::string out;
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A signal arrived before any byte was read, so the same read is simply repeated.
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return fail(describe("cannot read", path, err));
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        // The file can still grow while it is read, so the limit is applied after each chunk too.
        // A file of exactly maxBytes passes, and the buffer overshoots the limit by at most one 64
        // KiB chunk.
        if (out.size() > maxBytes) {
            ::close(fd);
            return tooLarge(path, maxBytes);
        }
    }
    ::close(fd);
    return std::optional<std::string>(std::move(out));
}

// lstat makes a dangling link count as existing, so a caller looking for a free name skips it. An
// lstat failure of any kind, such as a folder that may not be searched, gives false.
bool PosixFileOps::exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

Status PosixFileOps::makeDirs(const std::string& dir) {
    if (dir.empty()) return fail("no folder given");
    // Every prefix that ends before a slash, then the whole path.
    for (std::size_t pos = 1; pos <= dir.size(); ++pos) {
        // Starting at 1 keeps a leading slash from giving an empty prefix: "/a/b" creates "/a" at
        // position 2 and "/a/b" at position 4.
        if (pos != dir.size() && dir[pos] != '/') continue;
        std::string part = dir.substr(0, pos);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return fail(describe("cannot create folder", part, errno));
        }
    }
    // EEXIST is also what mkdir reports when a plain file has the name, so the loop alone does not
    // prove that the last part is a folder.
    if (!isDir(dir)) return fail(dir + " is not a folder");
    return ok();
}

std::vector<std::string> PosixFileOps::namesStartingWith(const std::string& dir,
                                                         const std::string& prefix) {
    std::vector<std::string> out;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return out;
    while (const dirent* e = ::readdir(d)) {
        std::string_view name(e->d_name);
        if (name.starts_with(prefix)) out.emplace_back(name);
    }
    ::closedir(d);
    return out;
}

Result<TempFile> PosixFileOps::createTemp(const std::string& dir, const std::string& prefix,
                                          unsigned mode) {
    std::string name = dir + "/" + prefix + "XXXXXX";
    // mkostemp overwrites the six X characters in place, so it needs a writable buffer, and
    // afterwards name holds the real path.
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return fail(describe("cannot create a temporary file in", dir, errno));
    // mkostemp creates the file with mode 0600. fchmod then sets exactly the bits asked for, as
    // the umask does not apply to it.
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(name.c_str());
        return fail(describe("cannot set the permissions of", name, err));
    }
    return TempFile{fd, std::move(name)};
}

Status PosixFileOps::write(int fd, std::string_view bytes) {
    std::size_t done = 0;
    // The kernel may accept fewer bytes than offered. If it takes 4 of 10, the next call offers
    // the remaining 6 from offset 4. Empty input makes no call and succeeds.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("write failed: " + std::generic_category().message(errno));
        }
        done += static_cast<std::size_t>(n);
    }
    return ok();
}

Status PosixFileOps::syncFile(int fd) {
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        return fail("fsync failed: " + std::generic_category().message(errno));
    }
    return ok();
}

Status PosixFileOps::closeFile(int fd) {
    // On Linux the descriptor is released even when close reports EINTR.
    if (::close(fd) != 0 && errno != EINTR) {
        return fail("close failed: " + std::generic_category().message(errno));
    }
    return ok();
}

Status PosixFileOps::rename(const std::string& from, const std::string& to, bool replace) {
    if (replace) {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            return fail(describe("cannot rename onto", to, errno));
        }
        return ok();
    }
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return ok();
    }
    // These two errors mean that the flag or the call itself is not supported. Anything else,
    // including EEXIST for a name already taken, is final and must not reach the fallback.
    if (errno != EINVAL && errno != ENOSYS) return fail(describe("cannot rename onto", to, errno));
    // A file system without RENAME_NOREPLACE: a hard link also refuses an existing name.
    if (::link(from.c_str(), to.c_str()) != 0) return fail(describe("cannot link onto", to, errno));
    ::unlink(from.c_str());
    return ok();
}

// Syncing a file does not cover the folder entry that names it, so a rename needs this separate
// sync to survive a power loss.
Status PosixFileOps::syncDir(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return fail(describe("cannot open folder", dir, errno));
    Status result;
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        // Some file systems cannot sync a folder at all; that is not a failure of ours.
        if (errno != EINVAL) result = fail(describe("cannot sync folder", dir, errno));
        break;
    }
    ::close(fd);
    return result;
}

void PosixFileOps::remove(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace platform::storage
