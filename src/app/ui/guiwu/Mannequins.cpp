/*
 * Hands costume pieces from the mannequins to the finger and, for PropModel, takes them back. A
 * press handler hides the drawn piece and giveToFinger starts a drag with a new wearable in its
 * place. On a drop, canAcceptItem checks the class, the id and the distance, then handleDrop shows
 * the drawn piece again or sets the prop in its place. Model2 and Model3 differ only in the Spec
 * they return and the class of their own prop.
 */
#include "app/ui/guiwu/Mannequins.h"

#include <cmath>

#include "app/controller/CaiDanController.h"
#include "app/controller/MouseTouch.h"
#include "app/events/DragEvent.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/clothesstore/Cloth.h"
#include "app/ui/clothesstore/Hat.h"
#include "app/ui/guiwu/HandProps.h"
#include "app/vo/Constant.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"

namespace app::ui::guiwu {

using controller::CaiDanController;
using controller::MouseTouch;
using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::Point;

namespace {

// Weak, so this static does not keep a mannequin alive; instance() gives null once the last one
// built has gone.
std::weak_ptr<Model1>& lastModel1() {
    static std::weak_ptr<Model1> s;
    return s;
}

// The wearable under the finger of press `e`, added to `owner` at the press point.
void giveToFinger(DisplayObjectContainer& owner, const std::shared_ptr<base::InteractiveObj>& wearable,
                  platform::Event& e) {
    if (!wearable) return;
    const Point stagePt = MouseTouch::stagePoint(e);
    const Point local = owner.globalToLocal(stagePt);
    // The wearable is placed in the owner's coordinates, which are the ones that count once it is
    // its child.
    wearable->setPosition(local.x, local.y);
    owner.addChild(wearable);
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = wearable;
    item->touchedId = MouseTouch::touchId(e);
    item->curPoint = stagePt;
    item->touchedPoint = local;
    // Sent after addChild, so that whoever handles the start finds the wearable already in the
    // display tree, with the touch id and both points filled in.
    events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
    wearable->dispatchEvent(start);
}

// The id is the frame to stop on, and PropModel uses the same Spec number to hand clothes out and
// to recognise them on return.
std::shared_ptr<base::InteractiveObj> makeCloth(int id) {
    auto cloth = platform::library::create<clothesstore::Cloth>("Cloth");
    if (cloth) cloth->gotoAndStop(id);
    return cloth;
}

std::shared_ptr<DisplayObject> pieceOf(const DisplayObjectContainer& owner, const char* name) {
    return owner.getChild<DisplayObject>(name);
}

double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// --- Model1 ----------------------------------------------------------------------------

std::shared_ptr<Model1> Model1::instance() { return lastModel1().lock(); }

void Model1::onConstructed() {
    DropContainer::onConstructed();
    lastModel1() = std::static_pointer_cast<Model1>(self());
    auto& eggs = CaiDanController::getInstance();
    // The hook goes through instance() and captures no pointer, so one that fires after the
    // mannequin has gone does nothing.
    eggs.setFoundHook(CaiDanController::CAI_DAN_WITCH_DRESS, [] {
        if (auto m = Model1::instance()) m->onGot();
    });
    if (auto glow = pieceOf(*this, "lightAni")) glow->setVisible(false);
    const auto model = getChild<DisplayObjectContainer>("model");
    if (!model) return;
    // An egg found earlier shows the costume at once but without the glow, which only onGot turns
    // on.
    model->setVisible(eggs.isGot(CaiDanController::CAI_DAN_WITCH_DRESS));
    if (auto p = pieceOf(*model, "hat")) MouseTouch::addEventListener(*p, platform::MouseEvent::MOUSE_DOWN, this, &Model1::onHat);
    if (auto p = pieceOf(*model, "cloth"))
        MouseTouch::addEventListener(*p, platform::MouseEvent::MOUSE_DOWN, this, &Model1::onCloth);
    if (auto p = pieceOf(*model, "glass"))
        MouseTouch::addEventListener(*p, platform::MouseEvent::MOUSE_DOWN, this, &Model1::onGlass);
}

bool Model1::canAccept(int) { return false; }

void Model1::onGot() {
    if (auto model = pieceOf(*this, "model")) model->setVisible(true);
    if (auto glow = pieceOf(*this, "lightAni")) glow->setVisible(true);
}

// Takes the wearable ready made, so the three handlers differ only in the piece they hide and the
// object they create. The first piece taken also puts out the glow.
void Model1::handOut(const char* piece, std::shared_ptr<base::InteractiveObj> wearable, platform::Event& e) {
    e.stopImmediatePropagation();
    if (auto glow = pieceOf(*this, "lightAni")) glow->setVisible(false);
    const auto model = getChild<DisplayObjectContainer>("model");
    if (auto p = model ? pieceOf(*model, piece) : nullptr) p->setVisible(false);
    giveToFinger(*this, wearable, e);
}

void Model1::onHat(platform::Event& e) { handOut("hat", platform::library::create<base::InteractiveObj>("WitressHat"), e); }
void Model1::onCloth(platform::Event& e) { handOut("cloth", makeCloth(4), e); }
void Model1::onGlass(platform::Event& e) {
    handOut("glass", platform::library::create<base::InteractiveObj>("WitressGlass"), e);
}

// --- Model2, Model3 ----------------------------------------------------------------------

void PropModel::onConstructed() {
    DropContainer::onConstructed();
    acceptableList = {vo::Constant::TYPE_CLOTHE, vo::Constant::TYPE_HAT, vo::Constant::TYPE_OBJ_IN_HAND};
    // Noted while the drawn prop still stands in its first place; handleDrop puts a returned prop
    // back on this point.
    if (auto obj = pieceOf(*this, "obj")) objPt_ = {obj->x(), obj->y()};
    if (auto p = pieceOf(*this, "hat")) MouseTouch::addEventListener(*p, platform::MouseEvent::MOUSE_DOWN, this, &PropModel::onHat);
    if (auto p = pieceOf(*this, "cloth"))
        MouseTouch::addEventListener(*p, platform::MouseEvent::MOUSE_DOWN, this, &PropModel::onCloth);
}

void PropModel::onHat(platform::Event& e) {
    e.stopImmediatePropagation();
    if (auto p = pieceOf(*this, "hat")) p->setVisible(false);
    giveToFinger(*this, platform::library::create<base::InteractiveObj>(spec().hatSymbol), e);
}

void PropModel::onCloth(platform::Event& e) {
    e.stopImmediatePropagation();
    if (auto p = pieceOf(*this, "cloth")) p->setVisible(false);
    giveToFinger(*this, makeCloth(spec().clothId), e);
}

// Tests the centre of the footprint, in the mannequin's coordinates, against the point for that
// kind of piece. The distance must be strictly less than the radius: for Model2's clothes, point
// (22, 7) and radius 150, a centre at (112, 127) is 90 across and 120 down, exactly 150 away, and
// is refused.
bool PropModel::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return false;
    const platform::Rect r = obj->getValidRect(*this);
    const Point centre{r.x + r.width / 2, r.y + r.height / 2};
    const Spec& s = spec();
    // A Cloth is settled here, right or wrong; one with another id never goes on to the hat or
    // prop test.
    if (auto* cloth = dynamic_cast<clothesstore::Cloth*>(obj.get())) {
        return cloth->clothId() == s.clothId && distance(centre, s.clothPt) < s.clothRadius;
    }
    if (auto* hat = dynamic_cast<clothesstore::Hat*>(obj.get())) {
        return obj->type == vo::Constant::TYPE_HAT && hat->hatId() == s.hatId && distance(centre, s.hatPt) < s.hatRadius;
    }
    return isOwnProp(*obj) && distance(centre, s.propPt) < s.propRadius;
}

void PropModel::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    const char* piece = nullptr;
    if (dynamic_cast<clothesstore::Cloth*>(obj.get())) {
        piece = "cloth";
    } else if (dynamic_cast<clothesstore::Hat*>(obj.get())) {
        piece = "hat";
    }
    if (piece) {
        // Clothes and hats are not kept: the wearable goes and the drawn piece reappears, ready to
        // be pressed and handed out again.
        obj->destroy();
        obj->removeFromParent();
        if (auto p = pieceOf(*this, piece)) p->setVisible(true);
        return;
    }
    // The prop itself is kept and becomes a child, so it can stand in the mannequin as the same
    // object. objPt_ is in this mannequin's coordinates.
    obj->stopMove();
    obj->setPosition(objPt_.x, objPt_.y);
    addChild(obj);
}

const PropModel::Spec& Model2::spec() const {
    // The values follow the order of the fields in Spec: clothes, hat, then prop. hatSymbol names
    // the hat that is made and hatId the one that is accepted, so they must agree for a hat handed
    // out here to be taken back.
    static const Spec s{3, {22, 7}, 150, 3, "KuiJiaHat", {19, -196}, 100, {-92, -61}, 100};
    return s;
}
bool Model2::isOwnProp(const base::InteractiveObj& obj) const { return dynamic_cast<const ChangMao*>(&obj); }

const PropModel::Spec& Model3::spec() const {
    static const Spec s{2, {-25, -29}, 150, 2, "BHat", {-71, -282}, 100, {72, -122}, 100};
    return s;
}
bool Model3::isOwnProp(const base::InteractiveObj& obj) const { return dynamic_cast<const SaoBa*>(&obj); }

PLATFORM_REGISTER_CLASS("ui.guiwu.Model1", Model1);
PLATFORM_REGISTER_CLASS("ui.guiwu.Model2", Model2);
PLATFORM_REGISTER_CLASS("ui.guiwu.Model3", Model3);

}  // namespace app::ui::guiwu
