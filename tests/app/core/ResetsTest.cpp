// The one list of resets: every single instance of the app is in it, and they run from the
// top layer down.
#include "app/core/Resets.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameApp.h"
#include "app/controller/ScreenSolution.h"
#include "app/core/Ticker.h"

namespace {

using app::core::Resets;

TEST(Resets, EverySingleInstanceIsListedAndTheTopLayerRunsFirst) {
    const std::vector<std::string> names = Resets::names();
    // Gives the position of a name. A missing one is reported here because its position,
    // names.size(), would slip through the comparisons below whenever it is the lower of the pair.
    auto at = [&](const std::string& name) {
        const auto it = std::find(names.begin(), names.end(), name);
        EXPECT_NE(it, names.end()) << name << " has no reset";
        return it - names.begin();
    };
    // A layer's name, each after the layer above it.
    const std::vector<std::vector<std::string>> layers = {
        {"GameApp"},
        {"ui.PersonPanel", "ui.CrossPromo", "ui.VovaViro", "ui.RiloAds", "ui.WechatInfo", "ui.WatchVideo",
         "ui.RewardsCollection", "ui.common.GiftBox", "ui.common.Clock", "ui.TreasureMap", "ui.youleshi.MousePlay"},
        {"RiloAdsManager", "huawei.Huawei", "controller.CaiDanController", "controller.ExternalResManager",
         "controller.MoviesController", "controller.MouseTouch", "controller.ScreenSolution",
         "controller.sound.SoundCtrller", "controller.sound.ViewAndSound", "riloads.RiloAds",
         "permissionreq.PermissionRequest", "controller.HintController",
         "controller.SoundHintController", "media.MovieList", "media.MoviePlay", "media.NewVideoHint"},
        {"core.Ticker", "vo.DayNightListener", "vo.GameData", "vo.TownMapTable", "vo.RiloAdsConfig"},
    };
    // Comparing neighbouring layers is enough, since the order carries over from one pair to the
    // next. The order within a layer is left open. The table is written by hand, so a new single
    // instance is covered once its name is added to a layer.
    for (size_t upper = 0; upper + 1 < layers.size(); ++upper) {
        for (const auto& above : layers[upper]) {
            for (const auto& below : layers[upper + 1]) EXPECT_LT(at(above), at(below)) << above << " before " << below;
        }
    }
    // find() stops at the first match, so a second registration would go unnoticed above.
    EXPECT_EQ(std::count(names.begin(), names.end(), "GameApp"), 1) << "registered once";
}

TEST(Resets, ResetAllForgetsTheInstances) {
    auto& screen = app::controller::ScreenSolution::getInstance();
    // Both instances get a value they don't start with, so the checks below can tell a new
    // instance from the old one.
    screen.dragOffsetY = -40;
    app::core::Ticker::getInstance().setPaused(true);
    Resets::resetAll();
    // Asks for the instance again instead of using screen, because that reference belongs to the
    // instance the reset has dropped.
    EXPECT_EQ(app::controller::ScreenSolution::getInstance().dragOffsetY, 0);
    EXPECT_FALSE(app::core::Ticker::getInstance().paused());
}

}  // namespace
