#pragma once
// The circus built on a headless stage, unscaled (a scene unit is a window pixel), shifted so
// that the object under test is in the window, with the venue kit's drops, characters,
// presses and drags; placing objects by their footprint, the scene events that reach the root
// ("PlayAnimation"), and a scene switch as the drawer makes it.
#include <memory>
#include <string>
#include <vector>

#include "app/events/SceneEventData.h"
#include "app/venues/StoreKit.h"

namespace circus {

using platform::Point;
using platform::Rect;

class CircusTest : public venues::StoreTest {
protected:
    void SetUp() override { openStore("MaXiTuanStore"); }
    void TearDown() override;
    void listen() override;
    // Scrolls the scene so that scene x `x` is at the window's middle.
    void centreOn(double x);
    // Puts `o` on the root with its origin at point `p` of `space`.
    void placeAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space, Point p);
    // Puts `o` on the root with the centre of its footprint at `centre` of `space`.
    void centreAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space, Point centre);
    // Puts `o` on the root so that its footprint in `space` has its centre x at `cx` and its bottom at `bottom`.
    void footAt(const std::shared_ptr<app::ui::base::InteractiveObj>& o, const platform::DisplayObject& space, double cx,
                double bottom);
    // The handler a release of `o` where it stands would reach, asked of `handler` alone.
    bool takes(app::ui::base::IDropHandler& handler, const std::shared_ptr<app::ui::base::InteractiveObj>& o);
    // Leaves the circus as the game scene does: the drawer lifts each character out of its
    // place (a placeholder keeps it), the scene leaves the stage, and the characters stand in
    // the park's arrangement meanwhile (here: on the root).
    void leaveCircus(const std::vector<std::shared_ptr<app::ui::base::InteractiveObj>>& placed);
    // Comes back: the scene on the stage again and each character back at its placeholder.
    void enterCircus();

    std::vector<app::events::PlayAnimationData> shows;
    // Presses that came up to the root.
    int rootPresses = 0;

private:
    struct Away {
        std::shared_ptr<app::ui::base::InteractiveObj> obj;
        std::shared_ptr<platform::Sprite> placeholder;
    };
    std::vector<Away> away_;

    void onShow(platform::Event& e);
    void onRootDown(platform::Event& e);
};

}  // namespace circus
