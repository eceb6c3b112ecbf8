/*
 * Holds the tests and the child search from which handlers build their findHandler. The search
 * recurses: searchContainer asks each child handler, whose findHandler may search containers of
 * its own, and the first non-null answer ends it. Containers are held as weak pointers, so a
 * destroyed one drops out of the search without being taken off the list.
 */
#include "app/ui/base/DropRules.h"

#include <algorithm>

#include "app/vo/Constant.h"
#include "platform/display/Stage.h"

namespace app::ui::base {

DropRules::DropRules() : disacceptableList{vo::Constant::TYPE_CART} {}

bool DropRules::isVisibleOnStage(const platform::DisplayObject& obj) {
    const platform::DisplayObject* node = &obj;
    for (;;) {
        if (!node->visible()) return false;
        const platform::DisplayObjectContainer* p = node->parent();
        // No parent before a Stage was met means a detached chain, even if every node in it is
        // visible.
        if (!p) return false;
        if (dynamic_cast<const platform::Stage*>(p)) return true;
        node = p;
    }
}

bool DropRules::listAccepts(int type) const {
    // A non-empty accepted list decides alone, so a type in both lists is accepted; with both
    // lists empty every type passes.
    if (!acceptableList.empty()) {
        return std::find(acceptableList.begin(), acceptableList.end(), type) != acceptableList.end();
    }
    return std::find(disacceptableList.begin(), disacceptableList.end(), type) == disacceptableList.end();
}

void DropRules::addChildContainer(const std::shared_ptr<platform::DisplayObjectContainer>& c) {
    if (c) childContainers.push_back(c);
}

std::shared_ptr<IDropHandler> DropRules::searchContainer(const platform::DisplayObjectContainer& container,
                                                         vo::TouchedPointItem& item,
                                                         const IDropHandler* lastHandler) {
    // A snapshot: a search has no side effects, but keep the children alive while asked.
    const std::vector<platform::DisplayObjectPtr> children = container.children();
    for (const auto& child : children) {
        auto* handler = dynamic_cast<IDropHandler*>(child.get());
        if (!handler) continue;
        if (auto found = handler->findHandler(item, lastHandler)) return found;
    }
    return nullptr;
}

std::vector<std::shared_ptr<platform::DisplayObjectContainer>> DropRules::listedContainers() const {
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> out;
    for (const auto& weak : childContainers) {
        if (auto c = weak.lock()) out.push_back(std::move(c));
    }
    return out;
}

}  // namespace app::ui::base
