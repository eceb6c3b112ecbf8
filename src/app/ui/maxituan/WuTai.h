#pragma once
// The circus stage: a drop zone that takes everything but carts into `container`, its
// bottom-most child (so handlers standing on it, characters holding things, are asked
// first). What lands above the stage's standing line sinks onto it. Each drop runs the
// scene's spotlight ("stageLight", a sibling of the stage's layer) once and keeps the stage's
// show `ani` playing for as long as anything stands on the stage. A character the drawer
// lifted out at a scene switch still counts, also while it stands in another scene's
// arrangement: the show goes on until it stands elsewhere while the circus is shown.
#include <memory>
#include <string>
#include <vector>

#include "app/core/TickVo.h"
#include "app/ui/base/DropContainer.h"

namespace app::ui::maxituan {

class StageLight;

class WuTai : public base::DropContainer {
public:
    static constexpr double LEFT = -490;
    static constexpr double RIGHT = 475;
    static constexpr double BOTTOM = 406;
    // A character whose origin is above this line is not set on the stage.
    static constexpr double PERSON_TOP = 37;
    // The standing line: a foot above it sinks to it.
    static constexpr double STAND_Y = 245;

    std::string className() const override { return "ui.maxituan.WuTai"; }

    void handleDrop(vo::TouchedPointItem& item) override;

    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return container_; }
    const std::shared_ptr<platform::MovieClip>& ani() const { return ani_; }
    std::shared_ptr<StageLight> lights() const { return lights_.lock(); }
    // Whether the show runs (something stands on the stage).
    bool showing() const { return ticking_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void onTick(core::TickVo& tick);
    void findLights();

    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::shared_ptr<platform::MovieClip> ani_;
    std::weak_ptr<StageLight> lights_;
    // What the stage took, until it stands elsewhere.
    std::vector<std::weak_ptr<platform::DisplayObject>> held_;
    bool ticking_ = false;
};

}  // namespace app::ui::maxituan
