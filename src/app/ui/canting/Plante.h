#pragma once
// The restaurant's plate. Plates stack: each holds in its `container` either the next plate
// (at (0, -20)) or any number of other objects. The plate the drop routing reaches decides:
// a plate goes onto the top plate when that carries nothing but plates, anything else onto
// the top plate, where it stays exactly where it was let go.
#include <memory>
#include <string>

#include "app/ui/base/InteractiveContainer.h"
#include "platform/display/Sprite.h"

namespace app::ui::canting {

class Plante : public base::InteractiveContainer {
public:
    static constexpr double STACK_Y = -20;
    std::string className() const override { return "ui.canting.Plante"; }

    // Puts `plate` into this plate's container at (0, -20) at once.
    void addPlante(const std::shared_ptr<Plante>& plate);
    // The plate another plate may be laid on, or none when something else lies on the stack.
    Plante* findPlante();
    // The plate that receives other objects: the top plate.
    Plante* findObjContainer();
    // Puts the object into this plate's container, keeping its place on screen.
    void addObj(vo::TouchedPointItem& item);
    // The plate held in the container when it holds exactly that, or none.
    std::shared_ptr<Plante> plateAbove() const;

    bool canAcceptItem(vo::TouchedPointItem& item) override;
    void handleDrop(vo::TouchedPointItem& item) override;
    const std::shared_ptr<platform::Sprite>& container() const { return container_; }

protected:
    void onConstructed() override;

private:
    std::shared_ptr<platform::Sprite> container_;
};

}  // namespace app::ui::canting
