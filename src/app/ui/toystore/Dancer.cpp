/*
 * Stands in for a character while it dances and hands it back on a press. setPerson copies the
 * character's look and fills three holders with clones of what it carries, while person_ keeps the
 * character itself alive. onDown puts that character where the dancer stood, starts a drag on it
 * with the pressing finger, and then clears the link and the clones. The clip's own frames do the
 * dancing, with a script on the last one closing the idle loop.
 */
#include "app/ui/toystore/Dancer.h"

#include "app/controller/MouseTouch.h"
#include "app/events/DragEvent.h"
#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Person.h"
#include "app/ui/clothesstore/Cloth.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/core/Log.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::toystore {

using controller::MouseTouch;
using platform::MovieClip;

namespace {

void showFrame(const std::shared_ptr<MovieClip>& clip, int frame) {
    if (clip) clip->gotoAndStop(frame);
}

// Makes `copy` look as `source` does now: a costume's outfit and look, and the frame a
// stopped clip rests on (a gift box's paper, for one).
void copyLook(base::InteractiveObj& source, base::InteractiveObj& copy) {
    // A costume's frame follows from its cloth id and its expanded state, so both are carried
    // over. For other objects a frame is copied only from a stopped source; a playing one leaves
    // the clone's playback alone.
    auto* sourceCloth = dynamic_cast<clothesstore::Cloth*>(&source);
    auto* copyCloth = dynamic_cast<clothesstore::Cloth*>(&copy);
    if (sourceCloth && copyCloth) {
        copyCloth->gotoAndStop(sourceCloth->clothId());
        copyCloth->showExpanded(sourceCloth->showsExpanded());
    } else if (!source.isPlaying() && copy.currentFrame() != source.currentFrame()) {
        copy.gotoAndStop(source.currentFrame());
    }
}

}  // namespace

void Dancer::onConstructed() {
    MovieClip::onConstructed();
    stop();
    // The jump back goes to "stand", not to frame 1, so a move started by doAction plays once and
    // runs straight on into the idle loop.
    addFrameScript(totalFrames(), [this] { gotoAndPlay(STAND); });
    gotoAndPlay(STAND);
    MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &Dancer::onDown);
    listening_ = true;
}

std::shared_ptr<MovieClip> Dancer::clip(const char* name) const {
    auto found = getChild<MovieClip>(name);
    if (!found) {
        const std::string line = std::string("ui.toystore.Dancer: the dancer's art has no part \"") + name + "\"";
        // The text is also the key, so each missing part is logged once however often it is looked
        // up.
        platform::log::warnOnce(line, line);
    }
    return found;
}

void Dancer::setSkin(int skin) {
    for (const char* name : {"happy", "tail", "leftLeg", "rightLeg", "leftArm", "rightArm", "body"}) {
        showFrame(clip(name), skin);
    }
}

void Dancer::setCloth(int clothId) {
    for (const char* name : {"clothes", "leftArmCloth", "rightArmCloth", "leftLegCloth", "rightLegCloth"}) {
        showFrame(clip(name), clothId);
    }
}

void Dancer::doAction() { gotoAndPlay(1); }

void Dancer::setPerson(const std::shared_ptr<base::Person>& person) {
    if (!person) return;
    person_ = person;
    setSkin(person->skin());
    setCloth(person->cloth());

    const auto top = clip("topC");
    // The offset of this character's head from the height the art is drawn for: a head holder at y
    // -240 gives -24, which raises hat, glasses and head copies by 24. Without a head holder it is
    // 0.
    const double d = (person->getTopContainer() ? person->getTopContainer()->y() : ART_HEAD_Y) - ART_HEAD_Y;
    if (top) {
        const auto hat = top->getChild<MovieClip>("hat");
        const auto glasses = top->getChild<MovieClip>("glasses");
        if (hat && person->hatPart()) hat->gotoAndStop(person->hatPart()->currentFrame());
        // The offset is added to the present height, so dressing the same dancer twice would shift
        // the hat and glasses twice.
        if (hat) hat->setY(hat->y() + d);
        if (glasses) glasses->setY(glasses->y() + d);
        if (glasses && person->glassesPart()) glasses->gotoAndStop(person->glassesPart()->currentFrame());
    }

    headHolder_ = platform::make<platform::Sprite>();
    leftHolder_ = platform::make<platform::Sprite>();
    rightHolder_ = platform::make<platform::Sprite>();
    headHolder_->setY(d);
    if (top) top->addChild(headHolder_);
    if (const auto hand = getChild<platform::DisplayObjectContainer>("leftHand")) hand->addChild(leftHolder_);
    if (const auto hand = getChild<platform::DisplayObjectContainer>("rightHand")) hand->addChild(rightHolder_);

    // Presses on the clones or the body parts then count as presses on the dancer, which is where
    // onDown listens.
    setMouseChildren(false);

    if (const auto held = person->getTopContainer()) copyHeld(*held, *headHolder_);
    if (const auto held = person->getLeftHand()) copyHeld(*held, *leftHolder_);
    if (const auto held = person->getRightHand()) copyHeld(*held, *rightHolder_);
}

void Dancer::copyHeld(const platform::DisplayObjectContainer& from, platform::Sprite& to) {
    // The loop runs over its own copy of the list, so a change to the holder's children cannot
    // disturb it.
    const std::vector<platform::DisplayObjectPtr> held = from.children();
    for (const auto& child : held) {
        const auto obj = std::dynamic_pointer_cast<base::InteractiveObj>(child);
        if (!obj) continue;
        const auto copy = obj->clone();
        if (!copy) continue;
        // Children that are not interactive objects, or give no clone, have been skipped by now;
        // the clone gets its look before it is shown.
        copyLook(*obj, *copy);
        to.addChild(copy);
        copies_.push_back(copy);
    }
}

void Dancer::dropCopies() {
    for (const auto& copy : copies_) {
        copy->destroy();
        copy->removeFromParent();
    }
    copies_.clear();
}

void Dancer::onDown(platform::Event& e) {
    // The press ends here even when there is no character to give back, as this comes before the
    // test below.
    e.stopImmediatePropagation();
    const auto person = person_;
    auto* parentRaw = parent();
    if (!person || !parentRaw) return;
    // Leaving the parent may release the last outside reference to the dancer, and members are
    // still used after that; this one keeps it alive to the end of the function.
    const auto keep = self();
    const auto parentPtr = std::static_pointer_cast<platform::DisplayObjectContainer>(parentRaw->self());

    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = person;
    person->setVisible(true);
    person->setPosition(x(), y());
    // The character takes the dancer's coordinates and the same parent, so it appears in the same
    // spot; the drag item records that spot as well.
    parentPtr->addChild(person);
    item->curPoint = MouseTouch::stagePoint(e);
    item->touchedId = MouseTouch::touchId(e);
    item->touchedPoint = platform::Point{x(), y()};
    removeFromParent();
    events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
    // By now the character is on the stage, the item is filled in and the dancer is gone, so
    // listeners find the finished exchange.
    person->dispatchEvent(start);

    if (listening_) {
        MouseTouch::removeEventListener(*this, platform::MouseEvent::MOUSE_DOWN, this, &Dancer::onDown);
        listening_ = false;
    }
    // With the link cleared, a further call of onDown returns early and cannot start a second
    // drag.
    person_.reset();
    dropCopies();
}

PLATFORM_REGISTER_CLASS("ui.toystore.Dancer", Dancer);

}  // namespace app::ui::toystore
