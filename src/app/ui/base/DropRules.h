#pragma once
// The accept rules that drop containers and interactive containers share: a list of accepted
// type ids (when not empty, only these), a list of refused type ids (consulted only while
// the accepted list is empty; TYPE_CART from the start), the visibility of the handler on
// the stage, and the containers whose children are searched for nested handlers before the
// handler answers for itself.
#include <memory>
#include <vector>

#include "app/ui/base/IDropHandler.h"
#include "platform/display/DisplayObjectContainer.h"

namespace app::ui::base {

class DropRules {
public:
    // Whether `obj` can be seen: it and every ancestor below the stage are visible. An object
    // whose chain of parents does not end at the stage is not visible. The stage's own flag
    // is not consulted.
    static bool isVisibleOnStage(const platform::DisplayObject& obj);

    // The containers of `childContainers` that still exist, in order.
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> listedContainers() const;
    // One container's part of the search for a nested handler: its children that are drop
    // handlers, from the back-most to the front-most; the first answer that is not none.
    static std::shared_ptr<IDropHandler> searchContainer(const platform::DisplayObjectContainer& container,
                                                         vo::TouchedPointItem& item,
                                                         const IDropHandler* lastHandler);
    // The list test for a type, without the visibility test.
    bool listAccepts(int type) const;

protected:
    DropRules();
    ~DropRules() = default;

    std::vector<int> acceptableList;
    std::vector<int> disacceptableList;
    // Watched, not owned: the handler's inner containers (and, for a drop container, the
    // handler itself once it has searched).
    std::vector<std::weak_ptr<platform::DisplayObjectContainer>> childContainers;

    void addChildContainer(const std::shared_ptr<platform::DisplayObjectContainer>& c);
};

}  // namespace app::ui::base
