// Every test of the app program gets a data folder of its own, made empty when the test
// starts and removed when it ends, so that the medal collection's saved record (written by
// anything that makes the collection) never reaches the user's data folder and never
// carries one test's medals into the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/UserDirs.h"

namespace {

class DataFolderPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        std::string templ = (std::filesystem::temp_directory_path() / "playpark-app-data-XXXXXX").string();
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back('\0');
        if (::mkdtemp(buf.data())) dir_ = buf.data();
        platform::storage::setDataDir(dir_);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        platform::storage::setDataDir("");
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
        dir_.clear();
    }
    std::string dir_;
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DataFolderPerTest);
    return true;
}();

}  // namespace
