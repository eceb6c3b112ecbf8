#pragma once
// The venue scenes without a display step of their own: the restaurant, the haunted house,
// the souvenir shop and the circus. Each sets its width, no-go rectangles and ground line in
// its data step (which Store's construction runs before it sets the scroll rectangle from
// the width); the game room, which slices its background, is YouLeShiStore.
//
// Made by library::create("CanTingStore"), ... (the scene symbols of the venue libraries).
#include <string>

#include "app/ui/base/Store.h"

namespace app::ui::stores {

struct VenueFloorData;

// A venue scene whose ground data is one of the tables of VenueFloorData.
class VenueStore : public base::Store {
protected:
    void fillFrom(const VenueFloorData& data);
};

class CanTingStore : public VenueStore {
public:
    std::string className() const override { return "ui.stores.CanTingStore"; }

protected:
    void initData() override;
    // The base step, then the five trays tp1-tp5 of containerView stacked into one pile on tp1.
    void initUI() override;
};

class GuiWuStore : public VenueStore {
public:
    std::string className() const override { return "ui.stores.GuiWuStore"; }

protected:
    void initData() override;
};

class JiNianPinStore : public VenueStore {
public:
    std::string className() const override { return "ui.stores.JiNianPinStore"; }

protected:
    void initData() override;
};

class MaXiTuanStore : public VenueStore {
public:
    std::string className() const override { return "ui.stores.MaXiTuanStore"; }

protected:
    void initData() override;
};

}  // namespace app::ui::stores
