#pragma once
// The night overlays of the five venues (symbols CanTingDark, GuiWuDark, JiNianPinDark,
// MaXiTuanDark, YouLeShiDark), each a DarkLayer whose light holes carry the names of the
// venue's lamps. Only the haunted house's differs: its holes lamp6 to lamp11 are open from
// the set-up, because those six lamps are lit at the start.
#include <string>

#include "app/ui/base/DarkLayer.h"

namespace app::ui::stores {

class CanTingDark : public base::DarkLayer {
public:
    std::string className() const override { return "ui.stores.CanTingDark"; }
};

class GuiWuDark : public base::DarkLayer {
public:
    static constexpr int FIRST_LIT = 6;
    static constexpr int LAST_LIT = 11;
    std::string className() const override { return "ui.stores.GuiWuDark"; }

protected:
    void initUI() override;
};

class JiNianPinDark : public base::DarkLayer {
public:
    std::string className() const override { return "ui.stores.JiNianPinDark"; }
};

class MaXiTuanDark : public base::DarkLayer {
public:
    std::string className() const override { return "ui.stores.MaXiTuanDark"; }
};

class YouLeShiDark : public base::DarkLayer {
public:
    std::string className() const override { return "ui.stores.YouLeShiDark"; }
};

}  // namespace app::ui::stores
