#pragma once
// The drawer of the thirteen characters at the bottom of the game scene, one for the run.
// Closed, only its button shows; a press on the button slides it up and raises the characters
// that are not placed in the current scene, side by side in one row of 240-unit slots. A
// finger pulls a character up or down out of the row into a drag (more than 30 units), or
// slides the row sideways (more than 30 units, or at once beside the characters); a character
// dropped on the open drawer goes back into the row, which opens a gap for it. The row's glides
// run on the Ticker at 0.9 units per ms.
//
// The drawer owns the roster ("person1" to "person13", made once) and keeps their arrangement
// per scene: `saveInfo` takes every character that is not in the row out of its scene, leaving
// a placeholder; `initWithInfo` puts a saved arrangement back (or fills the row).
//
// The art is the library symbol "PersonPanel" (class ui.PersonPanel) with the button `btn`
// (frame 1 closed, frame 2 open) and the row's container `personList`; the strip is its own
// art. Row space is `personList`'s: x 0 is the window's left edge, the window's width its right.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/BroadcastVo.h"
#include "app/core/TickVo.h"
#include "app/ui/IPersonPanel.h"
#include "app/ui/PersonPanelInfo.h"
#include "app/vo/HolderVo.h"
#include "app/vo/TouchedPointItem.h"
#include "platform/library/MovieClip.h"

namespace app::ui::base {
class InteractiveObj;
class SmallPerson;
}  // namespace app::ui::base

namespace app::ui {

class PersonPanel : public platform::MovieClip, public IPersonPanel {
public:
    static constexpr int PERSON_COUNT = 13;
    static constexpr double HIDE_Y = 1200;
    static constexpr double SHOW_Y = 1087;
    static constexpr double ROW_Y = 352;
    static constexpr double SLOT_HALF = 120;
    static constexpr double SLOT_WIDTH = 2 * SLOT_HALF;
    static constexpr double MOVE_THRESHOLD = 30;
    static constexpr double PUT_BACK_LIMIT = -80;
    static constexpr double EDGE_MARGIN = 20;
    static constexpr double RUBBER = 0.3;
    static constexpr double IDLE_MS = 10000;
    static constexpr int AD_EVERY = 5;
    static constexpr double OPEN_MS = 100;
    static constexpr double CLOSE_MS = 300;
    static constexpr double PERSON_MOVE_MS = 200;
    static constexpr const char* EVENT_OPEN = "人物版式打开";
    static constexpr const char* EVENT_CLOSE = "人物版式关闭";
    static constexpr const char* FX_OPEN = "FX_OPEN_PANEL";
    static constexpr const char* FX_CLOSE = "FX_CLOSE_PANEL";

    // A glide still to run: `person` travels `dx` more along x.
    struct Moved {
        std::shared_ptr<base::InteractiveObj> person;
        double dx = 0;
    };

    // The one drawer, made (from its art) on first use.
    static std::shared_ptr<PersonPanel> getInstance();
    static bool hasInstance();
    static void resetForTests();

    std::string className() const override { return "ui.PersonPanel"; }

    // Roster character n (1 to 13), wherever it stands; null outside 1..13.
    std::shared_ptr<base::SmallPerson> getPerson(int n) const;
    // Takes a dropped character back into the row; false (and nothing changes) while the
    // drawer is closed or when the character's origin lies above y -80 of the drawer, unless
    // forced.
    bool handlePerson(const std::shared_ptr<base::InteractiveObj>& person, bool force);
    bool handlePerson(const std::shared_ptr<base::InteractiveObj>& person) override {
        return handlePerson(person, false);
    }
    void addPerson(const std::shared_ptr<base::InteractiveObj>& person) { handlePerson(person, true); }
    // Every roster character outside the row is taken out of its parent, a placeholder left
    // in its place.
    PersonPanelInfo saveInfo();
    // Closes the drawer at once and restores `info`, or without one fills the row with every
    // roster character that `exclude` does not name. The row is laid out on the next frame.
    void initWithInfo(const std::optional<PersonPanelInfo>& info,
                      const std::vector<std::shared_ptr<base::InteractiveObj>>& exclude = {});
    bool isEmpty() const override { return persons_.empty(); }
    bool isIdle() const override;
    void closePanel() override;
    // Some roster character on the stage has a valid rectangle (in `container`'s space) that
    // meets `rect`.
    bool isInArea(const platform::DisplayObject& container, const platform::Rect& rect) const;

    // --- what the drawer holds, for the game scene and tests -----------------------------
    const std::vector<std::shared_ptr<base::SmallPerson>>& personRefs() const { return personRefs_; }
    const std::vector<vo::HolderVo>& persons() const { return persons_; }
    const std::vector<Moved>& movedArr() const { return movedArr_; }
    const std::vector<vo::TouchedPointItemPtr>& touchedArr() const { return touchedArr_; }
    const vo::TouchedPointItemPtr& slideItem() const { return slideItem_; }
    double leftX() const { return leftX_; }
    double rightX() const { return rightX_; }
    double screenWidth() const { return screenWidth_; }
    // The summed width of the row's slots.
    double personWidths() const { return SLOT_WIDTH * static_cast<double>(persons_.size()); }
    int clickCount() const { return clickCount_; }
    double lastActive() const { return lastActive_; }
    const std::shared_ptr<platform::MovieClip>& btn() const { return btn_; }
    const std::shared_ptr<platform::Sprite>& personList() const { return personList_; }
    bool isOpen() const;

protected:
    void onConstructed() override;

private:
    void onAddedToStage(platform::Event& e);
    void setUpOnScreen();
    // The window's edges in row space; the row's container on its left edge.
    void measureWindow();
    // A resize: the window measured again and the row laid out again, centred.
    void onResize(core::BroadcastVo& vo);
    void scheduleLayout();
    void layoutTick(core::TickVo& tick);
    void layoutRow();

    void onBtnClick(platform::Event& e);
    void pressButton();
    void openPanel();
    void movePersonsY(bool up);
    void moveSelf(double y, double ms);

    void onDown(platform::Event& e);
    void onMove(platform::Event& e);
    void onUp(platform::Event& e);
    void listenToStage(bool on);
    void forgetFingers();

    void moveItems(double dx);
    void pullOut(const vo::TouchedPointItemPtr& item, const platform::Point& stagePt);
    void removePerson(const std::shared_ptr<base::InteractiveObj>& person);
    // Every glide cancelled; the row re-centred, each character gliding to its rest.
    void recentre();
    void addGlide(const std::shared_ptr<base::InteractiveObj>& person, double dx);
    void startGlides();
    void glideTick(core::TickVo& tick);
    int slotOf(const base::InteractiveObj* person) const;
    // The x of slot i of a centred row of the current width.
    double restX(size_t i) const;
    double sunkY(const base::InteractiveObj& person) const;

    std::vector<std::shared_ptr<base::SmallPerson>> personRefs_;
    std::vector<vo::HolderVo> persons_;
    std::vector<Moved> movedArr_;
    std::vector<vo::TouchedPointItemPtr> touchedArr_;
    vo::TouchedPointItemPtr slideItem_;
    std::shared_ptr<platform::MovieClip> btn_;
    std::shared_ptr<platform::Sprite> personList_;
    double leftX_ = 0;
    double rightX_ = 0;
    double screenWidth_ = 0;
    int clickCount_ = 0;
    double lastActive_ = 0;
    bool onScreen_ = false;
    std::weak_ptr<platform::DisplayObject> heardStage_;
};

}  // namespace app::ui
