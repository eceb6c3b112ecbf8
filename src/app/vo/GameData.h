#pragma once
// The small global state of a run: the language, the stage, the current floor, the drag
// layer, the shared channels and the counters toward a medal and an ad (counted by
// controller::PlayTriggers). Nothing is saved.
#include <memory>
#include <string>

#include "app/core/FoodListener.h"
#include "app/core/Listener.h"

namespace platform {
class Stage;
class DisplayObjectContainer;
}  // namespace platform

namespace app::vo {

struct GameData {
    static inline int lang = 1;
    static inline std::weak_ptr<platform::Stage> stage;
    static inline int floor = 0;
    static inline std::weak_ptr<platform::DisplayObjectContainer> dragLayer;
    static core::FoodListener& foodListener();
    static core::Listener& escalatorPersonListener();
    // Gift wraps and openings of the run.
    static inline int packCount = 0;
    // Ride starts since the last one that asked for an ad.
    static inline int switcherCount = 0;

    // Sets the language from the system language.
    static void init();
    // 1 English; 2 when the lower-cased language contains "zh-cn"; 3 for "zh-tw".
    static int langFromSystemLanguage(const std::string& language);
    // True when the device's manufacturer text contains "Android".
    static bool isAndroid();

    // A fresh run (tests).
    static void resetForTests();
};

}  // namespace app::vo
