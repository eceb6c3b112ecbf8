/*
 * Checks the saving of pictures into the scratch pictures folder: what is accepted, how the files
 * are named and what is left after a failure. Saved paths are read back byte for byte, and the
 * folder listing shows any stray temporary file. The last case takes away the setting and the
 * environment variables, so that no folder can be found.
 */
#include "platform/storage/Pictures.h"

#include "StorageTestSupport.h"

namespace {

using namespace storage_test;

// Eight leading bytes and plain text are enough here, as the tests never need a picture that can
// be decoded.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "rest of the picture";

class PicturesTest : public StorageTest {};

TEST_F(PicturesTest, SavesUnderAGeneratedNameWithoutReplacingEarlierPictures) {
    EXPECT_TRUE(platform::storage::canSavePictures());
    auto savedFirst = platform::storage::savePicture(kPng);
    auto savedSecond = platform::storage::savePicture(kPng + "2");
    ASSERT_TRUE(savedFirst && savedSecond);
    const std::string first = *savedFirst, second = *savedSecond;
    EXPECT_NE(first, second);
    EXPECT_EQ(readText(first), kPng);
    EXPECT_EQ(readText(second), kPng + "2");

    const fs::path name = fs::path(first).filename();
    EXPECT_EQ(fs::path(first).parent_path(), dir.path() / "pictures");
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(name.string().rfind("playpark-", 0), 0u);
    EXPECT_EQ(name.extension(), ".png");
    EXPECT_EQ(dir.names("pictures").size(), 2u);  // no temporary files left
    auto perms = fs::status(first).permissions();
    EXPECT_NE(perms & fs::perms::others_read, fs::perms::none);
}

TEST_F(PicturesTest, RefusesWhatIsNotAPngAndWritesNothing) {
    LogCatcher log;
    EXPECT_FALSE(platform::storage::savePicture("GIF89a...."));
    // Seven bytes, one short of the full eight-byte start.
    EXPECT_FALSE(platform::storage::savePicture(kPng.substr(0, 7)));
    auto saved = platform::storage::savePicture("");
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.error().find("not a PNG"), std::string::npos);
    EXPECT_EQ(log.warnings.size(), 3u);
    // The check comes before any folder is made, so a refusal leaves no trace on disk.
    EXPECT_FALSE(fs::exists(dir.path() / "pictures"));
}

TEST_F(PicturesTest, AFailedSaveLeavesNoFile) {
    platform::storage::setFileOps(std::make_shared<FailingFileOps>(Step::Write));
    auto saved = platform::storage::savePicture(kPng);
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.error().find("Write"), std::string::npos);
    // names() gives an empty list for an absent folder too, so this holds whether or not the save
    // got as far as making it.
    EXPECT_TRUE(dir.names("pictures").empty());
}

TEST_F(PicturesTest, WithoutAPicturesFolderNothingIsSaved) {
    EnvGuard env;
    env.set("HOME", nullptr);
    env.set("XDG_PICTURES_DIR", nullptr);
    platform::storage::setPicturesDir("");
    EXPECT_FALSE(platform::storage::canSavePictures());
    EXPECT_FALSE(platform::storage::savePicture(kPng));
}

}  // namespace
