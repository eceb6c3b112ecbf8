#include "platform/storage/FileOps.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform::storage {

namespace {

std::string describe(const std::string& what, const std::string& path, int err) {
    return what + " " + path + ": " + std::generic_category().message(err);
}

std::shared_ptr<FileOps>& current() {
    static std::shared_ptr<FileOps> ops = std::make_shared<PosixFileOps>();
    return ops;
}

bool isDir(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

FileOps& fileOps() { return *current(); }

void setFileOps(std::shared_ptr<FileOps> ops) {
    current() = ops ? std::move(ops) : std::make_shared<PosixFileOps>();
}

ReadStatus PosixFileOps::readFile(const std::string& path, std::size_t maxBytes,
                                  std::string& out, std::string& error) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        error = describe("cannot open", path, errno);
        return ReadStatus::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = path + " is not a regular file";
        return ReadStatus::Failed;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
        return ReadStatus::Failed;
    }
    std::vector<char> buf(64 * 1024);
    for (;;) {
        ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error = describe("cannot read", path, errno);
            ::close(fd);
            out.clear();
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        out.append(buf.data(), static_cast<std::size_t>(n));
        if (out.size() > maxBytes) {
            ::close(fd);
            out.clear();
            error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
            return ReadStatus::Failed;
        }
    }
    ::close(fd);
    return ReadStatus::Ok;
}

bool PosixFileOps::exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool PosixFileOps::makeDirs(const std::string& dir, std::string& error) {
    if (dir.empty()) {
        error = "no folder given";
        return false;
    }
    // Every prefix that ends before a slash, then the whole path.
    for (std::size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos != dir.size() && dir[pos] != '/') continue;
        std::string part = dir.substr(0, pos);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = describe("cannot create folder", part, errno);
            return false;
        }
    }
    if (!isDir(dir)) {
        error = dir + " is not a folder";
        return false;
    }
    return true;
}

int PosixFileOps::createTemp(const std::string& dir, const std::string& prefix, unsigned mode,
                             std::string& tempPath, std::string& error) {
    std::string templ = dir + "/" + prefix + "XXXXXX";
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = describe("cannot create a temporary file in", dir, errno);
        return -1;
    }
    tempPath.assign(name.data());
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
        error = describe("cannot set the permissions of", tempPath, errno);
        ::close(fd);
        ::unlink(tempPath.c_str());
        return -1;
    }
    return fd;
}

bool PosixFileOps::write(int fd, std::string_view bytes, std::string& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "write failed: " + std::generic_category().message(errno);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool PosixFileOps::syncFile(int fd, std::string& error) {
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        error = "fsync failed: " + std::generic_category().message(errno);
        return false;
    }
    return true;
}

bool PosixFileOps::closeFile(int fd, std::string& error) {
    // On Linux the descriptor is released even when close reports EINTR.
    if (::close(fd) != 0 && errno != EINTR) {
        error = "close failed: " + std::generic_category().message(errno);
        return false;
    }
    return true;
}

bool PosixFileOps::rename(const std::string& from, const std::string& to, bool replace,
                          std::string& error) {
    if (replace) {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            error = describe("cannot rename onto", to, errno);
            return false;
        }
        return true;
    }
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        error = describe("cannot rename onto", to, errno);
        return false;
    }
    // A file system without RENAME_NOREPLACE: a hard link also refuses an existing name.
    if (::link(from.c_str(), to.c_str()) != 0) {
        error = describe("cannot link onto", to, errno);
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

bool PosixFileOps::syncDir(const std::string& dir, std::string& error) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = describe("cannot open folder", dir, errno);
        return false;
    }
    bool ok = true;
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        // Some file systems cannot sync a folder at all; that is not a failure of ours.
        if (errno != EINVAL) {
            error = describe("cannot sync folder", dir, errno);
            ok = false;
        }
        break;
    }
    ::close(fd);
    return ok;
}

void PosixFileOps::remove(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace platform::storage
