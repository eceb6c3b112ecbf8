/*
 * Builds a small play scene for tests out of a JSON clip library and the app's own drag and drop
 * classes. The classes registered here supply the behaviour of the floor, the stand and the apple.
 * start() loads the library, fills the floor with named objects, puts the world on the stage and
 * fits it to the window; a resize fits it again. stop() undoes the link to the stage and lets the
 * world go.
 */
#include "support/app/DemoFloor.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/controller/MouseTouch.h"
#include "app/core/Ticker.h"
#include "app/ui/base/DropContainer.h"
#include "app/ui/base/FoodItem.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/ui/common/GiftBox.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace testsupport {

namespace library = platform::library;
using platform::Point;
using platform::Rect;

namespace {

constexpr double kDesignW = 1920, kDesignH = 1080;
constexpr uint32_t kSky = 0x8FD3F4;

// The demo floor: the window's design frame.
class DemoFloor : public app::ui::base::BaseFloor {
public:
    std::string className() const override { return "demo.Floor"; }

protected:
    void onConstructed() override {
        BaseFloor::onConstructed();
        // The frame is cut to the design size, so objects do not show in the bands that layout()
        // leaves beside it.
        setScrollRect(Rect{0, 0, kDesignW, kDesignH});
    }
};

// A stand with one place on top (its child "holder"): it takes anything but a character
// whose foot is dropped over its top, and pushes the object that stood there off to the
// right.
class DemoStand : public app::ui::base::DropContainer {
public:
    DemoStand() { disacceptableList.push_back(app::vo::Constant::TYPE_PERSON); }
    std::string className() const override { return "demo.Stand"; }

    void handleDrop(app::vo::TouchedPointItem& item) override {
        const auto obj = app::ui::base::interactiveOf(item);
        const auto holder = getChild<platform::DisplayObjectContainer>("holder");
        if (!obj || !holder) return;
        // Looked up before the dropped object moves in. That object is left out because it may
        // already stand here, and would otherwise be pushed off by its own drop.
        std::shared_ptr<app::ui::base::InteractiveObj> previous;
        for (const auto& c : holder->children()) {
            if (c != obj) previous = std::dynamic_pointer_cast<app::ui::base::InteractiveObj>(c);
        }
        app::ui::base::moveKeepingPlace(*holder, obj);
        // Measured in the holder's coordinates after the move into it, so the offset below can be
        // applied directly.
        const Rect r = obj->getValidRect(*holder);
        // Brings the middle of the object's bottom edge to the holder's origin: a rect with x 20,
        // width 60 and bottom 15 gives a move of (-50, -15).
        const Point move{-(r.x + r.width / 2), -r.bottom()};
        obj->moveBy(move.x, move.y);
        app::ui::base::SortChildren::sort(*holder, *obj, move);
        if (previous) previous->moveByAndRelease({170, 0}, handlerSelf());
    }

protected:
    // Tests the middle of the object's bottom edge in the stand's own coordinates, limits
    // excluded. A rect with x -30, width 100 and bottom -100 has its middle at 20 and is taken;
    // with bottom -60 it is refused.
    bool canAcceptItem(app::vo::TouchedPointItem& item) override {
        const auto obj = app::ui::base::interactiveOf(item);
        if (!obj) return false;
        const Rect r = obj->getValidRect(*this);
        const double cx = r.x + r.width / 2;
        return cx > -90 && cx < 90 && r.bottom() > -280 && r.bottom() < -60;
    }
};

class DemoApple : public app::ui::base::FoodItem {
public:
    DemoApple() { type = app::vo::Constant::TYPE_APPLE; }
    std::string className() const override { return "demo.Apple"; }
};

// The registered names are the strings className() returns; start() creates the objects by library
// symbols such as engine.DemoFloor instead.
PLATFORM_REGISTER_CLASS("demo.Floor", DemoFloor);
PLATFORM_REGISTER_CLASS("demo.Stand", DemoStand);
PLATFORM_REGISTER_CLASS("demo.Apple", DemoApple);

// Gives nullptr when the symbol cannot be created as a T, so callers test the result before they
// name or fill the object. The position is in the coordinates of the parent passed in.
template <class T = app::ui::base::InteractiveObj>
std::shared_ptr<T> demoObject(const char* symbol, platform::DisplayObjectContainer& into, double x, double y) {
    auto obj = library::create<T>(symbol);
    if (!obj) return nullptr;
    obj->setPosition(x, y);
    into.addChild(obj);
    return obj;
}

}  // namespace

