#pragma once
// The language the program speaks: English, Simplified or Traditional Chinese, chosen by
// the system locale (LC_ALL, then LC_MESSAGES, then LANG: the first that is set and not
// empty) unless a setting overrides it (the scripted-play option --lang).
#include <optional>
#include <string>
#include <string_view>

namespace platform::system {

enum class Language { English, SimplifiedChinese, TraditionalChinese };

// zh_CN and zh_SG (and a "Hans" script) give Simplified Chinese; zh_TW and zh_HK (and a
// "Hant" script) give Traditional Chinese; anything else, plain "zh" included, English.
// Accepts "zh_CN.UTF-8@variant" as well as "zh-CN".
Language languageFromLocale(std::string_view locale);
// The first non-empty of LC_ALL, LC_MESSAGES, LANG (empty when none is set).
std::string localeFromEnvironment();

// The tag of a language: "en", "zh-CN" or "zh-TW".
std::string languageTag(Language language);
// Reads a tag as the --lang option gives it ("en", "zh-cn", "zh-tw"; any case, '-' or '_').
std::optional<Language> parseLanguageTag(std::string_view tag);

// The language in use: the override when set, else from the environment.
Language language();
// languageTag(language()), e.g. "zh-CN".
std::string languageTag();
// nullopt returns to the environment's language.
void setLanguageOverride(std::optional<Language> language);

}  // namespace platform::system
