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

class ScratchDir {
public:
    ScratchDir() {
        std::string templ = (fs::temp_directory_path() / "playpark-storage-XXXXXX").string();
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back('\0');
        path_ = ::mkdtemp(buf.data());
    }
    ~ScratchDir() {
        std::error_code ec;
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
        for (const auto& e : fs::directory_iterator(path_ / sub, ec)) {
            out.push_back(e.path().filename().string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    fs::path path_;
};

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
        platform::log::setSink([this](platform::log::Level level, std::string_view line) {
            if (level == platform::log::Level::Warn) warnings.emplace_back(line);
            if (level == platform::log::Level::Error) errors.emplace_back(line);
        });
    }
    ~LogCatcher() { platform::log::setSink(nullptr); }
    LogCatcher(const LogCatcher&) = delete;
    LogCatcher& operator=(const LogCatcher&) = delete;

    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};


enum class Step { None, CreateTemp, Write, SyncFile, Close, Rename, SyncDir };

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
    explicit FailingFileOps(Step failAt, bool crash = false) : failAt_(failAt), crash_(crash) {}

    int createTemp(const std::string& dir, const std::string& prefix, unsigned mode,
                   std::string& tempPath, std::string& error) override {
        if (failAt_ == Step::CreateTemp) {
            refuse(error);
            return -1;
        }
        return PosixFileOps::createTemp(dir, prefix, mode, tempPath, error);
    }
    bool write(int fd, std::string_view bytes, std::string& error) override {
        if (failAt_ != Step::Write) return PosixFileOps::write(fd, bytes, error);
        PosixFileOps::write(fd, bytes.substr(0, bytes.size() / 2), error);
        return refuse(error);
    }
    bool syncFile(int fd, std::string& error) override {
        if (failAt_ == Step::SyncFile) return refuse(error);
        return PosixFileOps::syncFile(fd, error);
    }
    bool closeFile(int fd, std::string& error) override {
        if (failAt_ == Step::Close) {
            std::string ignored;
            PosixFileOps::closeFile(fd, ignored);
            return refuse(error);
        }
        return PosixFileOps::closeFile(fd, error);
    }
    bool rename(const std::string& from, const std::string& to, bool replace,
                std::string& error) override {
        if (failAt_ == Step::Rename) return refuse(error);
        return PosixFileOps::rename(from, to, replace, error);
    }
    bool syncDir(const std::string& dir, std::string& error) override {
        if (failAt_ == Step::SyncDir) return refuse(error);
        return PosixFileOps::syncDir(dir, error);
    }
    void remove(const std::string& path) override {
        if (!crash_) PosixFileOps::remove(path);
    }

private:
    bool refuse(std::string& error) {
        error = std::string("injected failure at ") + stepName(failAt_);
        return false;
    }
    Step failAt_;
    bool crash_;
};

// Installs a scratch folder as data and pictures folder, and restores everything after.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::storage::setDataDir(dir.str() + "/data");
        platform::storage::setPicturesDir(dir.str() + "/pictures");
    }
    void TearDown() override {
        platform::storage::setFileOps(nullptr);
        platform::storage::setDataDir("");
        platform::storage::setPicturesDir("");
    }
    fs::path dataPath(const std::string& file) const { return dir.path() / "data" / file; }

    ScratchDir dir;
};

}  // namespace storage_test
