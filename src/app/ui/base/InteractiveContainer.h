#pragma once
// The base of draggable objects that take dropped objects themselves: the characters and the
// venues' vessels. The same rules as DropContainer, except that it never searches its own
// children unless a subclass lists a container of its own in `childContainers`: characters
// and vessels answer only for themselves. A character (type TYPE_PERSON) may take balloons.
#include <memory>
#include <string>

#include "app/ui/base/DropRules.h"
#include "app/ui/base/InteractiveObj.h"

namespace app::ui::base {

class InteractiveContainer : public InteractiveObj, public IDropHandler, public DropRules {
public:
    std::string className() const override { return "ui.base.InteractiveContainer"; }

    std::shared_ptr<IDropHandler> findHandler(vo::TouchedPointItem& item,
                                              const IDropHandler* lastHandler) override;
    void handleDrop(vo::TouchedPointItem& item) override;
    void handleEnter(vo::TouchedPointItem& item) override;
    platform::DisplayObject& handlerView() override { return *this; }
    bool takesBalloons() const override;

protected:
    virtual bool isVisible() const { return isVisibleOnStage(*this); }
    virtual bool canAccept(int type);
    virtual bool canAcceptItem(vo::TouchedPointItem& item);
    // One container's part of the search: its drop-handler children, back-most first.
    virtual std::shared_ptr<IDropHandler> findInContainer(const platform::DisplayObjectContainer& container,
                                                          vo::TouchedPointItem& item,
                                                          const IDropHandler* lastHandler) {
        return searchContainer(container, item, lastHandler);
    }
};

}  // namespace app::ui::base
