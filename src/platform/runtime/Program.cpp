/*
 * Takes the program from its command line to its exit code. The arguments are parsed before
 * anything is changed; an error ends with 2 and help with 0. Otherwise the settings are applied,
 * and then a tool, a headless run or a windowed run is chosen, in that order of preference.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/core/Assets.h"
#include "platform/core/Text.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Runs.h"
#include "platform/storage/UserDirs.h"
#include "platform/system/AppExit.h"
#include "platform/system/DeviceInfo.h"
#include "platform/system/Language.h"
#include "platform/system/Settings.h"

namespace platform::runtime {

namespace {

void applySettings(const Options& o) {
    if (!o.assets.empty()) assets::setDir(o.assets);
    if (!o.dataDir.empty()) storage::setDataDir(o.dataDir);
    if (o.touch) system::setTouchSetting(true);
    for (const auto& [name, value] : o.settings) system::setSetting(name, value);
    // The override must come before languageTag() is read below, or the text fields would miss the
    // language given on the command line.
    if (o.lang) system::setLanguageOverride(system::parseLanguageTag(*o.lang));
    // "en", "zh-CN", "zh-TW" as the text fields name them: "en", "zh-cn", "zh-tw".
    TextField::setDefaultLanguage(text::asciiLower(system::languageTag()));
}

}  // namespace

int runProgram(int argc, char** argv, const ApplicationFactory& factory, const std::vector<SettingOption>& own) {
    // Skips the program name: argc 3 gives argv[1] and argv[2], while argc 0 or 1 gives an empty
    // list.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + std::max(argc, 1));
    const ParseResult parsed = parseCommandLine(args, own);
    if (!parsed.ok()) {
        std::fprintf(stderr, "playpark: %s\n\n%s", parsed.error.c_str(), usage(own).c_str());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(usage(own).c_str(), stdout);
        return 0;
    }
    applySettings(o);
    if (o.tool != Options::Tool::None) return runTool(o);
    // A failure code from the run itself is kept; the app's own exit code is looked at just when
    // the run gave 0.
    const int code = o.headless ? runHeadless(o, factory) : runWindowed(o, factory);
    // An app that ended because it could not go on says so in its exit code, however it ran.
    if (code == 0 && system::exitCode() != 0) {
        std::fprintf(stderr, "playpark: the app could not go on (exit code %d); the log says why\n",
                     system::exitCode());
        return system::exitCode();
    }
    return code;
}

}  // namespace platform::runtime
