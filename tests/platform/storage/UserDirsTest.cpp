/*
 * Checks how the data and pictures folders are chosen: an explicit setting first, then the XDG
 * variable, then a path under HOME, and an empty result when none of them helps. The tables set
 * both variables for each row and compare the complete path. Rows without a setting count on
 * earlier tests having cleared theirs.
 */
#include "platform/storage/UserDirs.h"

#include "StorageTestSupport.h"

namespace {

using namespace storage_test;
using platform::storage::dataDir;
using platform::storage::picturesDir;

struct DirCase {
    const char* xdg;   // nullptr: unset
    const char* home;  // nullptr: unset
    const char* expected;
};

TEST(UserDirs, DataFolderFollowsXdgThenHome) {
    // A relative or empty XDG value is passed over in favour of HOME, and a relative HOME gives no
    // folder. Trailing slashes are dropped, and HOME "/" must not produce a double slash.
    const DirCase cases[] = {
        {"/x/data", "/home/k", "/x/data/playpark"},
        {"/x/data/", "/home/k", "/x/data/playpark"},
        {nullptr, "/home/k", "/home/k/.local/share/playpark"},
        {"", "/home/k/", "/home/k/.local/share/playpark"},
        {"relative/dir", "/home/k", "/home/k/.local/share/playpark"},
        {nullptr, "/", "/.local/share/playpark"},
        {nullptr, nullptr, ""},
        {nullptr, "not-absolute", ""},
    };
    for (const DirCase& c : cases) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
        EnvGuard env;
        env.set("XDG_DATA_HOME", c.xdg);
        env.set("HOME", c.home);
        EXPECT_EQ(dataDir(), c.expected);
    }
}

TEST(UserDirs, PicturesFolderFollowsXdgThenHome) {
    // The XDG pictures folder is used as it is, while the data folder gets "playpark" appended.
    const DirCase cases[] = {
        {"/x/Bilder", "/home/k", "/x/Bilder"},
        {nullptr, "/home/k", "/home/k/Pictures"},
        {"relative", "/home/k", "/home/k/Pictures"},
        {nullptr, nullptr, ""},
    };
    for (const DirCase& c : cases) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)"));
        EnvGuard env;
        env.set("XDG_PICTURES_DIR", c.xdg);
        env.set("HOME", c.home);
        EXPECT_EQ(picturesDir(), c.expected);
    }
}

TEST(UserDirs, SettingsOverrideTheEnvironmentUntilCleared) {
    EnvGuard env;
    env.set("XDG_DATA_HOME", "/x/data");
    env.set("XDG_PICTURES_DIR", "/x/pics");
    platform::storage::setDataDir("/tmp/elsewhere/");
    platform::storage::setPicturesDir("/tmp/pics");
    // The setting loses its trailing slash and gets nothing appended.
    EXPECT_EQ(dataDir(), "/tmp/elsewhere");
    EXPECT_EQ(picturesDir(), "/tmp/pics");
    platform::storage::setDataDir("");
    platform::storage::setPicturesDir("");
    EXPECT_EQ(dataDir(), "/x/data/playpark");
    EXPECT_EQ(picturesDir(), "/x/pics");
}

}  // namespace
