/*
 * Gives each storage test its own folders and lets it observe or break what the code under test
 * does. StorageTest points the process-wide folder settings into a scratch folder before a test
 * and clears them, with any installed file operations, afterwards. FailingFileOps takes effect
 * once a test hands it to setFileOps, while LogCatcher works from its construction to its
 * destruction. Because these hooks are global, the order in which they are installed and removed
 * matters.
 */
#pragma once
// Shared pieces of the storage tests: a scratch folder installed as the data and pictures
// folders, a log catcher, and file operations that fail at a chosen step.
#include "platform/core/Log.h"
#include "platform/storage/FileOps.h"
#include "platform/storage/UserDirs.h"
#include "support/EnvGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace storage_test {

using testsupport::EnvGuard;

namespace fs = std::filesystem;

// Owns a uniquely named folder and deletes it with its contents at the end. Copying is off because
// two owners would delete the same folder.
class ScratchDir {
public:
    ScratchDir() {
        // mkdtemp requires the name to end in six X characters and overwrites them in place, hence
        // the writable buffer.
        std::string templ = (fs::temp_directory_path() / "playpark-storage-XXXXXX").string();
        std::vector<char> buf(templ.begin(), templ.end());
        // The range copied from the string lacks the terminating zero that mkdtemp needs.
        buf.push_back('\0');
        path_ = ::mkdtemp(buf.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        // A folder without owner rights could not be emptied. The error_code forms keep a failed
        // clean-up from throwing out of the destructor.
        fs::permissions(path_, fs::perms::owner_all, ec);
        fs::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const fs::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // File names in the folder, sorted.
    std::vector<std::string> names(const fs::path& sub = {}) const {
        std::vector<std::string> out;
        std::error_code ec;
        // With an error code, a folder that does not exist gives an empty loop and not an
        // exception. Names with a leading dot are listed too, so hidden temporary files show up.
        for (const auto& e : fs::directory_iterator(path_ / sub, ec)) {
            out.push_back(e.path().filename().string());
        }
        // The order of directory iteration is unspecified, and tests compare whole lists.
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    fs::path path_;
};

// Binary mode keeps the bytes exact. A file that cannot be opened gives an empty string, the same
// as an empty file.
inline std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Counts warnings while alive.
class LogCatcher {
public:
    LogCatcher() {
        // The sink holds a pointer to this object, so the object must not be copied and has to
        // remove the sink before it goes.
        platform::log::setSink([this](platform::log::Level level, std::string_view line) {
            if (level == platform::log::Level::Warn) warnings.emplace_back(line);
            if (level == platform::log::Level::Error) errors.emplace_back(line);
        });
    }
    // Removes the sink without restoring an earlier one, so catchers must not overlap: the end of
    // one silences the other.
    ~LogCatcher() { platform::log::setSink(nullptr); }
    LogCatcher(const LogCatcher&) = delete;
    LogCatcher& operator=(const LogCatcher&) = delete;

    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};


// None matches no override below, so every operation then goes through to the real one.
enum class Step { None, CreateTemp, Write, SyncFile, Close, Rename, SyncDir };

// These names become part of the injected error text, which tests search for.
inline const char* stepName(Step s) {
    switch (s) {
        case Step::None: return "None";
        case Step::CreateTemp: return "CreateTemp";
        case Step::Write: return "Write";
        case Step::SyncFile: return "SyncFile";
        case Step::Close: return "Close";
        case Step::Rename: return "Rename";
        case Step::SyncDir: return "SyncDir";
    }
    return "?";
}

// The real file operations, except that one step fails. A failed write leaves half the
// bytes behind, as a full disk would. With `crash` the clean-up never happens either, as
// when the process dies at that step.
class FailingFileOps : public platform::storage::PosixFileOps {
public:
    using Status = platform::Status;

    explicit FailingFileOps(Step failAt, bool crash = false) : failAt_(failAt), crash_(crash) {}

    platform::Result<platform::storage::TempFile> createTemp(const std::string& dir,
                                                             const std::string& prefix,
                                                             unsigned mode) override {
        // Refuses before anything is created, so there is no temporary file to clean up.
        if (failAt_ == Step::CreateTemp) return refuse();
        return PosixFileOps::createTemp(dir, prefix, mode);
    }
    Status write(int fd, std::string_view bytes) override {
        // For 11 bytes the failing case writes 5 and then reports an error, whatever the real
        // write returned.
        if (failAt_ != Step::Write) return PosixFileOps::write(fd, bytes);
        (void)PosixFileOps::write(fd, bytes.substr(0, bytes.size() / 2));
        return refuse();
    }
    Status syncFile(int fd) override {
        if (failAt_ == Step::SyncFile) return refuse();
        return PosixFileOps::syncFile(fd);
    }
    Status closeFile(int fd) override {
        // The descriptor is really closed before the failure is reported, so the test process does
        // not leak it.
        if (failAt_ == Step::Close) {
            (void)PosixFileOps::closeFile(fd);
            return refuse();
        }
        return PosixFileOps::closeFile(fd);
    }
    Status rename(const std::string& from, const std::string& to, bool replace) override {
        // Nothing has moved at this point: the target keeps its old content and the temporary file
        // its full new content.
        if (failAt_ == Step::Rename) return refuse();
        return PosixFileOps::rename(from, to, replace);
    }
    Status syncDir(const std::string& dir) override {
        if (failAt_ == Step::SyncDir) return refuse();
        return PosixFileOps::syncDir(dir);
    }
    void remove(const std::string& path) override {
        // With crash set the call does nothing, which leaves the temporary file for the next open
        // to find.
        if (!crash_) PosixFileOps::remove(path);
    }

private:
    // Returns the plain failure type, which converts both to Status and to the Result of
    // createTemp.
    platform::Failed refuse() const {
        return platform::fail(std::string("injected failure at ") + stepName(failAt_));
    }
    Step failAt_;
    bool crash_;
};

// Installs a scratch folder as data and pictures folder, and restores everything after.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only names the folders without creating them, so tests can check that an operation made
        // none.
        platform::storage::setDataDir(dir.str() + "/data");
        platform::storage::setPicturesDir(dir.str() + "/pictures");
    }
    void TearDown() override {
        // Runs even when an ASSERT ended the test early, and before the scratch folder is
        // destroyed, so no injected failure reaches the next test.
        platform::storage::setFileOps(nullptr);
        platform::storage::setDataDir("");
        platform::storage::setPicturesDir("");
    }
    fs::path dataPath(const std::string& file) const { return dir.path() / "data" / file; }

    ScratchDir dir;
};

}  // namespace storage_test
