/*
 * Keeps two lists of ids, medals and eggs, and shows them as a shelf of slots, writing both lists
 * out whenever an id is added. Construction finds the art's parts, loads the lists and sets the
 * slots from them; the veil, the resize listener and the buttons wait until the panel is first on
 * the stage. An award goes through startAward, onEffectEnd and onFlightEnd, moved on by the
 * burst's last frame and by the end of the flight tween. awarding_, flying_ and itemInfo_ carry
 * the state between those steps, while canClick_ keeps the slots from answering taps.
 */
#include "app/ui/RewardsCollection.h"

#include <algorithm>
#include <charconv>

#include "app/Log.h"
#include "app/LogApp.h"
#include "app/RiloAdsManager.h"
#include "app/controller/CaiDanController.h"
#include "app/controller/MouseTouch.h"
#include "app/controller/ScreenSolution.h"
#include "app/controller/sound/SoundCtrller.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/tween/TweenManager.h"

namespace app::ui {

namespace {
constexpr const char* TAG = "ui.RewardsCollection";
constexpr const char* SYMBOL = "RewardsCollection";
constexpr double DESIGN_MIDDLE_X = 960;
constexpr double DESIGN_MIDDLE_Y = 540;
constexpr double VEIL_ALPHA = 0.7;
constexpr int HINT_EGGS_FROM = 12;  // egg n's hint is frame n + 12

std::shared_ptr<RewardsCollection>& instance() {
    static std::shared_ptr<RewardsCollection> s;
    return s;
}

bool listHas(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// The number after `prefix` in a slot's name ("x7" -> 7, "egg12" -> 12), or 0.
int slotNumber(const std::string& name, std::string_view prefix) {
    // A bare prefix has no number and gives 0, so "x" is no slot; "egg12" tested against "x" fails
    // on its first character.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    int n = 0;
    const char* begin = name.data() + prefix.size();
    const char* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(begin, end, n);
    // The digits must run to the end of the name: "x7" gives 7, but "x7a" stops early and gives 0.
    return ec == std::errc() && ptr == end ? n : 0;
}

void sound(const char* id) { controller::sound::SoundCtrller::getInstance().showFx(id); }
}  // namespace

std::shared_ptr<RewardsCollection> RewardsCollection::getInstance() {
    if (!instance()) {
        auto& lib = platform::library::domain();
        // Without the art (a test without libraries) the class alone still keeps the record.
        instance() = lib.canCreate(SYMBOL) ? platform::library::create<RewardsCollection>(SYMBOL)
                                           : platform::library::create<RewardsCollection>("ui.RewardsCollection");
        // After a failure the pointer stays null, so the caller gets null and the next call tries
        // again.
        if (!instance()) platform::log::error(std::string("[") + TAG + "] the collection could not be made");
    }
    return instance();
}

void RewardsCollection::resetForTests() {
    if (instance()) {
        instance()->removeFromParent();
        platform::tweens().killTweensOf(*instance());
    }
    instance().reset();
}

// --- construction ----------------------------------------------------------------------------

void RewardsCollection::onConstructed() {
    MovieClip::onConstructed();
    setName("rewardsCollection");
    setVisible(false);
    canClick_ = false;
    bg_ = getChildByName("bg");
    items_ = getChild<platform::DisplayObjectContainer>("items");
    btnBack_ = getChildByName("btnBack");
    effectMc_ = getChild<platform::MovieClip>("effectMc");
    hintView_ = getChild<platform::DisplayObjectContainer>("hintView");
    // The burst rests on its last frame, and the script on that same frame is what moves an award
    // on. onEffectEnd ignores calls that come while no award runs.
    if (effectMc_) {
        effectMc_->gotoAndStop(effectMc_->totalFrames());
        effectMc_->addFrameScript(effectMc_->totalFrames(), [this] { onEffectEnd(); });
    }
    if (hintView_) {
        hintView_->setVisible(false);
        hintContent_ = hintView_->getChild<platform::MovieClip>("content");
        if (hintContent_) hintContent_->stop();
    }
    // The lists must be loaded before the slots are set up, because setUpSlots picks each slot's
    // frame from them.
    loadRecord();
    setUpSlots();
    addEventListener(platform::events::ADDED_TO_STAGE, this, &RewardsCollection::onAdded);
}

void RewardsCollection::loadRecord() {
    CollectionLists lists = record_.load();
    rewardGot_ = lists.rewards;
    eggGot_ = lists.eggs;
    // A run that ended between saving the twelfth egg and the explorer medal left the medal
    // out: it is the twelfth egg's, so it is given now.
    if (static_cast<int>(eggGot_.size()) == SLOTS && !hasGot(MEDAL_EXPLORER)) {
        app::log(TAG, "all twelve eggs but no explorer medal: medal 5 recorded");
        rewardGot_.push_back(MEDAL_EXPLORER);
        save();
    }
    auto& eggs = controller::CaiDanController::getInstance();
    eggs.init(eggGot_);
    // The registry's callback holds only a weak pointer, so it does not keep the panel alive and
    // does nothing once the panel is gone.
    std::weak_ptr<platform::DisplayObject> weak = self();
    eggs.connect(
        [weak](int id) {
            if (auto me = std::static_pointer_cast<RewardsCollection>(weak.lock())) me->onEggGot(id);
        },
        [] { RiloAdsManager::getInstance().showInterstitial(); });
}

void RewardsCollection::setUpSlots() {
    if (!items_) return;
    for (int n = 1; n <= SLOTS; ++n) {
        // Each round handles one medal and one egg of the same number: n = 3 looks up "x3" in the
        // medals and "egg3" in the eggs. A slot that the art lacks is skipped.
        for (const auto& [name, got] : {std::pair{"x" + std::to_string(n), hasGot(n)},
                                        std::pair{"egg" + std::to_string(n), listHas(eggGot_, n)}}) {
            auto view = slot(name);
            if (!view) continue;
            // Frame 2 shows a slot as won, frame 1 as still open; startAward and onEggGot switch
            // to frame 2 later in the run.
            view->gotoAndStop(got ? 2 : 1);
            controller::MouseTouch::addEventListener(*view, platform::MouseEvent::CLICK, this,
                                                     &RewardsCollection::onSlotTap);
        }
    }
}

void RewardsCollection::onAdded(platform::Event&) {
    // The set-up below must run once only: a second pass would add another veil and register the
    // listeners again.
    if (placed_) return;
    placed_ = true;
    removeEventListener(platform::events::ADDED_TO_STAGE, this, &RewardsCollection::onAdded);
    shape_ = platform::make<platform::Sprite>();
    shape_->setName("shape");
    // Depth 0 puts the veil behind all the other parts of the panel.
    addChildAt(shape_, 0);
    controller::ScreenSolution::getInstance().addListener(&RewardsCollection::onResize, this);
    if (btnBack_) btnBack_->addEventListener(platform::MouseEvent::CLICK, this, &RewardsCollection::onBack);
    if (hintView_) {
        if (auto close = hintView_->getChildByName("btnClose")) {
            close->addEventListener(platform::MouseEvent::CLICK, this, &RewardsCollection::onCloseHint);
        }
    }
    layout();
}

std::shared_ptr<platform::MovieClip> RewardsCollection::slot(const std::string& name) const {
    return items_ ? items_->getChild<platform::MovieClip>(name) : nullptr;
}

// --- layout ----------------------------------------------------------------------------------

void RewardsCollection::onResize(core::BroadcastVo&) { layout(); }

// The window's top edge in the panel's own units is -y / scale. With scale 0.5 and y 30 that is
// -60, so the button goes to 40, which lands on the screen at 30 + 40 * 0.5 = 50, or 100 panel
// units below the top. The panel's scale and position must therefore be set first.
double RewardsCollection::backY() const { return -y() / scaleX() + BACK_TOP; }

void RewardsCollection::layout() {
    const auto& screen = controller::ScreenSolution::getInstance();
    if (!(screen.scale > 0)) return;  // not fitted yet
    setScale(screen.scale);
    setPosition(screen.xOffset, screen.yOffset);
    if (btnBack_) btnBack_->setY(backY());
    if (shape_) {
        // Asked for after the panel has been scaled and moved, since the corner is wanted in the
        // panel's new space.
        const platform::Point topLeft = screen.getTopLeft(*this);
        auto& g = shape_->graphics();
        g.clear();
        g.beginFill(0x000000, VEIL_ALPHA);
        g.drawRect(0, 0, screen.curW, screen.curH);
        g.endFill();
        shape_->setPosition(topLeft.x, topLeft.y);
        // The rectangle is drawn in window units, so the veil's scale cancels the panel's: at a
        // panel scale of 0.5 the veil gets 2, and the product is 1.
        shape_->setScale(1 / screen.scale);
    }
}

// --- opening and awards ----------------------------------------------------------------------

bool RewardsCollection::hasGot(int id) const { return listHas(rewardGot_, id); }

bool RewardsCollection::isGot(const std::string& name) const {
    // Six characters or fewer leave no room for an id after the skipped part.
    if (name.size() <= 6) return false;
    int n = 0;
    const char* begin = name.data() + 6;
    const auto [ptr, ec] = std::from_chars(begin, name.data() + name.size(), n);
    // At least one digit must be read, but text after the digits is allowed, unlike in slotNumber:
    // a name ending in "7b" after its first six characters asks for medal 7.
    return ec == std::errc() && ptr != begin && hasGot(n);
}

void RewardsCollection::show(int id) {
    if (id == 0) {
        setVisible(true);
        // Opening during an award changes nothing but the visibility; onFlightEnd brings in the
        // back button and turns the taps on.
        if (awarding_) return;  // the show ends with the collection open
        if (btnBack_) btnBack_->setVisible(false);
        LogApp::getInstance().logEvent(EVENT_OPEN);
        if (items_) items_->setVisible(true);
        canClick_ = true;
        backIn();
        sound(FX_OPEN);
        return;
    }
    // Every award is recorded and saved at once; the shows run one after the other.
    rewardGot_.push_back(id);
    save();
    sound(FX_REWARD);
    app::log(TAG, "medal", id);
    // Only one medal can be in flight, as itemInfo_ holds a single place. Later ones queue and are
    // shown in the order they were awarded.
    if (awarding_) {
        waiting_.push_back(id);
        return;
    }
    startAward(id);
}

// Hides the shelf, lifts the medal out of its slot to the middle of the panel and starts the
// burst. The rest of the show hangs on onEffectEnd, which is called directly when there is no
// burst clip.
void RewardsCollection::startAward(int id) {
    awarding_ = true;
    setVisible(true);
    canClick_ = false;
    for (const auto& part : {bg_, std::static_pointer_cast<platform::DisplayObject>(items_), btnBack_}) {
        if (part) part->setVisible(false);
    }
    if (auto view = slot("x" + std::to_string(id))) {
        view->gotoAndStop(2);
        platform::tweens().killTweensOf(*view);
        // The slot's place is noted before the medal is moved, because onFlightEnd restores it
        // from here. These are coordinates within items_, while the position set below is in the
        // panel's space.
        itemInfo_ = ItemInfo{view, view->x(), view->y(), view->rotation()};
        view->setVisible(true);
        view->setScale(1);
        view->setRotation(0);
        view->setPosition(DESIGN_MIDDLE_X, DESIGN_MIDDLE_Y);
        addChild(view);  // out of the grid, on top of the panel
        platform::Ease grow = platform::ease::elasticOut(1.5, 0.6);
        platform::tweens().to(*view, GROW_MS, {{"scaleX", AWARD_SCALE}, {"scaleY", AWARD_SCALE}}, {.ease = grow});
    } else {
        // itemInfo_ stays empty here, which tells onEffectEnd to skip the flight.
        app::log(TAG, "medal without a slot: the burst alone", id);
    }
    if (effectMc_) effectMc_->gotoAndPlay(1);
    else onEffectEnd();
}

void RewardsCollection::onEffectEnd() {
    if (effectMc_) effectMc_->stop();
    // The flying_ test keeps a second arrival at the last frame from starting the flight again.
    if (!awarding_ || flying_) return;  // the burst at rest, or shown before any award
    if (bg_) bg_->setVisible(true);
    if (items_) items_->setVisible(true);
    if (!itemInfo_) {
        onFlightEnd();
        return;
    }
    flying_ = true;
    const ItemInfo& info = *itemInfo_;
    // The medal is now a child of the panel, so the offset of items_ is added to its slot's place:
    // with items_ at 100 and the slot at 300 it flies to 400. This holds as long as items_ itself
    // is neither scaled nor rotated.
    const double ix = items_ ? items_->x() : 0;
    const double iy = items_ ? items_->y() : 0;
    platform::tweens().to(*info.view, FLIGHT_MS,
                          {{"scaleX", 1}, {"scaleY", 1}, {"x", info.x + ix}, {"y", info.y + iy},
                           {"rotation", info.rotation + 720}},
                          {.onComplete = [this] { onFlightEnd(); }, .owner = *this});
}

void RewardsCollection::onFlightEnd() {
    // Must be cleared before startAward runs below, or the end of the next burst would be ignored.
    flying_ = false;
    if (itemInfo_) {
        // Copied before the reset, which destroys the original; the next award must find itemInfo_
        // empty in case its medal has no slot.
        const ItemInfo info = *itemInfo_;
        itemInfo_.reset();
        // Back under items_, the medal takes the noted coordinates without the offset, so it stays
        // where the flight ended.
        if (items_) items_->addChild(info.view);
        info.view->setScale(1);
        info.view->setPosition(info.x, info.y);
        info.view->setRotation(info.rotation);
    }
    // awarding_ stays true from one waiting medal to the next, so an award made in between still
    // joins the queue.
    if (!waiting_.empty()) {
        const int next = waiting_.front();
        waiting_.pop_front();
        startAward(next);
        return;
    }
    awarding_ = false;
    backIn();
}

// Ends both ways of opening the panel, by turning the taps on and dropping the back button in.
// Slots answer at once, before the button has landed.
void RewardsCollection::backIn() {
    if (!btnBack_) {
        canClick_ = true;
        return;
    }
    btnBack_->setVisible(true);
    canClick_ = true;
    // From its rest at y 100 the button jumps to -400, waits there for the delay and then falls to
    // backY().
    btnBack_->setY(btnBack_->y() - BACK_RISE);
    platform::TweenOptions drop{.delayMs = BACK_DELAY_MS, .ease = platform::ease::elasticOut(1.3, 0.5)};
    platform::tweens().to(*btnBack_, BACK_MS, {{"y", backY()}}, drop);
}

void RewardsCollection::onEggGot(int id) {
    if (id < 1 || id > SLOTS) {
        app::log(TAG, "no egg of that id", id);
        return;
    }
    // Refusing repeats keeps the count honest: with ids limited to 1 to 12, a size of twelve means
    // that every egg was found.
    if (listHas(eggGot_, id)) return;
    if (auto view = slot("egg" + std::to_string(id))) view->gotoAndStop(2);
    eggGot_.push_back(id);
    // The egg is saved before show records the medal; loadRecord makes up for a medal lost between
    // the two.
    save();
    app::log(TAG, "egg", id);
    if (static_cast<int>(eggGot_.size()) == SLOTS) show(MEDAL_EXPLORER);
}

void RewardsCollection::save() { record_.save(rewardGot_, eggGot_); }

// --- taps ------------------------------------------------------------------------------------

void RewardsCollection::onSlotTap(platform::Event& e) {
    if (!canClick_ || !hintView_) return;
    // The current target is the slot that holds the listener, whichever of its children was hit,
    // so its name gives the number.
    const auto* target = dynamic_cast<const platform::DisplayObject*>(e.currentTarget());
    if (!target) return;
    const std::string& name = target->name();
    int frame = slotNumber(name, "x");
    if (!frame) {
        frame = slotNumber(name, "egg");
        // Medals use their own number as the frame and eggs come after them: "x7" shows frame 7,
        // "egg3" frame 15.
        if (frame) frame += HINT_EGGS_FROM;
    }
    if (!frame) return;
    if (hintContent_) hintContent_->gotoAndStop(frame);
    hintView_->setVisible(true);
}

void RewardsCollection::onCloseHint(platform::Event&) {
    if (hintView_) hintView_->setVisible(false);
}

void RewardsCollection::onBack(platform::Event&) {
    // An award in progress ends with the panel open, so it cannot be closed from under the show.
    if (awarding_) return;
    setVisible(false);
    LogApp::getInstance().logEvent(EVENT_CLOSE);
    RiloAdsManager::getInstance().showInterstitial();
    sound(FX_CLOSE);
}

// getInstance falls back on this name when the library has no art for the symbol.
PLATFORM_REGISTER_CLASS("ui.RewardsCollection", RewardsCollection);

}  // namespace app::ui
