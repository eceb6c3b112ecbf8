#pragma once
// The cotton-candy stall, run by the drawer's character 8 standing at (-41, -337) behind the
// counter. Layers from the back: the first picture, `personContainerB` (the vendor's place),
// the other pictures, `objContainer` (the sticks mht1-mht6 and what lies on the counter), and
// the two customer spots `personContainer1` (-274, -144) and `personContainer2` (345, -170).
// Characters dropped near a spot stand there (pushing out whoever stood there), others at
// the vendor's place; objects settle between the two lines of the counter or the top shelf.
// Sticks announce their moves on the "MHT" channel: held with their origin in the machine
// zone they grow candy, and the machine sound plays; moved out or let go it stops.
#include <memory>
#include <string>
#include <vector>

#include "app/core/BroadcastVo.h"
#include "app/core/Listener.h"
#include "app/ui/base/DropContainer.h"
#include "platform/display/Sprite.h"

namespace app::ui::shiwai {

class MHT;

class MianHuaTang : public base::DropContainer {
public:
    static constexpr const char* CHANNEL = "MHT";
    static constexpr platform::Point VENDOR{-41, -337};
    static constexpr platform::Point SPOT1{-274, -144};
    static constexpr platform::Point SPOT2{345, -170};
    static constexpr double SPOT_REACH = 100;
    // The machine zone, for a stick's origin (bounds excluded).
    static constexpr double ZONE_X0 = 94, ZONE_X1 = 333, ZONE_Y0 = -453, ZONE_Y1 = -300;

    MianHuaTang();
    ~MianHuaTang() override;
    std::string className() const override { return "ui.shiwai.MianHuaTang"; }

    // A stick announces where it is (every drag move).
    static void notify(const std::shared_ptr<MHT>& stick);
    // A stick was let go (its drag ended).
    static void notifyLetGo(const std::shared_ptr<MHT>& stick);
    static core::Listener& channel();

    void handleDrop(vo::TouchedPointItem& item) override;
    platform::Rect getRect(const platform::DisplayObject& space) const override;
    // The shift that settles an object whose footprint (in the stall's space) is `r`.
    static double settleShift(const platform::Rect& r);
    static bool inZone(const platform::Point& p);

    bool isSoundOn() const { return isSoundOn_; }
    const std::shared_ptr<platform::Sprite>& vendorPlace() const { return personContainerB_; }
    const std::shared_ptr<platform::Sprite>& spot(int n) const { return n == 1 ? personContainer1_ : personContainer2_; }
    const std::shared_ptr<platform::Sprite>& objContainer() const { return objContainer_; }

protected:
    void onConstructed() override;
    bool canAcceptItem(vo::TouchedPointItem& item) override;

private:
    void onStick(core::BroadcastVo& vo);
    void startSound();
    void stopSound();

    std::shared_ptr<platform::Sprite> personContainerB_;
    std::shared_ptr<platform::Sprite> objContainer_;
    std::shared_ptr<platform::Sprite> personContainer1_;
    std::shared_ptr<platform::Sprite> personContainer2_;
    bool isSoundOn_ = false;
};

}  // namespace app::ui::shiwai
