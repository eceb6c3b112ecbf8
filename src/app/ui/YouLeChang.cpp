#include "app/ui/YouLeChang.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "app/Log.h"
#include "app/controller/ScreenSolution.h"
#include "app/ui/shiwai/UCamera.h"
#include "app/vo/DayNightListener.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/library/MovieClip.h"

namespace app::ui {

namespace {
constexpr const char* TAG = "ui.YouLeChang";
constexpr double kStepOfWindow = 1.2;
// Without a measured window the tiles are cut for the design width.
constexpr double kDesignWidth = 1920;

// The art is drawn from on the worker thread: its timelines must not move it meanwhile.
void stopTimelines(platform::DisplayObject& obj) {
    if (auto* clip = dynamic_cast<platform::MovieClip*>(&obj)) clip->stop();
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(&obj)) {
        for (const auto& child : c->children()) stopTimelines(*child);
    }
}

// A tile's picture drawn from the park's art.
platform::BitmapDataPtr drawTile(double x, double width, const platform::DisplayObject& source) {
    const int w = static_cast<int>(std::ceil(width));
    const int h = static_cast<int>(YouLeChang::TILE_HEIGHT);
    auto data = std::make_shared<platform::BitmapData>(w, h, true, 0);
    data->draw(source, platform::Matrix::translation(-x, 0));
    return data;
}
}  // namespace

// Draws one tile picture at a time on a worker thread. The art is read by one thread at a
// time: the frame thread waits (drawNow) before it draws from it.
class YouLeChang::TileWorker {
public:
    ~TileWorker() { wait(); }

    bool busy() const { return job_.valid(); }
    // Starts the picture of `key` unless one is being drawn or is ready already.
    void start(int key, double x, double width, std::shared_ptr<platform::DisplayObject> source) {
        if (busy() || ready(key)) return;
        running_ = key;
        job_ = std::async(std::launch::async, [x, width, source] { return drawTile(x, width, *source); });
    }
    // The picture of `key` if it was drawn ahead (waiting for it when it is being drawn).
    platform::BitmapDataPtr take(int key) {
        if (busy() && running_ == key) wait();
        for (auto it = done_.begin(); it != done_.end(); ++it) {
            if (it->first == key) {
                auto data = std::move(it->second);
                done_.erase(it);
                return data;
            }
        }
        return nullptr;
    }
    // The picture drawn on this thread, after any picture in progress.
    platform::BitmapDataPtr drawNow(double x, double width, const platform::DisplayObject& source) {
        wait();
        return drawTile(x, width, source);
    }
    // Pictures drawn ahead for tiles the scroll left behind are dropped.
    template <class Keep>
    void dropUnless(Keep&& keep) {
        std::erase_if(done_, [&](const auto& d) { return !keep(d.first); });
    }
    bool ready(int key) const {
        return std::any_of(done_.begin(), done_.end(), [key](const auto& d) { return d.first == key; });
    }

private:
    void wait() {
        if (!job_.valid()) return;
        done_.emplace_back(running_, job_.get());
    }
    std::future<platform::BitmapDataPtr> job_;
    int running_ = -1;
    std::vector<std::pair<int, platform::BitmapDataPtr>> done_;
};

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
    for (const auto& picture : {dayPicture_, nightPicture_}) {
        if (picture) stopTimelines(*picture);
    }
    if (!dayPicture_ && !nightPicture_) return;

    worker_ = std::make_shared<TileWorker>();
    bgs = cut(windowWidth);
    app::log(TAG, "tiles", bgs.size(), "step", bgs.empty() ? 0.0 : bgs.front().width - TILE_OVERLAP);
    if (!bgs.empty()) attach(bgs.front());
}

namespace {
// Which picture of which tile a worker job is: two a tile (day and night).
int pictureKey(const std::vector<YouLeChang::Tile>& tiles, const YouLeChang::Tile& tile, bool night) {
    return 2 * static_cast<int>(&tile - tiles.data()) + (night ? 1 : 0);
}
}  // namespace

platform::DisplayObjectPtr YouLeChang::tilePicture(const Tile& tile,
                                                   const std::shared_ptr<platform::DisplayObject>& source) const {
    if (!source) return nullptr;
    const bool night = source == nightPicture_;
    platform::BitmapDataPtr data = worker_ ? worker_->take(pictureKey(bgs, tile, night)) : nullptr;
    if (!data) data = worker_ ? worker_->drawNow(tile.x, tile.width, *source) : drawTile(tile.x, tile.width, *source);
    auto bitmap = platform::make<platform::Bitmap>(data, true);
    // The camera paints its preview from the tiles under its stretch of the floor whenever
    // the stretch changes; those keep their pixels, since making them again would paint
    // the whole tile on the frame thread.
    const platform::Rect stretch = shiwai::UCamera::floorStretch();
    if (tile.x < stretch.right() && tile.x + tile.width > stretch.left()) return bitmap;
    // Its pixels go once they are in the renderer's textures and are drawn again if needed.
    bitmap->setPixelSource([worker = worker_, x = tile.x, width = tile.width, source] {
        return worker ? worker->drawNow(x, width, *source) : drawTile(x, width, *source);
    });
    return bitmap;
}

void YouLeChang::prefetch(double left, double right) {
    if (!worker_) return;
    if (left != lastLeft_) heading_ = left > lastLeft_ ? 1 : -1;
    lastLeft_ = left;
    const double reach = right - left;  // one window ahead
    const bool night = !vo::DayNightListener::getInstance().isDay();
    const Tile* next = nullptr;
    for (const Tile& tile : bgs) {
        const bool ahead = heading_ > 0 ? tile.x >= right + TILE_OVERLAP && tile.x < right + reach
                                        : tile.x + tile.width <= left && tile.x + tile.width > left - reach;
        if (ahead && !tile.view && (!next || (heading_ > 0) == (tile.x < next->x))) next = &tile;
    }
    const int dayKey = next ? pictureKey(bgs, *next, false) : -1;
    worker_->dropUnless([&](int key) { return key == dayKey || key == dayKey + 1; });
    if (!next) return;
    if (dayPicture_) worker_->start(dayKey, next->x, next->width, dayPicture_);
    if (night && nightPicture_ && !worker_->busy()) worker_->start(dayKey + 1, next->x, next->width, nightPicture_);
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
    prefetch(left, right);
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
