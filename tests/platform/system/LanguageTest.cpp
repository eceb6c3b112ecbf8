/*
 * Checks how the program language is chosen: a locale string maps to one of three languages, the
 * environment supplies that string, and an override beats the environment. The tag functions turn
 * the result into "zh-CN", "zh-TW" or "en". Override and environment variables are shared by the
 * whole process, so the cases guard the variables and clear the override.
 */
#include "platform/system/Language.h"

#include "SystemTestSupport.h"

#include <gtest/gtest.h>

namespace {

using platform::system::Language;
using namespace system_test;

struct LocaleCase {
    const char* locale;
    Language expected;
    const char* tag;
};

TEST(Language, FromLocale) {
    // Region or script decides for Chinese: "zh" alone and "zh_MO" fall to English. Codeset and
    // modifier are ignored, as in "zh_HK.Big5HKSCS@stroke", and so is letter case. The language
    // part has to match whole, so "zhx_CN" is not Chinese.
    const LocaleCase cases[] = {
        {"zh_CN.UTF-8", Language::SimplifiedChinese, "zh-CN"},
        {"zh_CN", Language::SimplifiedChinese, "zh-CN"},
        {"zh_SG.GB2312", Language::SimplifiedChinese, "zh-CN"},
        {"zh_TW.UTF-8", Language::TraditionalChinese, "zh-TW"},
        {"zh_HK", Language::TraditionalChinese, "zh-TW"},
        {"zh_HK.Big5HKSCS@stroke", Language::TraditionalChinese, "zh-TW"},
        {"zh-CN", Language::SimplifiedChinese, "zh-CN"},
        {"zh-Hant-TW", Language::TraditionalChinese, "zh-TW"},
        {"zh_Hans", Language::SimplifiedChinese, "zh-CN"},
        {"ZH_cn.utf8", Language::SimplifiedChinese, "zh-CN"},
        {"zh", Language::English, "en"},
        {"zh.UTF-8", Language::English, "en"},
        {"zh_MO", Language::English, "en"},
        {"en_US.UTF-8", Language::English, "en"},
        {"de_DE", Language::English, "en"},
        {"C", Language::English, "en"},
        {"POSIX", Language::English, "en"},
        {"C.UTF-8", Language::English, "en"},
        {"", Language::English, "en"},
        {"zhx_CN", Language::English, "en"},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.locale);
        Language l = platform::system::languageFromLocale(c.locale);
        EXPECT_EQ(l, c.expected);
        EXPECT_EQ(platform::system::languageTag(l), c.tag);
    }
}

struct EnvCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expectedTag;
};

TEST(Language, EnvironmentOrderIsLcAllThenLcMessagesThenLang) {
    // The first variable with text ends the search, even if it means English: LC_ALL "en_GB" gives
    // "en" although LANG says "zh_CN". Null and empty entries both pass the choice on to the next
    // variable.
    const EnvCase cases[] = {
        {"zh_TW.UTF-8", "en_US", "zh_CN.UTF-8", "zh-TW"},  // LC_ALL over everything
        {nullptr, "zh_CN", "en_US", "zh-CN"},              // LC_MESSAGES over LANG
        {"", "", "zh_HK", "zh-TW"},                        // empty ones are skipped
        {"en_GB", nullptr, "zh_CN", "en"},
        {nullptr, nullptr, "zh_SG", "zh-CN"},
        {nullptr, nullptr, nullptr, "en"},
    };
    // An override left behind by another test would beat the environment in the rows below.
    platform::system::setLanguageOverride(std::nullopt);
    for (const EnvCase& c : cases) {
        EnvGuard env;
        env.set("LC_ALL", c.lcAll);
        env.set("LC_MESSAGES", c.lcMessages);
        env.set("LANG", c.lang);
        EXPECT_EQ(platform::system::languageTag(), c.expectedTag)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

TEST(Language, OverrideWinsOverTheEnvironmentUntilCleared) {
    EnvGuard env;
    env.set("LC_ALL", "zh_CN.UTF-8");
    // The override differs from what LC_ALL asks for, so "zh-TW" can come from nowhere else, and
    // "zh-CN" after the clearing shows that the environment is read again.
    platform::system::setLanguageOverride(Language::TraditionalChinese);
    EXPECT_EQ(platform::system::language(), Language::TraditionalChinese);
    EXPECT_EQ(platform::system::languageTag(), "zh-TW");
    platform::system::setLanguageOverride(std::nullopt);
    EXPECT_EQ(platform::system::languageTag(), "zh-CN");
}

TEST(Language, ParsesTheLangOption) {
    struct Case {
        const char* text;
        std::optional<Language> expected;
    };
    // Stricter than the locale mapping: text that is not a known tag gives nullopt instead of
    // English, so a caller can tell a mistyped option from a chosen language. Case and the choice
    // of "-" or "_" do not matter, but a trailing space is not trimmed.
    const Case cases[] = {
        {"en", Language::English},
        {"zh-cn", Language::SimplifiedChinese},
        {"zh-CN", Language::SimplifiedChinese},
        {"zh_tw", Language::TraditionalChinese},
        {"ZH-TW", Language::TraditionalChinese},
        {"zh", std::nullopt},
        {"fr", std::nullopt},
        {"", std::nullopt},
        {"zh-cn ", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::system::parseLanguageTag(c.text), c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
