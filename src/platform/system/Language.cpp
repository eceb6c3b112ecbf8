/*
 * Picks the program's language from an override or, failing that, from the locale variables.
 * language() tries the mutex-guarded override first, then passes localeFromEnvironment() through
 * languageFromLocale, which splits the locale into subtags and matches them. Nothing is cached, so
 * each call without an override reads the environment again. Tags for output and for the option go
 * through languageTag and parseLanguageTag, which accept no locale suffixes.
 */
#include "platform/core/Text.h"
#include "platform/system/Language.h"

#include <cstdlib>
#include <mutex>
#include <vector>

namespace platform::system {

namespace {

struct Settings {
    std::mutex mutex;
    std::optional<Language> override;
};

Settings& settings() {
    static Settings s;
    return s;
}

std::string lower(std::string_view s) { return text::asciiLower(s); }

// "zh_Hant_TW.UTF-8@x" -> {"zh", "hant", "tw"}, lower case.
std::vector<std::string> subtags(std::string_view locale) {
    // Drops the encoding and variant first, so that the '-' in "UTF-8" is not taken for a
    // separator.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> out;
    std::size_t start = 0;
    // The `<=` lets the loop run once for an empty locale, giving one empty tag, and keeps an
    // empty last tag for text such as "zh_".
    while (start <= locale.size()) {
        std::size_t end = locale.find_first_of("_-", start);
        if (end == std::string_view::npos) end = locale.size();
        out.push_back(lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    return out;
}

}  // namespace

Language languageFromLocale(std::string_view locale) {
    std::vector<std::string> tags = subtags(locale);
    if (tags.empty() || tags[0] != "zh") return Language::English;
    std::string script;
    std::string region;
    for (std::size_t i = 1; i < tags.size(); ++i) {
        // Length alone tells the kinds apart: four characters are a script, two a region, and the
        // first of each wins. Other lengths are ignored.
        if (tags[i].size() == 4 && script.empty()) script = tags[i];
        if (tags[i].size() == 2 && region.empty()) region = tags[i];
    }
    // The script outranks the region: "zh_Hant_CN" is Traditional although its region is cn. An
    // unknown script falls through to the region.
    if (script == "hans") return Language::SimplifiedChinese;
    if (script == "hant") return Language::TraditionalChinese;
    if (region == "cn" || region == "sg") return Language::SimplifiedChinese;
    if (region == "tw" || region == "hk") return Language::TraditionalChinese;
    return Language::English;
}

std::string localeFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // A variable that is set but empty is passed over, so an empty LC_ALL does not hide LANG.
        if (v && *v) return v;
    }
    return {};
}

std::string languageTag(Language language) {
    switch (language) {
        case Language::English: return "en";
        case Language::SimplifiedChinese: return "zh-CN";
        case Language::TraditionalChinese: return "zh-TW";
    }
    // Reached only for a value outside the enumeration.
    return "en";
}

std::optional<Language> parseLanguageTag(std::string_view tag) {
    std::string t = lower(tag);
    for (char& c : t) {
        if (c == '_') c = '-';
    }
    if (t == "en") return Language::English;
    if (t == "zh-cn") return Language::SimplifiedChinese;
    if (t == "zh-tw") return Language::TraditionalChinese;
    // Plain "zh" and full locales such as "zh_CN.UTF-8" give nullopt here, unlike in
    // languageFromLocale.
    return std::nullopt;
}

Language language() {
    {
        std::lock_guard lock(settings().mutex);
        if (settings().override) return *settings().override;
    }
    return languageFromLocale(localeFromEnvironment());
}

std::string languageTag() { return languageTag(language()); }

void setLanguageOverride(std::optional<Language> language) {
    std::lock_guard lock(settings().mutex);
    settings().override = language;
}

}  // namespace platform::system
