/*
 * Fills and resets the run's static state and hands out the shared channels, each built on first
 * use. The language stays at its default of 1 until init() reads the system's tag.
 */
#include "app/vo/GameData.h"

#include "app/core/Resets.h"
#include "platform/core/Text.h"
#include "platform/system/DeviceInfo.h"
#include "platform/system/Language.h"

namespace app::vo {

core::FoodListener& GameData::foodListener() {
    static core::FoodListener l;
    return l;
}

core::Listener& GameData::escalatorPersonListener() {
    static core::Listener l;
    return l;
}

int GameData::langFromSystemLanguage(const std::string& language) {
    // Lower-casing first lets a tag such as "zh-CN" match the lower-case patterns below.
    const std::string lower = platform::text::asciiLower(language);
    if (lower.find("zh-cn") != std::string::npos) return 2;
    if (lower.find("zh-tw") != std::string::npos) return 3;
    return 1;
}

void GameData::init() { lang = langFromSystemLanguage(platform::system::languageTag()); }

bool GameData::isAndroid() {
    return platform::system::manufacturer().find("Android") != std::string::npos;
}

// The two channels are not touched here, so their registrations outlive a reset.
void GameData::resetForTests() {
    lang = 1;
    stage.reset();
    floor = 0;
    dragLayer.reset();
    packCount = 0;
    switcherCount = 0;
}

APP_REGISTER_RESET(Core, "vo.GameData", &GameData::resetForTests)

}  // namespace app::vo
