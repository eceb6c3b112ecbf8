#pragma once
// One row of the game scene's store table: a venue, by the key its door sends. The row names
// the venue's scene class and night-overlay class, gives the venue's width and the x of its
// entrance inside the scene, and the name the analytics log uses; it keeps the scene and the
// overlay once they are built, and the scroll bounds the game scene sets for its window.
//
// `def` and `darkDef` make the scene and the overlay; a row whose class is not registered has
// them empty and builds nothing. `defName` and `darkDefName` name the classes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
}
namespace app::ui::base {
class Store;
}

namespace app::vo {

struct StoreInfo {
    using SceneMaker = std::function<std::shared_ptr<ui::base::Store>()>;
    using OverlayMaker = std::function<std::shared_ptr<platform::DisplayObject>()>;

    static constexpr const char* CAN_TING = "canting";
    static constexpr const char* GUI_WU = "guiwu";
    static constexpr const char* JI_NIAN_PIN = "jinianpin";
    static constexpr const char* MA_XI_TUAN = "maxituan";
    static constexpr const char* YOU_LE_SHI = "youleshi";

    std::string key;
    SceneMaker def;
    OverlayMaker darkDef;
    std::string defName;
    std::string darkDefName;
    // The entrance's x inside the venue scene, as declared.
    double entranceX = 0;
    // The scene's x on every entry (the entrance in the middle of the window), once the
    // window is known (setWindowWidth); the declared entrance x before.
    double x = 0;
    double width = 0;
    std::string name;
    std::shared_ptr<ui::base::Store> view;
    std::shared_ptr<platform::DisplayObject> dark;
    double minX = 0;
    double maxX = 0;

    // Bounds and entry x for a window `w` scene units wide: minX = w - width, maxX = 0,
    // x = w / 2 - entranceX (not clamped).
    void setWindowWidth(double w);

    // The five venues, in the order of their doors' keys above.
    static std::vector<StoreInfo> table();
};

}  // namespace app::vo
