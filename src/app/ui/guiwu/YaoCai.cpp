/*
 * Guards the press on an ingredient with two flags, one for lying in the cauldron and one for
 * being on the way home. A refused press is stopped before the base handler runs; an accepted one
 * clears the second flag and goes on to it.
 */
#include "app/ui/guiwu/YaoCai.h"

#include <cctype>

#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::guiwu {

YaoCai::YaoCai() { type = vo::Constant::TYPE_YAO_CAI; }

int YaoCai::number() const {
    const std::string& n = name();
    // The cast matters because isdigit is undefined for negative char values. Only one digit
    // counts: a name ending in "12" gives 2.
    if (n.empty() || !std::isdigit(static_cast<unsigned char>(n.back()))) return 0;
    return n.back() - '0';
}

void YaoCai::setInCauldron(bool in) {
    inCauldron_ = in;
    if (!in) returning_ = true;
}

bool YaoCai::takesPresses() const {
    if (inCauldron_) return false;
    // The flag stays set after the object has come to rest, so it blocks only together with a
    // pending or running move.
    if (returning_ && (isWaitingToReturn() || !isStatic())) return false;
    return true;
}

void YaoCai::onDown(platform::Event& e) {
    if (!takesPresses()) {
        e.stopImmediatePropagation();
        return;
    }
    returning_ = false;
    InteractiveObj::onDown(e);
}

PLATFORM_REGISTER_CLASS("ui.guiwu.YaoCai", YaoCai);
PLATFORM_REGISTER_CLASS("ui.guiwu.YaoCai1", YaoCai);
PLATFORM_REGISTER_CLASS("ui.guiwu.YaoCai2", YaoCai);
PLATFORM_REGISTER_CLASS("ui.guiwu.YaoCai3", YaoCai);
PLATFORM_REGISTER_CLASS("ui.guiwu.YaoCai4", YaoCai);
PLATFORM_REGISTER_CLASS("ui.guiwu.YaoCai5", YaoCai);
PLATFORM_REGISTER_CLASS("ui.guiwu.YaoCai6", YaoCai);
PLATFORM_REGISTER_CLASS("ui.guiwu.CrystalBall", CrystalBall);

}  // namespace app::ui::guiwu
