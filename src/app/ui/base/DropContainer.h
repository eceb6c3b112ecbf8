#pragma once
// The base of every fixed thing that takes dropped objects (furniture, shelves, rides,
// stalls, doors, machines). The search asks nested handlers first (the containers listed in
// `childContainers`, then the handler's own children), then the handler itself: not when it
// is `lastHandler`, not when the list test or visibility refuses the type, and only when the
// geometry test `canAcceptItem`, which subclasses supply, says the object is where it takes
// it. `handleDrop` does nothing here; concrete handlers take the object there.
#include <memory>
#include <string>

#include "app/ui/base/DropRules.h"
#include "platform/library/MovieClip.h"

namespace app::ui::base {

class DropContainer : public platform::MovieClip, public IDropHandler, public DropRules {
public:
    std::string className() const override { return "ui.base.DropContainer"; }

    std::shared_ptr<IDropHandler> findHandler(vo::TouchedPointItem& item,
                                              const IDropHandler* lastHandler) override;
    void handleDrop(vo::TouchedPointItem& item) override;
    void handleEnter(vo::TouchedPointItem& item) override;
    platform::DisplayObject& handlerView() override { return *this; }
    // The bounds that depth sorting reads, in `space`; a handler may report its foot line
    // higher than the bottom of its pictures.
    virtual platform::Rect getRect(const platform::DisplayObject& space) const { return getBounds(&space); }

protected:
    virtual bool isVisible() const { return isVisibleOnStage(*this); }
    // The list test and visibility.
    virtual bool canAccept(int type);
    // The geometry test: false here, so a handler that does not supply one takes nothing
    // itself (its nested handlers still may).
    virtual bool canAcceptItem(vo::TouchedPointItem& item);
    // One container's part of the search: its drop-handler children, back-most first.
    virtual std::shared_ptr<IDropHandler> findInContainer(const platform::DisplayObjectContainer& container,
                                                          vo::TouchedPointItem& item,
                                                          const IDropHandler* lastHandler) {
        return searchContainer(container, item, lastHandler);
    }

private:
    bool searchedOnce_ = false;
};

}  // namespace app::ui::base
