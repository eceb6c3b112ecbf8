/*
 * Follows an address from the check in isAllowedUrl through openUrl to the launcher that receives
 * the argument list. The fixture swaps the launcher for one that records, so the cases see exactly
 * what would be started; the last test puts the real one back and lets it run a script found on
 * PATH. Launcher and app scheme are process-wide settings, set before a fixture test and reset
 * after it.
 */
#include "platform/system/OpenUrl.h"

#include "SystemTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using namespace system_test;

// Records what would have been started instead of starting it.
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The launcher holds the fixture's this pointer, so TearDown has to replace it; a later
        // openUrl would otherwise write into a destroyed vector.
        platform::system::setUrlLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
        ASSERT_TRUE(platform::system::setAppScheme("playpark"));
    }
    void TearDown() override {
        platform::system::setUrlLauncher(nullptr);
        platform::system::setAppScheme("");
    }
    std::vector<std::vector<std::string>> launched;
};

TEST_F(OpenUrlTest, AllowedAddressesReachTheOpenerAsExactlyOneArgument) {
    // The app's own scheme is accepted with or without "//", while https needs it:
    // "https:example.org" is among the refused ones. The shell samples use ${IFS} because a real
    // space would be refused before the opener is reached.
    const char* allowed[] = {
        "https://example.org/app-privacy1.html",
        "HTTPS://Example.org",
        "https://example.org/p?q=1&r=2#frag",
        "market://details?id=org.example.game",
        "playpark://open/",
        "playpark:open",
        // Shell metacharacters are nothing special: no shell ever sees them.
        "https://x/`rm${IFS}-rf${IFS}~`",
        "https://a;rm",
        "https://a/$(reboot)|cat&&echo>/tmp/x",
        "https://a/'\"quoted\"'",
    };
    for (const char* url : allowed) {
        const std::string u(url);
        launched.clear();
        EXPECT_TRUE(platform::system::openUrl(u)) << u;
        ASSERT_EQ(launched.size(), 1u) << u;
        EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", u}));
    }
}

TEST_F(OpenUrlTest, RefusedAddressesAreLoggedAndNeverReachTheOpener) {
    const std::string refused[] = {
        "",
        "file:///etc/passwd",
        "FILE:///home",
        "javascript:alert(1)",
        "data:text/html,<script>x</script>",
        "http://example.org/",  // plain http: nothing needs it, and it can be tampered with
        "ftp://example.org/",
        "about:blank",
        "mailto:a@b.c",
        "https://x/`rm -rf ~`",  // a space is refused outright
        "https://example.org/a b",
        "https://example.org/\n--help",
        "https://example.org/\t",
        std::string("https://example.org/\0x", 21),
        "https://example.org/\x7f",
        "https://例子.org/",
        "https:example.org",
        "https://",
        "https:///path",
        "market://",
        "market:details?id=x",
        "playpark:",
        "-https://example.org",
        "--help",
        "://x",
        "noscheme",
        "1https://x",
        std::string(5000, 'a').insert(0, "https://"),
    };
    for (const std::string& url : refused) {
        // A new catcher for each address keeps the counts apart. The check and the open together
        // must leave one warning, so they cannot both log.
        LogCatcher log;
        EXPECT_FALSE(platform::system::isAllowedUrl(url)) << url;
        EXPECT_FALSE(platform::system::openUrl(url)) << url;
        EXPECT_EQ(log.warnings.size(), 1u) << url;
        // the log line never carries the raw control characters
        for (const std::string& w : log.warnings) {
            // The length 4 makes the NUL part of the searched set; without it the string would end
            // before that character.
            EXPECT_EQ(w.find_first_of(std::string("\n\t\x7f\0", 4)), std::string::npos);
        }
    }
    EXPECT_TRUE(launched.empty());
}

TEST_F(OpenUrlTest, ReasonsNameTheProblem) {
    std::string reason;
    EXPECT_FALSE(platform::system::isAllowedUrl("http://x/", &reason));
    EXPECT_NE(reason.find("\"http\""), std::string::npos) << reason;
    EXPECT_FALSE(platform::system::isAllowedUrl("https://x/ y", &reason));
    EXPECT_NE(reason.find("space"), std::string::npos) << reason;
}

TEST_F(OpenUrlTest, TheAppSchemeIsASettingButNeverAWellKnownScheme) {
    EXPECT_FALSE(platform::system::setAppScheme("file"));
    EXPECT_FALSE(platform::system::setAppScheme("javascript"));
    EXPECT_FALSE(platform::system::setAppScheme("http"));
    EXPECT_FALSE(platform::system::setAppScheme("bad scheme"));
    // A refused setting must not open the scheme by the back door: "file" stays closed after the
    // failed attempt above.
    EXPECT_FALSE(platform::system::openUrl("file:///etc/passwd"));

    // The scheme is stored in lower case and replaces the old one, so "playpark" addresses are
    // refused from here on.
    ASSERT_TRUE(platform::system::setAppScheme("Other-Park"));
    EXPECT_EQ(platform::system::appScheme(), "other-park");
    EXPECT_TRUE(platform::system::openUrl("other-park://open/"));
    EXPECT_FALSE(platform::system::openUrl("playpark://open/"));
}

TEST_F(OpenUrlTest, ALauncherThatFailsMakesOpenFail) {
    platform::system::setUrlLauncher([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(platform::system::openUrl("https://example.org/"));
}

}  // namespace

namespace {

// The real opener, with a stand-in xdg-open first on PATH that writes down its arguments.
TEST(OpenUrlSpawn, TheOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    namespace fs = std::filesystem;
    // mkdtemp writes the chosen name over the six X characters, so it needs a writable buffer, and
    // the paths below can be built after it has run.
    std::string templ = (fs::temp_directory_path() / "playpark-open-url-XXXXXX").string();
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    const fs::path dir = templ;
    const fs::path out = dir / "args.txt";
    const fs::path pwned = dir / "pwned";
    {
        // The stream has to be closed before the script is started, as a file still open for
        // writing may not be executable. The script writes to a temporary name and renames it, so
        // the wait below sees either no file or a complete one.
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << out.string() << ".tmp'\n"
               << "mv '" << out.string() << ".tmp' '" << out.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    system_test::EnvGuard env;
    env.set("PATH", (dir.string() + ":/usr/bin:/bin").c_str());

    // Three ways to make a shell run touch: after a semicolon, in backticks and in $(...). If a
    // shell read this text, the file "pwned" would appear.
    const std::string url = "https://a;touch${IFS}" + pwned.string() + "`touch${IFS}" +
                            pwned.string() + "`$(touch${IFS}" + pwned.string() + ")";
    platform::system::setUrlLauncher(nullptr);
    ASSERT_TRUE(platform::system::openUrl(url));
    // The opener may still be running when openUrl returns, so this waits for its output, up to
    // 500 times 10 ms, or about 5 seconds.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(out);
    std::string count;
    std::string arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(fs::exists(pwned));
    fs::remove_all(dir);
}

}  // namespace
