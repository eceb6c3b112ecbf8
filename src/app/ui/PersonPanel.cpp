/*
 * Runs a sliding drawer whose row of characters can be slid sideways, pulled out into a scene and
 * put back. personRefs_ keeps the whole roster, while persons_ lists the slots now in the row from
 * left to right, with the x each is heading for. Presses become records in touchedArr_, and a move
 * turns a record into a slide or a pull-out. Changes to the row queue offsets in movedArr_, which
 * glideTick works off; new presses are refused until it is empty. Layout waits for the tick after
 * the drawer reaches the stage or initWithInfo replaces the row.
 */
#include "app/ui/PersonPanel.h"

#include <algorithm>
#include <cmath>

#include "app/Log.h"
#include "app/LogApp.h"
#include "app/RiloAdsManager.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "app/core/Resets.h"
#include "app/core/Ticker.h"
#include "app/events/DragEvent.h"
#include "app/events/ExEvent.h"
#include "app/ui/base/SmallPerson.h"
#include "app/vo/ActionVo.h"
#include "app/vo/Constant.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/tween/TweenManager.h"

namespace app::ui {

using base::InteractiveObj;
using base::SmallPerson;
using controller::MouseTouch;
using platform::MouseEvent;
using platform::Point;
using vo::ActionVo;

namespace {

constexpr const char* TAG = "[PersonPanel] ";
// Roster characters 1 and 8 are left out of the first row: the ticket booth and the
// cotton-candy stall take them.
constexpr int kFirstRow[] = {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13};

// A static inside a function is built on first use, so it does not depend on the order in which
// source files set up their globals.
std::shared_ptr<PersonPanel>& slot() {
    static std::shared_ptr<PersonPanel> s;
    return s;
}

// An empty view, or one that is not an InteractiveObj, is passed over.
void tell(const std::shared_ptr<platform::DisplayObject>& view, const char* action) {
    if (auto obj = std::dynamic_pointer_cast<InteractiveObj>(view)) obj->doAction(ActionVo(action));
}

}  // namespace

// --- the single instance ---------------------------------------------------------------------

std::shared_ptr<PersonPanel> PersonPanel::getInstance() {
    if (!slot()) {
        auto panel = platform::library::create<PersonPanel>("PersonPanel");
        if (!panel) {
            platform::log::error(std::string(TAG) + "the drawer's art \"PersonPanel\" is missing; the drawer has no strip");
            panel = platform::library::create<PersonPanel>();
        }
        slot() = panel;
        if (slot()) slot()->setName("personPanel");
    }
    return slot();
}

bool PersonPanel::hasInstance() { return slot() != nullptr; }

void PersonPanel::resetForTests() {
    if (slot()) {
        slot()->removeFromParent();
        // The completion callback of moveSelf holds a bare this, so the slide is stopped before
        // the reference held here is dropped.
        platform::tweens().killTweensOf(*slot());
        // A character may be standing in a scene instead of the row, so each is taken from
        // whatever parent it has.
        for (const auto& p : slot()->personRefs_) {
            platform::tweens().killTweensOf(*p);
            p->removeFromParent();
        }
    }
    slot().reset();
}

// --- construction ----------------------------------------------------------------------------

void PersonPanel::onConstructed() {
    MovieClip::onConstructed();
    stop();
    btn_ = getChild<platform::MovieClip>("btn");
    personList_ = getChild<platform::Sprite>("personList");
    if (!btn_) platform::log::error(std::string(TAG) + "no \"btn\" in the drawer's art: it cannot be opened");
    if (!personList_) {
        platform::log::error(std::string(TAG) + "no \"personList\" in the drawer's art; the row stands on the drawer itself");
        personList_ = platform::make<platform::Sprite>();
        personList_->setName("personList");
        addChild(personList_);
    }
    personRefs_.clear();
    // Character n sits at index n - 1, so person13 is at index 12. One that cannot be had from the
    // library is made plain, which keeps this mapping whole; kFirstRow indexes it unchecked and
    // needs PERSON_COUNT to be at least 13.
    for (int n = 1; n <= PERSON_COUNT; ++n) {
        auto person = platform::library::create<SmallPerson>("SmallPerson");
        if (!person) person = platform::make<SmallPerson>();
        person->setName("person" + std::to_string(n));
        personRefs_.push_back(person);
    }
    setY(HIDE_Y);
    if (btn_) btn_->gotoAndStop(1);
    lastActive_ = 0;
    clickCount_ = 0;
    // The characters have no places yet; layoutRow shows the row once it has set them.
    personList_->setVisible(false);
    for (int n : kFirstRow) personList_->addChild(personRefs_[static_cast<size_t>(n - 1)]);
    // The window's edges are measured relative to the drawer on the stage, so a drawer built off
    // the stage puts this setup off until it gets there.
    if (stage()) setUpOnScreen();
    else addEventListener(platform::events::ADDED_TO_STAGE, this, &PersonPanel::onAddedToStage);
}

void PersonPanel::onAddedToStage(platform::Event& e) {
    if (e.target() != this) return;
    removeEventListener(platform::events::ADDED_TO_STAGE, this, &PersonPanel::onAddedToStage);
    setUpOnScreen();
}

void PersonPanel::setUpOnScreen() {
    // initWithInfo reads the same flag: before this point it leaves the layout to the call at the
    // end of this method.
    if (onScreen_) return;
    onScreen_ = true;
    forgetFingers();
    // Every press on the row lands on the drawer, which finds the character itself.
    personList_->setMouseChildren(false);
    MouseTouch::addEventListener(*this, MouseEvent::MOUSE_DOWN, this, &PersonPanel::onDown);
    if (btn_) MouseTouch::addEventListener(*btn_, MouseEvent::CLICK, this, &PersonPanel::onBtnClick);
    measureWindow();
    controller::ScreenSolution::getInstance().addListener(&PersonPanel::onResize, this);
    scheduleLayout();
}

void PersonPanel::measureWindow() {
    const auto& screen = controller::ScreenSolution::getInstance();
    leftX_ = screen.getTopLeft(*this).x;
    rightX_ = screen.getBottomRight(*this).x;
    // The finite tests are needed because a comparison with NaN is false, so the last test alone
    // would let an unmeasured edge through.
    if (!std::isfinite(leftX_) || !std::isfinite(rightX_) || rightX_ <= leftX_) {
        platform::log::warn(std::string(TAG) + "the window is not measured yet; the row takes it 1920 wide");
        // For an unscaled drawer at x = 300 the edges become -300 and 1620, which puts the row's
        // origin at x = 0 of the drawer's parent.
        leftX_ = -x();
        rightX_ = leftX_ + 1920;
    }
    screenWidth_ = rightX_ - leftX_;
    // From here on, x = 0 inside personList_ is the window's left edge and screenWidth_ its right
    // edge. restX, moveItems and removePerson all count on that.
    personList_->setX(leftX_);
}

void PersonPanel::onResize(core::BroadcastVo&) {
    if (!stage()) return;
    measureWindow();
    // The row stands again, centred on the new width: the glides under way were for the old one.
    movedArr_.clear();
    core::Ticker::getInstance().removeListener(&PersonPanel::glideTick, this);
    for (size_t i = 0; i < persons_.size(); ++i) {
        persons_[i].targetX = restX(i);
        persons_[i].view->setX(persons_[i].targetX);
    }
}

void PersonPanel::scheduleLayout() {
    core::Ticker::getInstance().addListener(&PersonPanel::layoutTick, this);
}

void PersonPanel::layoutTick(core::TickVo&) {
    // Removing itself first makes this a single run per scheduleLayout, not one on every tick.
    core::Ticker::getInstance().removeListener(&PersonPanel::layoutTick, this);
    layoutRow();
}

void PersonPanel::layoutRow() {
    // The slots are rebuilt from the child order of personList_, so that order decides who stands
    // where. Each character is put at its sunk height, which suits a closed drawer.
    persons_.clear();
    for (const auto& child : personList_->children()) {
        auto person = std::dynamic_pointer_cast<InteractiveObj>(child);
        if (!person) continue;
        person->setY(sunkY(*person));
        persons_.emplace_back(person, SLOT_HALF, SLOT_HALF);
    }
    for (size_t i = 0; i < persons_.size(); ++i) {
        persons_[i].targetX = restX(i);
        persons_[i].view->setX(persons_[i].targetX);
    }
    personList_->setVisible(true);
}

double PersonPanel::restX(size_t i) const {
    // Centres the row and gives the middle of slot i. In a window 1920 wide, a row of 1100 with
    // slots of 100 starts at 410, so slot 0 rests at 460 and slot 1 at 560. A row wider than the
    // window starts at a negative x and overhangs equally on both sides.
    return (screenWidth_ - personWidths()) / 2 + SLOT_HALF + SLOT_WIDTH * static_cast<double>(i);
}

// One full height of the character below its raised place, so tall and short ones sink by
// different amounts.
double PersonPanel::sunkY(const InteractiveObj& person) const { return ROW_Y + person.height(); }

std::shared_ptr<SmallPerson> PersonPanel::getPerson(int n) const {
    if (n < 1 || n > static_cast<int>(personRefs_.size())) {
        platform::log::warn(std::string(TAG) + "no roster character " + std::to_string(n));
        return nullptr;
    }
    return personRefs_[static_cast<size_t>(n - 1)];
}

// The button's frame changes when a slide finishes, so this stays false while the drawer is
// opening and true while it is closing.
bool PersonPanel::isOpen() const { return btn_ && btn_->currentFrame() == 2; }

bool PersonPanel::isIdle() const { return platform::nowMs() - lastActive_ > IDLE_MS; }

// --- opening and closing ---------------------------------------------------------------------

void PersonPanel::onBtnClick(platform::Event&) { pressButton(); }

void PersonPanel::pressButton() {
    if (!btn_) return;
    // Since the frame changes at the end of a slide, a press in mid-slide repeats the same
    // direction from wherever the drawer is.
    const bool opening = btn_->currentFrame() == 1;
    // Stopping the running slide also keeps two slides from working on y together.
    platform::tweens().killTweensOf(*this, {"y"});
    lastActive_ = platform::nowMs();
    // The count runs over openings and closings alike and starts again after each interstitial.
    if (++clickCount_ >= AD_EVERY) {
        RiloAdsManager::getInstance().showInterstitial();
        clickCount_ = 0;
    }
    if (opening) {
        LogApp::getInstance().logEvent(EVENT_OPEN);
        openPanel();
    } else {
        LogApp::getInstance().logEvent(EVENT_CLOSE);
        closePanel();
    }
}

void PersonPanel::openPanel() {
    controller::sound::SoundCtrller::getInstance().showFx(FX_OPEN);
    movePersonsY(true);
    events::ExEvent e(IPersonPanel::PERSON_PANEL_MOVE, -1);
    dispatchEvent(e);
    moveSelf(SHOW_Y, OPEN_MS);
}

void PersonPanel::closePanel() {
    controller::sound::SoundCtrller::getInstance().showFx(FX_CLOSE);
    movePersonsY(false);
    moveSelf(HIDE_Y, CLOSE_MS);
    events::ExEvent e(IPersonPanel::PERSON_PANEL_MOVE, 1);
    dispatchEvent(e);
}

void PersonPanel::movePersonsY(bool up) {
    auto& tw = platform::tweens();
    for (const auto& slotVo : persons_) {
        InteractiveObj& p = *slotVo.view;
        tw.killTweensOf(p, {"y"});
        // Only characters in the row now are moved; those out in a scene have no slot in persons_.
        // The random delay makes them rise or sink one by one instead of as a block.
        const double y = up ? ROW_Y : sunkY(p);
        tw.to(p, PERSON_MOVE_MS, {{"y", y}}, {.delayMs = platform::rng().random() * PERSON_MOVE_MS});
    }
}

void PersonPanel::moveSelf(double y, double ms) {
    platform::tweens().to(*this, ms, {{"y", y}}, {.onComplete = [this] {
                                                      // 3 - frame swaps 1 and 2. isOpen and pressButton
                                                      // read the drawer's state from this frame, so it has
                                                      // to change once per finished slide.
                                                      if (btn_) btn_->gotoAndStop(3 - btn_->currentFrame());
                                                  },
                                                  .owner = *this});
}

// --- fingers -------------------------------------------------------------------------------------

void PersonPanel::onDown(platform::Event& e) {
    // While the row glides the press is not taken: it goes on to the scene below.
    if (!movedArr_.empty()) return;
    lastActive_ = platform::nowMs();
    e.stopImmediatePropagation();
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    const Point stagePt = MouseTouch::stagePoint(e);
    // The hit test below takes the stage point, while slides and thresholds are measured in the
    // drawer's own coordinates, so they do not depend on its scale.
    const Point local = globalToLocal(stagePt);
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->touchedId = MouseTouch::touchId(e);
    item->touchedPoint = local;
    item->curPoint = local;
    for (const auto& slotVo : persons_) {
        if (slotVo.view->hitTestPoint(stagePt.x, stagePt.y, false)) {
            item->view = slotVo.view;
            break;
        }
    }
    if (item->view) {
        tell(item->view, ActionVo::SELECTED);
        const bool held = std::any_of(touchedArr_.begin(), touchedArr_.end(),
                                      [&](const vo::TouchedPointItemPtr& t) { return t->view == item->view; });
        // A second finger on a held character gets no record, so its moves and its release do
        // nothing and the first finger keeps control.
        if (held) return;
    }
    touchedArr_.push_back(item);
    // A finger on an empty part of the row slides it at once; one on a character must first pass
    // the threshold in onMove. One finger at a time does the sliding.
    if (!slideItem_ && !item->view) slideItem_ = item;
    // The stage is heard from the first record on, so that a finger is still followed after it
    // leaves the drawer.
    if (touchedArr_.size() == 1) listenToStage(true);
}

void PersonPanel::onMove(platform::Event& e) {
    const int id = MouseTouch::touchId(e);
    lastActive_ = platform::nowMs();
    const Point stagePt = MouseTouch::stagePoint(e);
    const Point local = globalToLocal(stagePt);
    // A pull-out or a slide start changes the list: walk a copy.
    const std::vector<vo::TouchedPointItemPtr> records = touchedArr_;
    for (const auto& item : records) {
        if (item->touchedId != id) continue;
        if (!slideItem_) {
            const double dx = local.x - item->touchedPoint->x;
            const double dy = local.y - item->touchedPoint->y;
            // The vertical test comes first, so a diagonal move past both thresholds pulls the
            // character out. Once some finger is sliding the row, no character can be pulled out.
            if (std::abs(dy) > MOVE_THRESHOLD && item->view) {
                pullOut(item, stagePt);
                continue;
            }
            // A new slide finger's first step covers the way from its press (its curPoint).
            if (std::abs(dx) > MOVE_THRESHOLD) slideItem_ = item;
        }
        if (item != slideItem_) continue;
        const double step = local.x - item->curPoint->x;
        item->curPoint->x = local.x;
        moveItems(step);
    }
}

void PersonPanel::onUp(platform::Event& e) {
    const int id = MouseTouch::touchId(e);
    for (auto it = touchedArr_.rbegin(); it != touchedArr_.rend(); ++it) {
        if ((*it)->touchedId != id) continue;
        const vo::TouchedPointItemPtr item = *it;
        // A reverse iterator's base points one element further on, hence the std::next. The erase
        // invalidates the iterators, so the loop must end after this match.
        touchedArr_.erase(std::next(it).base());
        if (item == slideItem_) slideItem_.reset();
        // A character that has left the row since the press is not told of the release.
        if (item->view && slotOf(dynamic_cast<InteractiveObj*>(item->view.get())) >= 0) {
            tell(item->view, ActionVo::RELEASED);
        }
        break;
    }
    // This also covers a pulled-out finger: pullOut drops its record but leaves the stage
    // listeners on until a finger lifts.
    if (touchedArr_.empty()) listenToStage(false);
}

void PersonPanel::listenToStage(bool on) {
    MouseTouch::watchStage(heardStage_, *this, on, this, &PersonPanel::onMove, &PersonPanel::onUp);
}

void PersonPanel::forgetFingers() {
    touchedArr_.clear();
    slideItem_.reset();
    listenToStage(false);
}

// --- the row ---------------------------------------------------------------------------------------

void PersonPanel::moveItems(double dx) {
    if (persons_.empty()) return;
    const double left = persons_.front().view->x() - SLOT_HALF;
    const double right = persons_.back().view->x() + SLOT_HALF;
    // Past either end the step is scaled by RUBBER. A row narrower than the window has a gap on at
    // least one side, so its steps are scaled in the same way.
    if (left + dx > 0 || right + dx < screenWidth_) dx *= RUBBER;
    for (auto& slotVo : persons_) {
        slotVo.view->setX(slotVo.view->x() + dx);
        // The target moves along with the view, since handlePerson picks the place for a returned
        // character by targetX.
        slotVo.targetX += dx;
    }
}

int PersonPanel::slotOf(const InteractiveObj* person) const {
    for (size_t i = 0; i < persons_.size(); ++i) {
        if (persons_[i].view.get() == person) return static_cast<int>(i);
    }
    return -1;
}

void PersonPanel::pullOut(const vo::TouchedPointItemPtr& item, const Point& stagePt) {
    // The record leaves the list before anything can return, so this finger cannot slide the row
    // or pull again.
    std::erase(touchedArr_, item);
    auto person = std::dynamic_pointer_cast<InteractiveObj>(item->view);
    // A finger that pressed on a row that has since been replaced holds a character that is
    // no longer ours to hand out.
    if (!person || slotOf(person.get()) < 0 || person->parent() != personList_.get()) {
        app::log("PersonPanel", "a finger's character is no longer in the row; nothing is pulled out");
        return;
    }
    // Up to here curPoint was in the drawer's coordinates; whoever receives the drag gets it in
    // the stage's.
    item->curPoint = stagePt;
    // Its rise or sink with the drawer may still be due: it would move the character wherever
    // it is carried and dropped.
    platform::tweens().killTweensOf(*person, {"y"});
    events::DragEvent start(events::DragEvent::DRAG_START, nullptr, item);
    // The listeners run while the character still has its slot; the row closes up after them.
    dispatchEvent(start);
    if (auto p = std::dynamic_pointer_cast<base::Person>(person)) p->introSelf();
    removePerson(person);
}

void PersonPanel::removePerson(const std::shared_ptr<InteractiveObj>& person) {
    const int k = slotOf(person.get());
    if (k < 0) return;
    // Offsets still queued for this character would go on shifting it after it has left.
    std::erase_if(movedArr_, [&](const Moved& m) { return m.person == person; });
    // The overhangs are measured on the row as it stood with the character in it.
    const double firstLeft = persons_.front().view->x() - SLOT_HALF;
    const double lastRight = persons_.back().view->x() + SLOT_HALF;
    persons_.erase(persons_.begin() + k);
    const double w = SLOT_WIDTH;
    if (persons_.empty()) return;
    if (personWidths() <= screenWidth_) {
        recentre();
    } else {
        // l and r are how far the row reaches past the margins on each side. The gap of width w
        // closes by moving the left part right by a and the right part left by w - a. Take w =
        // 200, a margin of 20, a window of 1000 and a row from -50 to 1350: l = 70 is under 100,
        // so a = 70. The left end stops at 20 and the right one at 1220, and no hole opens at the
        // margin.
        const double l = EDGE_MARGIN - firstLeft;
        const double r = lastRight - (screenWidth_ - EDGE_MARGIN);
        double a = 0;
        if (l >= w / 2 && r >= w / 2) a = w / 2;
        else if (l < w / 2) a = l;
        else a = w - r;
        for (size_t i = 0; i < persons_.size(); ++i) {
            const double d = static_cast<int>(i) < k ? a : -(w - a);
            addGlide(persons_[i].view, d);
            persons_[i].targetX += d;
        }
    }
    startGlides();
}

void PersonPanel::recentre() {
    movedArr_.clear();
    for (size_t i = 0; i < persons_.size(); ++i) {
        const double rest = restX(i);
        // The queue was emptied first, so one offset from the present x to the resting x is the
        // whole way left to go.
        persons_[i].targetX = rest;
        addGlide(persons_[i].view, rest - persons_[i].view->x());
    }
}

bool PersonPanel::handlePerson(const std::shared_ptr<InteractiveObj>& person, bool force) {
    if (!person) return false;
    if (!force) {
        if (!isOpen()) return false;
        Point origin{0, 0};
        if (person->parent()) origin = globalToLocal(person->localToGlobal({0, 0}));
        // Unless forced, the drawer must be fully open and the character low enough in the
        // drawer's coordinates. False leaves the character untouched for the caller to deal with.
        if (origin.y < PUT_BACK_LIMIT) return false;
    }
    if (slotOf(person.get()) >= 0) {
        platform::log::warn(std::string(TAG) + "a character already in the row was handed back; it stays where it is");
        return true;
    }
    // The position is worked out before addChild changes the parent. A character without a parent
    // is taken to hold a row coordinate already.
    const double x = person->parent() ? personList_->globalToLocal(person->localToGlobal({0, 0})).x : person->x();
    size_t k = persons_.size();
    for (size_t i = 0; i < persons_.size(); ++i) {
        // Targets are compared, not present positions, so a row still gliding gives the right
        // order. With an equal target the newcomer goes to the right.
        if (persons_[i].targetX > x) {
            k = i;
            break;
        }
    }
    personList_->addChild(person);
    person->setPosition(x, ROW_Y);
    vo::HolderVo holder(person, SLOT_HALF, SLOT_HALF);
    holder.targetX = x;
    persons_.insert(persons_.begin() + static_cast<std::ptrdiff_t>(k), holder);

    if (persons_.size() == 1) {
        persons_[0].targetX = screenWidth_ / 2;
        addGlide(person, screenWidth_ / 2 - x);
    } else if (personWidths() <= screenWidth_) {
        recentre();
    } else {
        // The row is too wide to centre, so the neighbours part by half a slot each way. With
        // slots of 100 and targets 50, 150 and 250, a character dropped at 170 gets k = 2: the
        // targets become 0, 100 and 300, and its own is 300 - 100 = 200, a glide of 30.
        for (size_t i = 0; i < persons_.size(); ++i) {
            if (i == k) continue;
            const double d = i < k ? -SLOT_HALF : SLOT_HALF;
            addGlide(persons_[i].view, d);
            persons_[i].targetX += d;
        }
        const double rest = k + 1 < persons_.size() ? persons_[k + 1].targetX - SLOT_WIDTH
                                                    : persons_[k - 1].targetX + SLOT_WIDTH;
        persons_[k].targetX = rest;
        addGlide(person, rest - x);
    }
    startGlides();
    return true;
}

// --- glides ----------------------------------------------------------------------------------------

void PersonPanel::addGlide(const std::shared_ptr<InteractiveObj>& person, double dx) {
    if (dx == 0) return;
    // A character may have several entries at once; they add up, as targetX does.
    movedArr_.push_back({person, dx});
}

void PersonPanel::startGlides() {
    // A second registration of the running glide ticker is ignored.
    if (!movedArr_.empty()) core::Ticker::getInstance().addListener(&PersonPanel::glideTick, this);
}

void PersonPanel::glideTick(core::TickVo& tick) {
    const double step = vo::Constant::PERSON_ALIGN_SPEED * tick.dt;
    for (auto& m : movedArr_) {
        InteractiveObj& p = *m.person;
        // The last step takes exactly what is left, so nobody overshoots. With a step of 16, an
        // offset of 40 goes to 24, then 8, then 0, and the exact 0 is what the erase below looks
        // for.
        if (std::abs(m.dx) <= step) {
            p.setX(p.x() + m.dx);
            m.dx = 0;
        } else {
            const double d = m.dx > 0 ? step : -step;
            p.setX(p.x() + d);
            m.dx -= d;
        }
    }
    std::erase_if(movedArr_, [](const Moved& m) { return m.dx == 0; });
    if (movedArr_.empty()) core::Ticker::getInstance().removeListener(&PersonPanel::glideTick, this);
}

// --- arrangements per scene ------------------------------------------------------------------------

PersonPanelInfo PersonPanel::saveInfo() {
    PersonPanelInfo info;
    // The child order is kept as well as the positions, because a later layout seats the
    // characters by that order.
    for (const auto& child : personList_->children()) {
        if (auto p = std::dynamic_pointer_cast<SmallPerson>(child)) info.cur.push_back({p, p->x(), p->y()});
    }
    for (const auto& p : personRefs_) {
        if (p->parent() == personList_.get()) continue;
        PersonPanelInfo::Elsewhere entry{p, p->visible(), p->status(), nullptr};
        if (auto* parent = p->parent()) {
            auto holder = platform::make<platform::Sprite>();
            holder->setName("holder_" + p->name());
            holder->setPosition(p->x(), p->y());
            // The holder takes the character's index and position, so initWithInfo can put it back
            // at the same depth among its siblings.
            parent->addChildAt(holder, parent->getChildIndex(p.get()));
            p->removeFromParent();
            entry.holder = holder;
        } else {
            platform::log::warn(std::string(TAG) + p->name() + " had no place when its scene was left; it comes back in the row");
        }
        info.others.push_back(std::move(entry));
    }
    return info;
}

void PersonPanel::initWithInfo(const std::optional<PersonPanelInfo>& info,
                               const std::vector<std::shared_ptr<InteractiveObj>>& exclude) {
    auto& tw = platform::tweens();
    tw.killTweensOf(*this, {"y"});
    // A closed drawer is set directly, without a slide: frame, height and the sunk row of the
    // coming layout must agree.
    if (btn_) btn_->gotoAndStop(1);
    setY(HIDE_Y);
    // The fingers still down and the glides belong to the row being replaced.
    forgetFingers();
    movedArr_.clear();
    core::Ticker::getInstance().removeListener(&PersonPanel::glideTick, this);
    // The slots go together with the children; persons_ stays empty until the layout fills it from
    // the new row.
    persons_.clear();
    personList_->removeChildren();

    // A rise or sink still due would move a character the new scene stood elsewhere too.
    for (const auto& p : personRefs_) tw.killTweensOf(*p, {"y"});
    const auto intoRow = [&](const std::shared_ptr<SmallPerson>& p) {
        p->setVisible(true);
        personList_->addChild(p);
    };
    // Without a saved arrangement the whole roster goes into the row in number order, except the
    // characters the caller excludes, which are left without a place here.
    if (!info) {
        for (const auto& p : personRefs_) {
            const bool excluded = std::any_of(exclude.begin(), exclude.end(),
                                              [&](const std::shared_ptr<InteractiveObj>& x) { return x == p; });
            if (!excluded) intoRow(p);
        }
    } else {
        for (const auto& entry : info->cur) {
            if (!entry.view) continue;
            // The saved place holds until the coming layout, which sets x and y anew.
            entry.view->setPosition(entry.x, entry.y);
            entry.view->setStatus(base::Person::NORMAL);
            intoRow(entry.view);
        }
        for (const auto& entry : info->others) {
            if (!entry.view) continue;
            auto* parent = entry.holder ? entry.holder->parent() : nullptr;
            if (!parent) {
                // Its placeholder is gone (or it never had one): it is not lost, it waits in the row.
                entry.view->setStatus(base::Person::NORMAL);
                intoRow(entry.view);
                continue;
            }
            entry.view->setPosition(entry.holder->x(), entry.holder->y());
            // Sleep is the one state carried over; whatever else the character was doing when the
            // scene was left becomes NORMAL.
            entry.view->setStatus(entry.status == base::Person::SLEEP ? base::Person::SLEEP : base::Person::NORMAL);
            entry.view->setVisible(entry.visible);
            // The character goes in at the holder's index before the holder is removed, since that
            // index is lost with it.
            parent->addChildAt(entry.view, parent->getChildIndex(entry.holder.get()));
            entry.holder->removeFromParent();
        }
    }
    if (onScreen_) scheduleLayout();
}

bool PersonPanel::isInArea(const platform::DisplayObject& container, const platform::Rect& rect) const {
    return std::any_of(personRefs_.begin(), personRefs_.end(), [&](const std::shared_ptr<SmallPerson>& p) {
        // Characters off the stage are skipped. Those in the row count too if their rectangle,
        // taken in the container's coordinates, meets the area.
        return p->stage() && p->getValidRect(container).intersects(rect);
    });
}

PLATFORM_REGISTER_CLASS("ui.PersonPanel", PersonPanel);

APP_REGISTER_RESET(Ui, "ui.PersonPanel", &PersonPanel::resetForTests)

}  // namespace app::ui
