#include "app/ui/CrossPromo.h"

#include "app/controller/AutoResize.h"
#include "app/ui/RewardsCollection.h"
#include "app/vo/GameData.h"
#include "platform/events/PointerEvent.h"
#include "platform/library/Domain.h"
#include "platform/library/MovieClip.h"

namespace app::ui {

namespace {
std::shared_ptr<CrossPromo>& slot() {
    static std::shared_ptr<CrossPromo> s;
    return s;
}
}  // namespace

std::shared_ptr<CrossPromo> CrossPromo::getInstance() {
    if (!slot()) slot() = platform::make<CrossPromo>();
    return slot();
}

void CrossPromo::resetForTests() {
    if (slot()) slot()->removeFromParent();
    slot().reset();
}

CrossPromo::CrossPromo() {
    setName("crossPromo");
    for (const char* name : {PROMO_COLUMN, BTN_PRIVACY, BTN_WECHAT, BTN_COLLECTION, BTN_MAP, BTN_BACK, BTN_HOME}) {
        platform::DisplayObjectPtr part;
        if (name == std::string_view(BTN_COLLECTION) && platform::library::domain().canCreate("BtnCollection")) {
            part = platform::library::create("BtnCollection");
        }
        if (name == std::string_view(BTN_BACK) && platform::library::domain().canCreate("BtnBack")) {
            part = platform::library::create("BtnBack");
        }
        if (!part) part = platform::make<platform::Sprite>();
        part->setName(name);
        addChild(part);
    }
    if (auto button = getChildByName(BTN_COLLECTION)) {
        // The bar is built before the input mode is chosen: its buttons hear the mouse.
        button->addEventListener(platform::MouseEvent::CLICK, this, &CrossPromo::onCollection);
        button->setPosition(COLLECTION_START_X, COLLECTION_START_Y);
        collectionPin_ = std::make_unique<controller::AutoResize>(button);
        collectionPin_->setYPolicy(controller::AutoResize::TYPE_RELATIVE, 0);
    }
    if (auto button = getChildByName(BTN_BACK)) {
        button->addEventListener(platform::MouseEvent::CLICK, this, &CrossPromo::onBack);
        button->setPosition(BACK_X, BACK_Y);
        backPin_ = std::make_unique<controller::AutoResize>(button);
        backPin_->setXPolicy(controller::AutoResize::TYPE_RELATIVE, 0);
        backPin_->setYPolicy(controller::AutoResize::TYPE_RELATIVE, 0);
        backPin_->setSPoint(BACK_X, BACK_Y);
    }
    applyLayout(false);
    setVisible(false);
}

CrossPromo::~CrossPromo() = default;

void CrossPromo::onCollection(platform::Event&) {
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(getChildByName(BTN_COLLECTION))) clip->gotoAndStop(1);
    if (auto collection = RewardsCollection::getInstance()) collection->show(0);
}

void CrossPromo::setBackHandler(std::function<void()> handler, const platform::Trackable& owner) {
    backHandler_ = std::move(handler);
    backOwner_ = owner.lifetime();
}

void CrossPromo::onBack(platform::Event&) { clickBack(); }

void CrossPromo::clickBack() {
    if (!partVisible(BTN_BACK) || !backHandler_ || backOwner_.expired()) return;
    // A copy: the handler may set another one.
    auto handler = backHandler_;
    handler();
}

void CrossPromo::setPart(const char* name, bool visible) {
    if (auto part = getChildByName(name)) part->setVisible(visible);
}

bool CrossPromo::partVisible(const std::string& name) const {
    auto part = getChildByName(name);
    return part && part->visible();
}

void CrossPromo::applyLayout(bool isGame) {
    isGame_ = isGame;
    setPart(BTN_MAP, isGame);
    setPart(PROMO_COLUMN, !isGame);
    setPart(BTN_PRIVACY, !isGame);
    setPart(BTN_WECHAT, !isGame && vo::GameData::lang == 2);
    setPart(BTN_COLLECTION, true);
    if (collectionPin_) {
        collectionPin_->setXPolicy(controller::AutoResize::TYPE_RELATIVE, isGame ? 1920 : 0);
        if (isGame) collectionPin_->setSPoint(COLLECTION_GAME_X, COLLECTION_GAME_Y);
        else collectionPin_->setSPoint(COLLECTION_START_X, COLLECTION_START_Y);
    }
    setPart(BTN_BACK, false);
    setPart(BTN_HOME, false);
}

void CrossPromo::setAsGame(bool isGame) {
    applyLayout(isGame);
    setVisible(true);
}

void CrossPromo::showBack(bool flag) {
    setPart(BTN_MAP, flag);
    setPart(BTN_BACK, !flag);
}

}  // namespace app::ui
