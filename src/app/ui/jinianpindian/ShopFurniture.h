#pragma once
// The souvenir shop's furniture that sets objects on its surfaces; none takes a character.
// Each keeps what it holds in `container` (its own layer at its origin, or a part of its
// drawing) and, on a drop, moves the object into it where it was let go, then by the
// piece's offset, then sorts the layer by foot:
// - GiftDesk (the five gift boxes): footprint within -295 to 317, foot below -31, top above
//   42; a foot lower than 40 is raised to 40.
// - IceCreamTable: the foot's centre inside the table top's ellipse; it stays there. Objects
//   on it are asked first (a cup on the table takes a cup).
// - WuPinJia (two shelves): no taller than 250, within -353 to 350, foot at 288 or above; tall
//   objects (over 160) and low ones (foot below -41) go to the lower shelf, the others to the
//   upper; the foot ends between the shelf's centre line and its front edge.
// - YiFuGui1 (clothes): within -178 to 178, foot above -62; kept within -168 to 168, the foot
//   on -80.
// - YiFuGui2 (hats): within -190 to 190, foot between -216 and -43; the foot kept between -69
//   and -52.
#include <memory>
#include <optional>
#include <string>

#include "app/ui/base/DropContainer.h"
#include "app/vo/Eclipse.h"

namespace app::ui::jinianpindian {

class ShopFurniture : public base::DropContainer {
public:
    ShopFurniture();
    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return container_; }
    // Where an object with footprint `r` (layer space) is moved by when it is put here.
    virtual platform::Point offsetFor(const platform::Rect& r) const = 0;
    // Whether an object with footprint `r` (layer space) is taken.
    virtual bool accepts(const platform::Rect& r) const = 0;

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;
    // The layer: a drawn part "container", or a new layer above the drawing with the named
    // objects moved into it.
    void useDrawnLayer(bool listed);
    void addOwnLayer(std::initializer_list<const char*> objects);

    std::shared_ptr<platform::DisplayObjectContainer> container_;
};

class GiftDesk : public ShopFurniture {
public:
    std::string className() const override { return "ui.jinianpindian.GiftDesk"; }
    bool accepts(const platform::Rect& r) const override;
    platform::Point offsetFor(const platform::Rect& r) const override;

protected:
    void onConstructed() override;
};

class IceCreamTable : public ShopFurniture {
public:
    IceCreamTable();
    std::string className() const override { return "ui.jinianpindian.IceCreamTable"; }
    bool accepts(const platform::Rect& r) const override;
    platform::Point offsetFor(const platform::Rect&) const override { return {}; }

    vo::Eclipse eclipse;

protected:
    void onConstructed() override;
};

class WuPinJia : public ShopFurniture {
public:
    WuPinJia();
    std::string className() const override { return "ui.jinianpindian.WuPinJia"; }
    bool accepts(const platform::Rect& r) const override;
    platform::Point offsetFor(const platform::Rect& r) const override;

    vo::Eclipse eclipse1;
    vo::Eclipse eclipse2;

protected:
    void onConstructed() override;
};

class YiFuGui1 : public ShopFurniture {
public:
    std::string className() const override { return "ui.jinianpindian.YiFuGui1"; }
    bool accepts(const platform::Rect& r) const override;
    platform::Point offsetFor(const platform::Rect& r) const override;

protected:
    void onConstructed() override;
};

class YiFuGui2 : public ShopFurniture {
public:
    std::string className() const override { return "ui.jinianpindian.YiFuGui2"; }
    bool accepts(const platform::Rect& r) const override;
    platform::Point offsetFor(const platform::Rect& r) const override;

protected:
    void onConstructed() override;
};

}  // namespace app::ui::jinianpindian
