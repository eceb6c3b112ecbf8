/*
 * Accepts ingredients dropped over the pot and passes them on to the witch group. canAcceptItem
 * tests the footprint, then handleDrop finds the group and calls its addItem, which does the
 * sinking and brewing.
 */
#include "app/ui/guiwu/MagicPan.h"

#include "app/ui/guiwu/Witress.h"
#include "app/ui/guiwu/YaoCai.h"
#include "app/vo/Constant.h"
#include "platform/core/Log.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::guiwu {

bool MagicPan::overPot(const platform::Rect& r) { return r.left() > LEFT && r.right() < RIGHT && r.bottom() < BOTTOM; }

void MagicPan::onConstructed() {
    DropContainer::onConstructed();
    removeChildren();
    acceptableList = {vo::Constant::TYPE_YAO_CAI};
}

bool MagicPan::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    return obj && overPot(obj->getValidRect(*this));
}

void MagicPan::handleDrop(vo::TouchedPointItem& item) {
    auto witress = witress_.lock();
    // The group is looked up on the first drop, from the grandparent, and kept as a weak pointer:
    // it is not kept alive from here and is looked up again once it has gone.
    if (!witress && parent() && parent()->parent()) {
        witress = parent()->parent()->getChild<Witress>("witress");
        witress_ = witress;
    }
    const auto ingredient = std::dynamic_pointer_cast<YaoCai>(item.view);
    if (!witress || !ingredient) {
        platform::log::warnOnce("ui.guiwu.MagicPan", "ui.guiwu.MagicPan: no witch group \"witress\" beside the object layer");
        return;
    }
    witress->addItem(ingredient);
}

PLATFORM_REGISTER_CLASS("ui.guiwu.MagicPan", MagicPan);

}  // namespace app::ui::guiwu
