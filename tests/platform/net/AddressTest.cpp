// Which addresses requests may go to, and which local files loads may read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/net/Address.h"

namespace {

namespace fs = std::filesystem;
using platform::net::checkUrl;
using platform::net::resolveSource;
using platform::net::Source;

// The check goes by the text alone: example.invalid passes although such a name never resolves.
// The scheme may be in capitals, but it must be there with a host after it, and a space or line
// break anywhere refuses the address. The error text is empty exactly when the address is
// accepted.
TEST(CheckUrl, AcceptsOnlyHttpAndHttpsWithAHost) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/cp/getinfo/?version=2&orien=16:9&app_id=a.b&_cache=0.5", true},
        {"https://example.invalid/", true},
        {"HTTP://127.0.0.1/", true},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"//127.0.0.1/", false},
        {"127.0.0.1/x", false},
        {"http://", false},
        {"http://127.0.0.1/a b", false},
        {"http://127.0.0.1/\nx", false},
        {"", false},
    };
    for (const Case& c : cases) {
        const auto r = checkUrl(c.url);
        EXPECT_EQ(r.ok, c.ok) << c.url << ": " << r.error;
        EXPECT_EQ(r.error.empty(), c.ok) << c.url;
    }
}

class ResolveSource : public ::testing::Test {
protected:
    void SetUp() override {
        // Made canonical because the temporary folder may itself be reached through a symbolic
        // link; the expected paths are compared as plain text with resolved ones and would differ
        // otherwise.
        root = fs::canonical(fs::temp_directory_path()) / ("net-resolve-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "assets" / "sub");
        fs::create_directories(root / "data");
        fs::create_directories(root / "secret");
        std::ofstream(root / "assets" / "wechat.png") << "png";
        std::ofstream(root / "secret" / "key") << "key";
        // Its name lies inside assets but its target does not, so only following the link shows
        // that it has to be refused.
        fs::create_symlink(root / "secret" / "key", root / "assets" / "link");
    }
    void TearDown() override { fs::remove_all(root); }

    // Relative names start from assets; data is a further folder that may be read by absolute
    // path.
    Source resolve(const std::string& source) {
        return resolveSource(source, (root / "assets").string(), {(root / "data").string()});
    }

    fs::path root;
};

TEST_F(ResolveSource, LocalPathsStayInsideTheAllowedFolders) {
    const std::string assets = (root / "assets").string();
    const std::string data = (root / "data").string();
    struct Case {
        std::string source;
        Source::Kind kind;
        std::string where;  // for Local
    };
    // A path may be Local without the file being there: sub/map.json and record.json are never
    // made. Percent codes are decoded before the folder check, so we%63hat.png becomes wechat.png,
    // while ..%2f..%2f turns into ../../ and leads outside. The row ending in -other/x shares its
    // first letters with the assets folder but is a different folder, so comparing the beginning
    // of the text is not enough.
    const Case cases[] = {
        {"wechat.png", Source::Kind::Local, assets + "/wechat.png"},
        {"sub/../wechat.png", Source::Kind::Local, assets + "/wechat.png"},
        {"sub/map.json", Source::Kind::Local, assets + "/sub/map.json"},
        {assets + "/wechat.png", Source::Kind::Local, assets + "/wechat.png"},
        {"file://" + assets + "/wechat.png", Source::Kind::Local, assets + "/wechat.png"},
        {"file://localhost" + assets + "/wechat.png", Source::Kind::Local, assets + "/wechat.png"},
        {"file://" + assets + "/we%63hat.png", Source::Kind::Local, assets + "/wechat.png"},
        {data + "/record.json", Source::Kind::Local, data + "/record.json"},
        {"../secret/key", Source::Kind::Refused, ""},
        {"sub/../../secret/key", Source::Kind::Refused, ""},
        {"link", Source::Kind::Refused, ""},
        {"/etc/passwd", Source::Kind::Refused, ""},
        {"file:///etc/passwd", Source::Kind::Refused, ""},
        {"file://" + assets + "/..%2f..%2fsecret/key", Source::Kind::Refused, ""},
        {"file://" + assets + "/x%00y", Source::Kind::Refused, ""},
        {"file://otherhost/etc/passwd", Source::Kind::Refused, ""},
        {"file:wechat.png", Source::Kind::Refused, ""},
        {"ftp://127.0.0.1/x", Source::Kind::Refused, ""},
        {"", Source::Kind::Refused, ""},
        {(root / "assets").string() + "-other/x", Source::Kind::Refused, ""},
        {"http://127.0.0.1/res.json", Source::Kind::Remote, "http://127.0.0.1/res.json"},
    };
    for (const Case& c : cases) {
        const Source s = resolve(c.source);
        EXPECT_EQ(s.kind, c.kind) << c.source << ": " << s.error;
        if (c.kind != Source::Kind::Refused) {
            EXPECT_EQ(s.where, c.where) << c.source;
        } else {
            EXPECT_FALSE(s.error.empty()) << c.source;
        }
    }
}

TEST_F(ResolveSource, RootsMayEndWithASeparator) {
    const std::string assets = (root / "assets").string();
    // The slash at the end must neither double up in the result, which stays assets/wechat.png,
    // nor stop files below the folder from matching. Climbing out with ../ is still refused.
    const Source s = resolveSource("wechat.png", assets + "/", {(root / "data").string() + "/"});
    EXPECT_EQ(s.kind, Source::Kind::Local) << s.error;
    EXPECT_EQ(s.where, assets + "/wechat.png");
    EXPECT_EQ(resolveSource((root / "data" / "x").string(), assets + "/", {(root / "data").string() + "/"}).kind,
              Source::Kind::Local);
    EXPECT_EQ(resolveSource("../secret/key", assets + "/", {}).kind, Source::Kind::Refused);
}

}  // namespace