std::string DemoFloorApp::loadLibrary() {
    // The library domain outlives one app object, so a later start in the same program finds the
    // symbol and does not load the file again.
    if (library::domain().canCreate("engine.DemoFloor")) return "";
    const std::string path = std::string(PLAYPARK_SOURCE_DIR) + "/tests/support/app/demo-floor.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read " + path;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const auto errors = library::loadLibraryBytes(bytes.str(), "demo-floor.json");
    // Only the first error is passed on; an empty text means success to start().
    return errors.empty() ? "" : errors.front().text();
}

void DemoFloorApp::start(platform::Stage& stage) {
    // Touch-point mode where touch is supported, as the app's input mapping chooses it; play
    // objects attach their presses through it.
    app::controller::MouseTouch::init();
    stage_ = &stage;
    stage.setColor(kSky);
    world_ = platform::make<DragFloor>();
    app::core::Ticker::getInstance().init(world_);
    // After a failed load the error is logged and the world still goes on the stage, only without
    // a floor, so tests that look for an object by name find none.
    if (const std::string error = loadLibrary(); !error.empty()) {
        platform::log::error("DemoFloorApp: " + error);
    } else if (auto floor = library::create<app::ui::base::BaseFloor>("engine.DemoFloor")) {
        floor->setName("floor");
        world_->setFloor(floor);
        auto& objects = *floor->objects();
        if (auto stand = demoObject<app::ui::base::DropContainer>("engine.DemoStand", objects, 300, 940)) {
            stand->setName("stand");
            if (auto holder = stand->getChild<platform::DisplayObjectContainer>("holder")) {
                // This position is relative to the stand's holder, unlike those of the objects
                // placed on the floor itself.
                if (auto d = demoObject("Diamond5", *holder, 0, -42)) d->setName("diamond5");
            }
        }
        if (auto box = demoObject<app::ui::common::GiftBox>("GiftBox", objects, 620, 880)) {
            box->setName("giftBox");
            box->gotoAndStop(2);
            // The gift is only handed to the box here and is not added to the display list.
            box->gift = library::create<app::ui::base::InteractiveObj>("Diamond3");
        }
        if (auto apple = demoObject("engine.DemoApple", objects, 860, 870)) apple->setName("apple");
        if (auto d = demoObject("Diamond1", objects, 1200, 872)) d->setName("diamond1");
    }
    stage.addChild(world_);
    stage.addEventListener(platform::events::RESIZE, this, &DemoFloorApp::onResize);
    // The resize event only reports later changes, so the first fit is made by hand.
    layout();
}

void DemoFloorApp::stop() {
    // The stage may outlive this object, so its listeners go first; otherwise a later resize would
    // call into an object that is gone. The null checks let stop() be called before a start or
    // twice.
    if (stage_) stage_->removeListenersOf(this);
    if (world_) world_->removeFromParent();
    world_.reset();
    stage_ = nullptr;
}

void DemoFloorApp::layout() {
    if (!stage_ || !world_) return;
    const double w = stage_->stageWidth(), h = stage_->stageHeight();
    // The smaller ratio keeps the whole frame visible, and the rest is split evenly. A 1600 x 1200
    // window gives min(0.833, 1.111) = 0.833, so the frame is 1600 x 900 with 150 pixels free
    // above and below.
    const double scale = std::min(w / kDesignW, h / kDesignH);
    world_->setScale(scale);
    world_->setPosition((w - kDesignW * scale) / 2, (h - kDesignH * scale) / 2);
}

void DemoFloorApp::onResize(platform::Event&) { layout(); }

}  // namespace testsupport
