#pragma once
// The stove. The counter `LuZaoTai` takes nothing itself; its burners `LuZao1` and `LuZao2`
// each hold one pan or pot in `container`, taken when its footprint meets `hit`. A press on
// a burner (not on the vessel standing on it) lights or puts out its flames `fireMc` at
// once; every tick a lit burner heats the vessel on it, also while the restaurant is not
// shown. `fireCount` (class-wide) counts the burners alight; the one "FX_FIRE" loop is bound
// to the counter's `fireChecker` while it is above 0.
#include <memory>
#include <string>

#include "app/core/TickVo.h"
#include "app/ui/base/DropContainer.h"
#include "platform/display/Geometry.h"

namespace app::ui::canting {

class LuZao : public base::DropContainer {
public:
    static constexpr const char* FX_FIRE = "FX_FIRE";
    LuZao();
    std::string className() const override { return "ui.canting.LuZao"; }

    static int fireCount;
    static void resetForTests() { fireCount = 0; }

    bool isLit() const;
    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return container_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    // Re-parents the vessel into the container and sends it to its resting point.
    void settle(vo::TouchedPointItem& item, const platform::Point& pot, const platform::Point& pan);

private:
    void onDown(platform::Event& e);
    void checkHeat(core::TickVo& tick);
    void bindSound();

    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::shared_ptr<platform::DisplayObject> fire_;
    std::shared_ptr<platform::DisplayObject> hit_;
};

class LuZao1 : public LuZao {
public:
    std::string className() const override { return "ui.canting.LuZao1"; }
    void handleDrop(vo::TouchedPointItem& item) override { settle(item, {0, 0}, {0, 13}); }
};

class LuZao2 : public LuZao {
public:
    std::string className() const override { return "ui.canting.LuZao2"; }
    void handleDrop(vo::TouchedPointItem& item) override { settle(item, {0, -13}, {0, 0}); }
};

class LuZaoTai : public base::DropContainer {
public:
    LuZaoTai();
    std::string className() const override { return "ui.canting.LuZaoTai"; }

protected:
    bool canAcceptItem(vo::TouchedPointItem&) override { return false; }
};

}  // namespace app::ui::canting
