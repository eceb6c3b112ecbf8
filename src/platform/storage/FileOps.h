#pragma once
// The file-system steps that reading and atomically replacing a file are made of. Every
// file the storage layer touches goes through the installed FileOps, so a test can fail
// any single step (or act as if the process died half-way) and check what is left on disk.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform::storage {

enum class ReadStatus { Ok, Missing, Failed };

class FileOps {
public:
    virtual ~FileOps() = default;

    // Reads the whole file into `out`. A file larger than maxBytes fails.
    virtual ReadStatus readFile(const std::string& path, std::size_t maxBytes, std::string& out,
                                std::string& error) = 0;
    virtual bool exists(const std::string& path) = 0;
    // Creates the folder and its missing parents (mode 0700 for new ones).
    virtual bool makeDirs(const std::string& dir, std::string& error) = 0;

    // The steps of an atomic write, in order. createTemp opens a new, empty file in `dir`
    // whose name starts with `prefix`, with the permission bits `mode`, and gives its
    // descriptor (or -1) and path.
    virtual int createTemp(const std::string& dir, const std::string& prefix, unsigned mode,
                           std::string& tempPath, std::string& error) = 0;
    virtual bool write(int fd, std::string_view bytes, std::string& error) = 0;
    virtual bool syncFile(int fd, std::string& error) = 0;
    virtual bool closeFile(int fd, std::string& error) = 0;
    // With replace false, an existing `to` makes the rename fail and stays as it was.
    virtual bool rename(const std::string& from, const std::string& to, bool replace,
                        std::string& error) = 0;
    virtual bool syncDir(const std::string& dir, std::string& error) = 0;

    // Clean-up of a temporary file after a failed step; errors are ignored.
    virtual void remove(const std::string& path) = 0;
};

// The real thing, on POSIX calls.
class PosixFileOps : public FileOps {
public:
    ReadStatus readFile(const std::string& path, std::size_t maxBytes, std::string& out,
                        std::string& error) override;
    bool exists(const std::string& path) override;
    bool makeDirs(const std::string& dir, std::string& error) override;
    int createTemp(const std::string& dir, const std::string& prefix, unsigned mode,
                   std::string& tempPath, std::string& error) override;
    bool write(int fd, std::string_view bytes, std::string& error) override;
    bool syncFile(int fd, std::string& error) override;
    bool closeFile(int fd, std::string& error) override;
    bool rename(const std::string& from, const std::string& to, bool replace,
                std::string& error) override;
    bool syncDir(const std::string& dir, std::string& error) override;
    void remove(const std::string& path) override;
};

// The FileOps in use (PosixFileOps unless a test installed another).
FileOps& fileOps();
// Installs file operations (tests). nullptr restores the POSIX ones.
void setFileOps(std::shared_ptr<FileOps> ops);

}  // namespace platform::storage
