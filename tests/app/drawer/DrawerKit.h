#pragma once
// The real drawer in the real game scene over the park on a headless window: where its
// button and its characters are on the window, opening it, and the log and sounds it leaves.
#include <memory>
#include <string>
#include <vector>

#include "app/gamescene/SceneKit.h"
#include "app/ui/PersonPanel.h"
#include "app/ui/base/SmallPerson.h"
#include "platform/audio/SoundRecorder.h"
#include "support/LogLines.h"

namespace drawertest {

using app::ui::PersonPanel;
using app::ui::base::SmallPerson;
using platform::Point;

class DrawerTest : public gamescene::SceneTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A w x h window with the game scene and the real drawer; the row laid out.
    void startDrawer(int w = 1920, int h = 1080, bool touch = false);

    PersonPanel& panel() { return *PersonPanel::getInstance(); }
    // The characters of the row, left to right.
    std::vector<std::shared_ptr<platform::DisplayObject>> row();
    // Their skins (the n of "person" n), left to right.
    std::vector<int> rowSkins();
    std::shared_ptr<platform::DisplayObject> slotView(size_t i) { return panel().persons().at(i).view; }
    double slotX(size_t i) { return panel().persons().at(i).view->x(); }
    double targetX(size_t i) { return panel().persons().at(i).targetX; }

    // A drawer-space point on the window.
    Point onWindow(double drawerX, double drawerY);
    // A point on the body of row character i (its middle, a little above its feet).
    Point onPerson(size_t i);
    // A point on the strip between row characters i and i + 1, touching neither.
    Point between(size_t i);
    // The button: while closed its upper half above the strip, while open above the row.
    Point button() { return panel().isOpen() ? onWindow(0, -335) : onWindow(0, -150); }

    // A tap on the button: with the mouse, or in touch mode with a finger of its own.
    void pressButton() { hs->tap(touch_ ? 9 : testsupport::HeadlessStage::kMouse, button().x, button().y); }
    // Opens the drawer and lets every motion end.
    void open();
    void close();
    // Leaves only the characters `skins` in the row (in roster order), the others detached.
    void keepOnly(const std::vector<int>& skins);
    // Lets every glide end.
    void settle() { hs->advance(3000); }

    // How often a line holding `text` was logged since SetUp.
    int logged(const std::string& text) const { return log_->count(text); }
    std::vector<std::string> sounds() const { return recorder->playedIds(); }

    // The row's x, left to right, within a rounding error of the glides' steps.
    void expectRowAt(const std::vector<double>& xs);

    std::shared_ptr<platform::audio::SoundRecorder> recorder;
    bool touch_ = false;
    std::unique_ptr<testsupport::LogLines> log_;
};

}  // namespace drawertest
