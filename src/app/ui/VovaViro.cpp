/*
 * Shows a town map that scrolls without end, by laying two copies of one wide drawing side by side
 * and moving a copy that has left the window to the other side. The copies must be loaded before
 * show(), which sizes them and starts the signs pulsing. A press starts a drag, the ticker moves
 * both copies and lets them glide after the release, and a release near the press point is a tap
 * on a building. Exact positions live in x_; the display gets whole pixels through showCopies().
 */
#include "app/ui/VovaViro.h"

#include <cmath>

#include "app/Log.h"
#include "app/LogApp.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Resets.h"
#include "app/core/Ticker.h"
#include "app/huawei/Huawei.h"
#include "app/vo/GameData.h"
#include "app/vo/TownMapTable.h"
#include "platform/core/Assets.h"
#include "platform/core/Random.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/Domain.h"
#include "platform/library/MovieClip.h"
#include "platform/net/Http.h"
#include "platform/system/OpenUrl.h"
#include "platform/tween/TweenManager.h"

namespace app::ui {

namespace {
constexpr const char* TAG = "ui.VovaViro";
constexpr std::size_t kMaxFileBytes = 8 * 1024 * 1024;

std::shared_ptr<VovaViro>& slot() {
    static std::shared_ptr<VovaViro> s;
    return s;
}

// Builds the child names used in each copy: part("s", 3) is "s3", the sign of building 3, and "b3"
// is its hit zone.
std::string part(const char* kind, int n) { return kind + std::to_string(n); }
}  // namespace

std::shared_ptr<VovaViro> VovaViro::getInstance() {
    if (!slot()) slot() = platform::make<VovaViro>();
    return slot();
}

void VovaViro::resetForTests() {
    if (slot()) {
        // Works before the map has loaded, since stopMap() skips missing copies. The ticker is
        // left separately because a glide may still be running.
        slot()->stopMap();
        core::Ticker::getInstance().removeListener(&VovaViro::onTick, slot().get());
        slot()->removeFromParent();
    }
    slot().reset();
}

VovaViro::VovaViro() {
    setName("vovaViro");
    setVisible(false);
}

VovaViro::~VovaViro() = default;

void VovaViro::init(int appId, const std::string& channel) {
    curPlatForm_ = !channel.empty() ? channel : (vo::GameData::isAndroid() ? "android" : "ios");
    // Later calls only change the channel; the app id and the load belong to the first call.
    if (initialised_) return;
    initialised_ = true;
    mapIdx_ = appId;
    app::log(TAG, "app", mapIdx_, "channel", curPlatForm_);
    platform::net::Options o;
    o.maxBytes = kMaxFileBytes;
    platform::net::http().load(
        FILE_NAME, o,
        [this](platform::net::Result r) {
            if (!r.ok) {
                app::log(TAG, "the map does not load", r.error);  // ignored: the map shows nothing
                return;
            }
            loadFromText(r.body, FILE_NAME);
        },
        this);
}

void VovaViro::loadFromText(const std::string& text, const std::string& name) {
    // Once the copies exist, further loads are ignored. After a failed load mapView_ is still
    // null, so another call may try again.
    if (mapView_) return;
    auto& domain = platform::library::domain();
    // A name the domain already has a root for is not parsed a second time.
    if (domain.rootOf(name).empty()) {
        const auto errors = platform::library::loadLibraryBytes(text, name, platform::library::folderReader(platform::assets::dir()));
        if (!errors.empty()) {
            app::log(TAG, "the map does not load", errors.front().text());
            return;
        }
    }
    root_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(domain.create(domain.rootOf(name)));
    if (!root_) return;
    onLoaded();
}

bool VovaViro::available(int id) const { return vo::TownMapTable::instance().available(id, curPlatForm_); }

void VovaViro::onLoaded() {
    auto a = root_->getChild<platform::MovieClip>("mapView");
    auto b = root_->getChild<platform::MovieClip>("mapView1");
    // Scrolling needs both copies, so a root with only one is dropped and show() goes on refusing.
    if (!a || !b) {
        app::log(TAG, "the map has no two copies");
        root_.reset();
        return;
    }
    root_->setName("root");
    addChild(root_);
    for (auto& copy : {a, b}) {
        for (int n = 1; n <= BUILDINGS; ++n) {
            // The zones are fully transparent and serve only for their bounds in targetAt(). On
            // the signs, frame 1 stands for an available building and frame 2 for an unavailable
            // one.
            if (auto zone = copy->getChildByName(part("b", n))) zone->setAlpha(0);
            if (auto sign = copy->getChild<platform::MovieClip>(part("s", n))) sign->gotoAndStop(available(n) ? 1 : 2);
        }
    }
    hookLayer_ = root_->getChildByName("hookLayer");
    btnBack_ = root_->getChildByName("btnBack");
    if (btnBack_) btnBack_->addEventListener(platform::MouseEvent::CLICK, this, &VovaViro::onBack);
    // A non-null mapView_ is the mark of a loaded map that show() and loadFromText() test, so it
    // is set only after the checks above.
    mapView_ = a;
    mapView1_ = b;
    x_ = {a->x(), b->x()};
    flattenDrawings();
}

void VovaViro::flattenDrawings() {
    // A copy's drawing is everything but its hit zones and signs. Flattened, it is painted in
    // tiles as they come into view and then only moved; the pulsing signs stay outside it,
    // so their changes never paint it again.
    for (auto* copy : {mapView_.get(), mapView1_.get()}) {
        for (const auto& child : copy->children()) {
            const std::string& name = child->name();
            bool zoneOrSign = false;
            for (int n = 1; n <= BUILDINGS && !zoneOrSign; ++n) {
                zoneOrSign = name == part("b", n) || name == part("s", n);
            }
            if (!zoneOrSign) child->setCacheAsBitmap(true);
        }
    }
}

void VovaViro::show() {
    if (!mapView_) {
        app::log(TAG, "show before the map loaded: nothing shown");
        return;
    }
    LogApp::getInstance().logEvent("大地图");
    if (btnBack_) btnBack_->setVisible(false);
    // The first layout takes its scale from the viewport's height and records it in lastScale_.
    // The block below then runs only if the height left under the placeholder strip gives a
    // different scale.
    if (isFirst_) layoutFirst();
    start();
    const auto& s = controller::ScreenSolution::getInstance();
    const double scale = (s.curH - s.yPlaceHolder) / 1080;
    // With curH 1080 and a strip of 54 the scale is 1026 / 1080 = 0.95. Zero, negative and
    // non-finite results are refused, and a change of 0.0001 or less does not cause a new layout.
    if (std::isfinite(scale) && scale > 0 && std::abs(scale - lastScale_) > 0.0001) {
        lastScale_ = scale;
        const platform::Rect view = s.getViewport(*this);
        const double y = globalToLocal({0, s.yPlaceHolder}).y;
        // The left copy keeps its place; the other joins it at the new width.
        platform::MovieClip* left = xOf(mapView_.get()) <= xOf(mapView1_.get()) ? mapView_.get() : mapView1_.get();
        platform::MovieClip* right = left == mapView_.get() ? mapView1_.get() : mapView_.get();
        mapWidth_ = MAP_WIDTH * scale;
        for (auto* copy : {left, right}) {
            copy->setScale(scale);
            copy->setY(y);
        }
        setXOf(right, xOf(left) + mapWidth_);
        showCopies();
        if (btnBack_) {
            btnBack_->setScale(scale);
            btnBack_->setY(y + 98 * scale);
        }
        if (hookLayer_) {
            hookLayer_->setPosition(view.x, view.y);
            hookLayer_->setWidth(view.width);
            hookLayer_->setHeight(view.height);
        }
        windowLeft_ = view.x;
        windowWidth_ = view.width;
        windowTop_ = view.y;
        windowHeight_ = view.height;
        // These bounds do not stop the scroll; moveBy() uses them to choose the other copy's side.
        // With a window from 0 to 1920, scale 1 and a copy 4000 wide, maxX_ is -100 and minX_ is
        // -100 + 1920 - 4000 = -2180.
        maxX_ = view.x - 100 * scale;
        minX_ = maxX_ + view.width - mapWidth_;
        updateHookLayer();
    }
    setVisible(true);
}

void VovaViro::layoutFirst() {
    const platform::Rect view = controller::ScreenSolution::getInstance().getViewport(*this);
    if (hookLayer_) {
        hookLayer_->setPosition(view.x, view.y);
        hookLayer_->setWidth(view.width);
        hookLayer_->setHeight(view.height);
    }
    const double s = view.height / 1080;
    lastScale_ = s;
    mapWidth_ = MAP_WIDTH * s;
    mapView_->setScale(s);
    mapView1_->setScale(s);
    if (btnBack_) {
        btnBack_->setScale(s);
        btnBack_->setPosition(view.x + 98 * s, view.y + 98 * s);
    }
    mapView_->setY(view.y);
    mapView1_->setY(view.y);
    // The first copy starts 100 scaled units left of the window and the second exactly one copy
    // width further on.
    x_ = {view.x - 100 * s, view.x - 100 * s + mapWidth_};
    showCopies();
    maxX_ = xOf(mapView_.get());
    minX_ = maxX_ + view.width - mapWidth_;
    windowLeft_ = view.x;
    windowWidth_ = view.width;
    windowTop_ = view.y;
    windowHeight_ = view.height;
    isFirst_ = false;
    updateHookLayer();
}

void VovaViro::start() {
    for (auto* copy : {mapView_.get(), mapView1_.get()}) {
        controller::MouseTouch::addEventListener(*copy, platform::MouseEvent::MOUSE_DOWN, this, &VovaViro::onPress);
        for (int n = 1; n <= BUILDINGS; ++n) {
            auto sign = copy->getChildByName(part("s", n));
            if (!sign) continue;
            // Each sign draws its own duration between 500 and 1000 ms, so they pulse out of step.
            // The tween repeats for ever and ends only when it is killed, as stopMap() does.
            const double ms = (0.5 + platform::rng().random() * 0.5) * 1000;
            platform::tweens().to(*sign, ms, {{"scaleX", 1.2}, {"scaleY", 1.2}},
                                  {.ease = platform::ease::sineInOut(), .repeat = -1, .yoyo = true});
        }
    }
    if (btnBack_) btnBack_->setVisible(true);
}

// Undoes what start() set up on the copies. It leaves the ticker alone, so a glide under way runs
// until its speed has decayed.
void VovaViro::stopMap() {
    for (auto* copy : {mapView_.get(), mapView1_.get()}) {
        if (!copy) continue;
        controller::MouseTouch::removeEventListener(*copy, platform::MouseEvent::MOUSE_DOWN, this, &VovaViro::onPress);
        for (int n = 1; n <= BUILDINGS; ++n) {
            if (auto sign = copy->getChildByName(part("s", n))) platform::tweens().killTweensOf(*sign);
        }
    }
}

void VovaViro::close() {
    stopMap();
    controller::MouseTouch::watchStage(heardStage_, *this, false, this, &VovaViro::onStageMove, &VovaViro::onStageUp);
    // With the flag down, the next tick treats an interrupted drag as a glide, which takes itself
    // off the ticker.
    isDraging_ = false;
    setVisible(false);
}

void VovaViro::onBack(platform::Event&) {
    close();
    platform::Event quit(MAP_QUIT, true);
    dispatchEvent(quit);
}

// --- the drag and the glide --------------------------------------------------------------------

void VovaViro::onPress(platform::Event& e) {
    // The current target is the copy the listener was added to, not the sign or drawing under the
    // pointer.
    auto* copy = dynamic_cast<platform::MovieClip*>(e.currentTarget());
    if (!copy) return;
    touchId_ = controller::MouseTouch::touchId(e);
    // Kept in this object's coordinates, which do not move with the copies, so the release can be
    // compared with it.
    pressPoint_ = globalToLocal(controller::MouseTouch::stagePoint(e));
    pressed_ = copy;
    other_ = copy == mapView_.get() ? mapView1_.get() : mapView_.get();
    curVal_ = lastVal_ = pressPoint_.x;
    // A press brings a running glide to rest. In that case the ticker is already being heard, and
    // ticking_ prevents a second listener.
    speed_ = 0;
    isDraging_ = true;
    if (!ticking_) {
        ticking_ = true;
        core::Ticker::getInstance().addListener(&VovaViro::onTick, this);
    }
    // Move and release are heard on the stage, so the drag continues when the pointer leaves the
    // copy.
    controller::MouseTouch::watchStage(heardStage_, *this, true, this, &VovaViro::onStageMove, &VovaViro::onStageUp);
}

void VovaViro::onStageMove(platform::Event& e) {
    // Only the touch that began the drag counts; other fingers are ignored.
    if (!isDraging_ || controller::MouseTouch::touchId(e) != touchId_) return;
    // Only records the position. onTick() does the moving, so several moves between two ticks cost
    // one update.
    curVal_ = globalToLocal(controller::MouseTouch::stagePoint(e)).x;
}

void VovaViro::onStageUp(platform::Event& e) {
    if (!isDraging_ || controller::MouseTouch::touchId(e) != touchId_) return;
    const platform::Point stagePoint = controller::MouseTouch::stagePoint(e);
    const platform::Point at = globalToLocal(stagePoint);
    const double scale = btnBack_ ? btnBack_->scaleX() : lastScale_;
    const double dx = at.x - pressPoint_.x, dy = at.y - pressPoint_.y;
    controller::MouseTouch::watchStage(heardStage_, *this, false, this, &VovaViro::onStageMove, &VovaViro::onStageUp);
    isDraging_ = false;
    // Only the press and release points are compared, so a drag that returns to its start is also
    // a tap. The limit scales with the town: a release 3 across and 4 down is 5 units away,
    // measured against TAP_DISTANCE times the scale.
    if (std::sqrt(dx * dx + dy * dy) < TAP_DISTANCE * scale && pressed_) tap(targetAt(*pressed_, stagePoint));
}

void VovaViro::onTick(core::TickVo& tick) {
    if (!ticking_ || !pressed_ || !other_) return;
    if (isDraging_) {
        const double d = curVal_ - lastVal_;
        // A tick that took no time keeps the speed it had.
        if (tick.dt > 0) speed_ = d / tick.dt;
        lastVal_ = curVal_;
        moveBy(d);
        speed_ = std::min(SPEED_CAP, speed_);
        return;
    }
    if (tick.dt == 0) return;  // no time passed: the glide stands still
    // The decay is applied once per tick, whatever its length, while the distance follows the time
    // that passed.
    speed_ *= DECAY;
    const double d = speed_ * tick.dt;
    // Both sides carry the same factor, so this compares the speed's size with STOP_SPEED. The
    // last small step is still made below.
    if (std::abs(speed_ * 1000) < STOP_SPEED * 1000) {
        ticking_ = false;
        core::Ticker::getInstance().removeListener(&VovaViro::onTick, this);
    }
    moveBy(d);
}

void VovaViro::moveBy(double d) {
    platform::MovieClip* p = pressed_;
    platform::MovieClip* o = other_;
    double px = xOf(p) + d, ox = xOf(o);
    // Past a bound, the other copy is placed edge to edge with the pressed one; between the bounds
    // both move by d. With a width of 4000 and maxX_ -100, a px of 50 puts the other at -3950,
    // whose right edge meets px at 50.
    if (px < minX_) {
        ox = px + mapWidth_;
    } else if (px > maxX_) {
        ox = px - mapWidth_;
    } else {
        ox += d;
    }
    // A copy wholly outside the window goes two copy widths over, beyond the other one, so a
    // long glide never leaves the window without town.
    const double left = windowLeft_, right = windowLeft_ + windowWidth_;
    // With a width of 4000 and a window starting at 0, a pressed copy at -4100 has its other at
    // -100. Its right edge, -100, is outside, so it goes to 3900, just where the other one ends.
    for (double* x : {&px, &ox}) {
        if (*x + mapWidth_ < left) *x += 2 * mapWidth_;
        else if (*x > right) *x -= 2 * mapWidth_;
    }
    setXOf(p, px);
    setXOf(o, ox);
    showCopies();
    // The copy on the right is drawn above the other.
    auto* holder = p->parent();
    if (!holder) return;
    platform::MovieClip* rightCopy = px > ox ? p : o;
    platform::MovieClip* leftCopy = rightCopy == p ? o : p;
    // Swaps only when the order is wrong, so most ticks leave the child list as it is.
    if (holder->getChildIndex(rightCopy) < holder->getChildIndex(leftCopy)) holder->swapChildren(rightCopy, leftCopy);
}

// x_[0] belongs to mapView_ and x_[1] to mapView1_, whichever of them is on the left at the
// moment.
double VovaViro::xOf(const platform::MovieClip* copy) const { return copy == mapView1_.get() ? x_[1] : x_[0]; }

void VovaViro::setXOf(const platform::MovieClip* copy, double x) { (copy == mapView1_.get() ? x_[1] : x_[0]) = x; }

void VovaViro::showCopies() {
    // On whole pixels, the town's pictures are copied to the window as they are, without
    // filtering. The second copy keeps its offset from the first, so copies that meet (an
    // offset of a whole copy width) meet without a seam.
    const double first = std::floor(x_[0] + 0.5);
    mapView_->setX(first);
    mapView1_->setX(first + std::round(x_[1] - x_[0]));
}

void VovaViro::updateHookLayer() {
    if (!hookLayer_) return;
    // Where the copies cover the whole window (they meet on whole pixels and span its
    // height), the layer under them shows nothing: it is left undrawn but still takes the
    // presses that miss the town. Elsewhere (a strip above a lowered town) it shows.
    const double top = mapView_->y(), bottom = top + MAP_HEIGHT * lastScale_;
    // A fractional width such as 2000.4 cannot be matched by a whole-pixel offset, so the layer
    // stays drawn behind the join. The 1e-6 margins absorb floating-point error.
    const bool meet = std::abs(mapWidth_ - std::round(mapWidth_)) < 1e-6;
    const bool covered = meet && top <= windowTop_ + 1e-6 && bottom >= windowTop_ + windowHeight_ - 1e-6;
    hookLayer_->setAlpha(covered ? 0 : 1);
}

// --- taps -----------------------------------------------------------------------------------------

int VovaViro::targetAt(const platform::MovieClip& copy, const platform::Point& stagePoint) const {
    const auto* st = stage();
    for (int n = 1; n <= BUILDINGS; ++n) {
        const auto contains = [&](const char* kind) {
            auto obj = copy.getChildByName(part(kind, n));
            return obj && obj->getBounds(st).contains(stagePoint.x, stagePoint.y);
        };
        if (contains("s")) return n;
        if (curPlatForm_ != "android" && contains("b")) return n;
    }
    return 0;
}

void VovaViro::tap(int target) {
    if (target == 0) return;
    // The building of the running app leads into the game instead of to a store. stopMap() is
    // enough here because onStageUp() has already stopped watching the stage.
    if (target == mapIdx_) {
        stopMap();
        platform::Event go(GO_GAME, true);
        dispatchEvent(go);
        setVisible(false);
        return;
    }
    const auto& table = vo::TownMapTable::instance();
    LogApp::getInstance().logEvent("地图" + table.row(target).name);
    // An unavailable building only plays a sound in the current language, and the map stays open.
    if (!available(target)) {
        controller::sound::SoundCtrller::getInstance().showFx(vo::GameData::lang == 1 ? "FX_COMING_SOON_EN"
                                                                                       : "FX_COMING_SOON_ZH");
        return;
    }
    const std::string market = table.market(target, curPlatForm_);
    if (curPlatForm_ == "huawei") {
        // The lookup may give null, in which case the tap opens nothing.
        if (auto* store = huawei::Huawei::byClassName(huawei::Huawei::CLASS_NAME)) store->gotoMarket(market);
        return;
    }
    platform::system::openUrl(market);
}

APP_REGISTER_RESET(Ui, "ui.VovaViro", &VovaViro::resetForTests)

}  // namespace app::ui
