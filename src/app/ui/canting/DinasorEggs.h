#pragma once
// The dinosaur corner: the nest of six eggs and the big dinosaur. A tap on a whole egg (a
// release by the pressing finger within 800 ms and 50 / scale window pixels of its press)
// opens it; the first tap of the run draws which egg hides the baby, which reports easter
// egg 3 and drops into the scene. The dinosaur eats the first edible food held to its mouth
// while the restaurant is shown, and awards medal 12 when it is not owned yet.
#include <map>
#include <memory>
#include <string>

#include "app/core/BroadcastVo.h"
#include "platform/display/Geometry.h"
#include "platform/library/MovieClip.h"

namespace app::ui::canting {

class DinasorEggs : public platform::MovieClip {
public:
    static constexpr int TAP_MS = 800;
    static constexpr double TAP_DISTANCE = 50;
    static constexpr int WHOLE = 1;
    static constexpr int OPEN = 2;
    static constexpr int EGGS = 6;
    std::string className() const override { return "ui.canting.DinasorEggs"; }

    // The egg that hides the baby: -1 until the run's first tap.
    static int eggId;
    static void resetForTests() { eggId = -1; }

    std::shared_ptr<platform::MovieClip> egg(int n) const;

protected:
    void onConstructed() override;

private:
    struct TouchInfo {
        int touchId = 0;
        int64_t stamp = 0;
        platform::Point pt;
    };
    int numberOf(const platform::Event& e) const;
    void onEggDown(platform::Event& e);
    void onEggUp(platform::Event& e);
    void hatch(int n, const platform::Point& stagePt);

    std::map<int, TouchInfo> touchInfos_;
};

class Dinosaur : public platform::MovieClip {
public:
    static constexpr int HUNGRY = 1;
    static constexpr int FED = 2;
    static constexpr double MOUTH_REACH = 80;
    static constexpr platform::Point MOUTH{530, -94};
    std::string className() const override { return "ui.canting.Dinosaur"; }

protected:
    void onConstructed() override;

private:
    void onFood(core::BroadcastVo& vo);
};

}  // namespace app::ui::canting
