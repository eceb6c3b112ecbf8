#include "app/ui/YouLeChang.h"

#include <algorithm>
#include <cmath>

#include "app/Log.h"
#include "app/controller/ScreenSolution.h"
#include "app/vo/DayNightListener.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui {

namespace {
constexpr const char* TAG = "ui.YouLeChang";
constexpr double kStepOfWindow = 1.2;
// Without a measured window the tiles are cut for the design width.
constexpr double kDesignWidth = 1920;
}  // namespace

std::vector<YouLeChang::Tile> YouLeChang::cut(double windowWidth, double units) {
    std::vector<Tile> out;
    const double step = std::round(kStepOfWindow * windowWidth);
    if (!(step >= 1) || !(units > 0)) return out;
    for (double x = 0; units - x > 0;) {
        const double n = std::min(step, units - x);
        out.push_back(Tile{x, n + TILE_OVERLAP, nullptr});
        x += n;
    }
    return out;
}

void YouLeChang::initData() { BaseFloor::initData(); }

void YouLeChang::onConstructed() {
    BaseFloor::onConstructed();
    setScrollRect(platform::Rect{0, 0, SCROLL_WIDTH, SCROLL_HEIGHT});
    std::shared_ptr<platform::DisplayObjectContainer> ground;
    if (platform::library::domain().canCreate("WaiJingContainer")) {
        ground = platform::library::create<platform::DisplayObjectContainer>("WaiJingContainer");
    }
    if (!ground) {
        platform::log::warn(std::string(TAG) + ": no \"WaiJingContainer\" art; the ground layer is an empty sprite");
        ground = platform::make<platform::Sprite>();
    }
    ground->setName("waiJingContainer");
    container->addChildAt(ground, std::max(container->numChildren() - 1, 0));
    childContainer = ground;
    vo::DayNightListener::getInstance().addListener(&YouLeChang::onDayNight, this);
}

void YouLeChang::initUI() {
    BaseFloor::initUI();
    bgLayer = platform::make<platform::Sprite>();
    bgLayer->setName("bgLayer");
    addChildAt(bgLayer, 0);

    const auto& screen = controller::ScreenSolution::getInstance();
    double windowWidth = screen.getBottomRight(*this).x - screen.getTopLeft(*this).x;
    if (!std::isfinite(windowWidth) || windowWidth <= 0) {
        platform::log::warn(std::string(TAG) + ": the window is not measured yet; tiles are cut for 1920 units");
        windowWidth = kDesignWidth;
    }

    dayPicture_ = getChildByName("dayView");
    nightPicture_ = getChildByName("nightView");
    if (!dayPicture_ || !nightPicture_) {
        platform::log::warn(std::string(TAG) + ": \"dayView\" or \"nightView\" is missing; the park has no background");
    }
    if (dayPicture_) removeChild(dayPicture_.get());
    if (nightPicture_) removeChild(nightPicture_.get());
    if (!dayPicture_ && !nightPicture_) return;

    bgs = cut(windowWidth);
    app::log(TAG, "tiles", bgs.size(), "step", bgs.empty() ? 0.0 : bgs.front().width - TILE_OVERLAP);
    if (!bgs.empty()) attach(bgs.front());
}

platform::DisplayObjectPtr YouLeChang::tilePicture(const Tile& tile,
                                                   const std::shared_ptr<platform::DisplayObject>& source) const {
    if (!source) return nullptr;
    const int w = static_cast<int>(std::ceil(tile.width));
    const int h = static_cast<int>(TILE_HEIGHT);
    auto data = std::make_shared<platform::BitmapData>(w, h, true, 0);
    data->draw(*source, platform::Matrix::translation(-tile.x, 0));
    return platform::make<platform::Bitmap>(data, true);
}

std::shared_ptr<base::DayNight> YouLeChang::makeTile(const Tile& tile) const {
    const bool night = !vo::DayNightListener::getInstance().isDay();
    auto view = base::makeDayNight(tilePicture(tile, dayPicture_), night ? tilePicture(tile, nightPicture_) : nullptr);
    view->setName("tile" + std::to_string(static_cast<long long>(tile.x)));
    view->setX(tile.x);
    return view;
}

void YouLeChang::onDayNight(core::BroadcastVo&) {
    if (vo::DayNightListener::getInstance().isDay() || !nightPicture_) return;
    for (const Tile& tile : bgs) {
        if (tile.view && !tile.view->nightView()) tile.view->setNightView(tilePicture(tile, nightPicture_));
    }
}

void YouLeChang::attach(Tile& tile) {
    if (!bgLayer) return;
    if (!tile.view) tile.view = makeTile(tile);
    if (tile.view->parent() != bgLayer.get()) bgLayer->addChild(tile.view);
}

void YouLeChang::detach(Tile& tile) {
    if (!tile.view) return;
    tile.view->removeFromParent();
    tile.view.reset();
}

void YouLeChang::update() {
    BaseFloor::update();
    if (!bgLayer || bgs.empty()) return;
    const auto& screen = controller::ScreenSolution::getInstance();
    const double left = screen.getTopLeft(*this).x;
    const double right = screen.getTopRight(*this).x;
    if (!std::isfinite(left) || !std::isfinite(right)) return;
    for (Tile& tile : bgs) {
        if (tile.x > left - tile.width && tile.x < right + TILE_OVERLAP) attach(tile);
        else detach(tile);
    }
}

std::vector<int> YouLeChang::attachedTiles() const {
    std::vector<int> out;
    for (size_t i = 0; i < bgs.size(); ++i) {
        if (bgs[i].view && bgs[i].view->parent() == bgLayer.get()) out.push_back(static_cast<int>(i));
    }
    return out;
}

PLATFORM_REGISTER_CLASS("ui.YouLeChang", YouLeChang);

}  // namespace app::ui
