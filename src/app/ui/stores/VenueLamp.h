#pragma once
// The lamp of every venue, one class for the thirteen lamp keys: after the base toggle (the
// sound "FX_LAMP" and the other frame) it sends the bubbling "Lamp" with its instance name
// and whether it now shows its lit frame; a lamp with an extra sound plays it either right
// before the event or right after it. Each venue's folder registers its keys with their
// parameters (ui/canting/Lamps.cpp, ...) as VenueLampOf<spec>, one C++ type per key, so the
// class registry names each lamp by its own key.
#include <string>

#include "app/ui/base/BaseLamp.h"

namespace app::ui::stores {

class VenueLamp : public base::BaseLamp {
public:
    enum class When { Before, After };
    struct Spec {
        int litFrame = 2;
        const char* extraSound = nullptr;  // none when null
        When when = When::After;
    };

    explicit VenueLamp(const Spec& spec) : spec_(spec) {}
    // The key the lamp's class was registered under.
    std::string className() const override;

    const Spec& spec() const { return spec_; }
    bool isLit() const { return currentFrame() == spec_.litFrame; }

protected:
    void handleClick() override;

private:
    Spec spec_;
};

// The lamp of one key: registered with PLATFORM_REGISTER_CLASS(key, VenueLampOf<spec>).
template <const VenueLamp::Spec& S>
class VenueLampOf final : public VenueLamp {
public:
    VenueLampOf() : VenueLamp(S) {}
};

}  // namespace app::ui::stores
