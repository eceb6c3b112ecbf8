#pragma once
// The file-system steps that reading and atomically replacing a file are made of. Every
// file the storage layer touches goes through the installed FileOps, so a test can fail
// any single step (or act as if the process died half-way) and check what is left on disk.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace platform::storage {

// A new temporary file: its open descriptor and its path.
struct TempFile {
    int fd = -1;
    std::string path;
};

class FileOps {
public:
    virtual ~FileOps() = default;

    // The whole file's bytes; nullopt when there is no such file. Only a regular file is
    // read (its type is checked before anything is read, and it is opened without waiting,
    // so a FIFO or a device in its place fails at once); a file larger than maxBytes fails.
    virtual Result<std::optional<std::string>> readFile(const std::string& path,
                                                        std::size_t maxBytes) = 0;
    virtual bool exists(const std::string& path) = 0;
    // Creates the folder and its missing parents (mode 0700 for new ones).
    virtual Status makeDirs(const std::string& dir) = 0;
    // The names of the entries of `dir` that start with `prefix` (none when it cannot be
    // listed).
    virtual std::vector<std::string> namesStartingWith(const std::string& dir,
                                                       const std::string& prefix) = 0;

    // The steps of an atomic write, in order. createTemp opens a new, empty file in `dir`
    // whose name starts with `prefix`, with the permission bits `mode`.
    virtual Result<TempFile> createTemp(const std::string& dir, const std::string& prefix,
                                        unsigned mode) = 0;
    virtual Status write(int fd, std::string_view bytes) = 0;
    virtual Status syncFile(int fd) = 0;
    virtual Status closeFile(int fd) = 0;
    // With replace false, an existing `to` makes the rename fail and stays as it was.
    virtual Status rename(const std::string& from, const std::string& to, bool replace) = 0;
    virtual Status syncDir(const std::string& dir) = 0;

    // Clean-up of a temporary file after a failed step; errors are ignored.
    virtual void remove(const std::string& path) = 0;
};

// The real thing, on POSIX calls.
class PosixFileOps : public FileOps {
public:
    Result<std::optional<std::string>> readFile(const std::string& path,
                                                std::size_t maxBytes) override;
    bool exists(const std::string& path) override;
    Status makeDirs(const std::string& dir) override;
    std::vector<std::string> namesStartingWith(const std::string& dir,
                                               const std::string& prefix) override;
    Result<TempFile> createTemp(const std::string& dir, const std::string& prefix,
                                unsigned mode) override;
    Status write(int fd, std::string_view bytes) override;
    Status syncFile(int fd) override;
    Status closeFile(int fd) override;
    Status rename(const std::string& from, const std::string& to, bool replace) override;
    Status syncDir(const std::string& dir) override;
    void remove(const std::string& path) override;
};

// The FileOps in use (PosixFileOps unless a test installed another).
FileOps& fileOps();
// Installs file operations (tests). nullptr restores the POSIX ones.
void setFileOps(std::shared_ptr<FileOps> ops);

}  // namespace platform::storage
