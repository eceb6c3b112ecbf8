#include "app/ui/CrossPromo.h"

#include "app/vo/GameData.h"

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
        auto part = platform::make<platform::Sprite>();
        part->setName(name);
        addChild(part);
    }
    applyLayout(false);
    setVisible(false);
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
