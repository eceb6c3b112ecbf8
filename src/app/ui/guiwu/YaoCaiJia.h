#pragma once
// The crooked potion shelf: six slots (rectangles in its own coordinates), its six
// ingredients `yaocai1` to `yaocai6` moved into an inner layer when built (searched for
// nested handlers before the shelf). It takes anything but characters (and carts) whose
// footprint's centre x lies within a slot and whose bottom is from the slot's top to less
// than 100 under its bottom; the object glides onto that slot's bottom line, centred.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/ui/base/DropContainer.h"
#include "platform/display/Sprite.h"

namespace app::ui::guiwu {

class YaoCaiJia : public base::DropContainer {
public:
    static constexpr double BELOW = 100;
    static const std::array<platform::Rect, 6>& infos();
    // The first slot (0 to 5) that takes a footprint in the shelf's coordinates.
    static std::optional<size_t> slotFor(const platform::Rect& r);

    std::string className() const override { return "ui.guiwu.YaoCaiJia"; }
    void handleDrop(vo::TouchedPointItem& item) override;
    const std::shared_ptr<platform::Sprite>& inner() const { return inner_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    std::shared_ptr<platform::Sprite> inner_;
};

}  // namespace app::ui::guiwu
