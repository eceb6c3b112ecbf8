/*
 * Places an object let go over the shelf on one of six slots. canAcceptItem and handleDrop both
 * measure the footprint in the shelf's coordinates and ask slotFor, so they agree on the slot. The
 * object is moved into the inner layer, shifted, and sorted there with the same offset.
 */
#include "app/ui/guiwu/YaoCaiJia.h"

#include "app/ui/base/InteractiveObj.h"
#include "app/ui/base/Reparent.h"
#include "app/ui/base/SortChildren.h"
#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::guiwu {

const std::array<platform::Rect, 6>& YaoCaiJia::infos() {
    static const std::array<platform::Rect, 6> slots{{
        {-491, 41, 80, 23},
        {-387, -39, 140, 44},
        {-229, 32, 229, 69},
        {5, -32, 182, 57},
        {123, 65, 186, 50},
        {355, -4, 161, 41},
    }};
    return slots;
}

std::optional<size_t> YaoCaiJia::slotFor(const platform::Rect& r) {
    const double cx = r.x + r.width / 2;
    for (size_t i = 0; i < infos().size(); ++i) {
        const auto& s = infos()[i];
        // Slots may overlap in x, and the lower index wins: centre 150 with bottom 100 fits both
        // slot 3 and slot 4 and goes to slot 3.
        if (cx >= s.left() && cx <= s.right() && r.bottom() >= s.top() && r.bottom() < s.bottom() + BELOW) return i;
    }
    return std::nullopt;
}

void YaoCaiJia::onConstructed() {
    DropContainer::onConstructed();
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    inner_ = platform::make<platform::Sprite>();
    for (int i = 1; i <= 6; ++i) {
        if (auto item = getChild<platform::DisplayObject>("yaocai" + std::to_string(i))) inner_->addChild(item);
    }
    addChild(inner_);
    addChildContainer(inner_);
}

bool YaoCaiJia::canAcceptItem(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    return obj && slotFor(obj->getValidRect(*this)).has_value();
}

void YaoCaiJia::handleDrop(vo::TouchedPointItem& item) {
    const auto obj = base::interactiveOf(item);
    if (!obj) return;
    base::moveKeepingPlace(*inner_, obj);
    const platform::Rect r = obj->getValidRect(*this);
    const auto slot = slotFor(r);
    if (!slot) return;
    const auto& s = infos()[*slot];
    // For a footprint of x 40, width 40 and bottom 20, slot 3 has centre 96 and bottom 25, so the
    // offset is (36, 5).
    const platform::Point offset{s.x + s.width / 2 - (r.x + r.width / 2), s.bottom() - r.bottom()};
    obj->moveBy(offset.x, offset.y);
    base::SortChildren::sort(*inner_, *obj, offset);
}

PLATFORM_REGISTER_CLASS("ui.guiwu.YaoCaiJia", YaoCaiJia);

}  // namespace app::ui::guiwu
