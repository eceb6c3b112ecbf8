#pragma once
// The collection of the twelve medals and twelve easter eggs. For now it keeps what was
// earned in this run and is a hidden panel; the panel's screens, animations and the saved
// record come with the collection itself.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace app::ui {

class RewardsCollection : public platform::Sprite {
public:
    static constexpr int MEDAL_PHOTOGRAPHY = 1;
    static constexpr int MEDAL_FOOD = 2;
    static constexpr int MEDAL_FASHION = 3;
    static constexpr int MEDAL_SHOPPING = 4;
    static constexpr int MEDAL_EXPLORER = 5;
    static constexpr int MEDAL_GREEN = 6;
    static constexpr int MEDAL_GAMING = 7;
    static constexpr int MEDAL_HAPPY = 8;
    static constexpr int MEDAL_FUNS = 9;
    static constexpr int MEDAL_TECH = 10;
    static constexpr int MEDAL_MAGICIAN = 11;
    static constexpr int MEDAL_DINOSAUR = 12;

    static std::shared_ptr<RewardsCollection> getInstance();
    static void resetForTests();

    std::string className() const override { return "ui.RewardsCollection"; }
    bool hasGot(int id) const;
    // 0 opens the collection; a medal id awards that medal.
    void show(int id = 0);
    void onEggGot(int id);

    const std::vector<int>& rewardGot() const { return rewardGot_; }
    const std::vector<int>& eggGot() const { return eggGot_; }

private:
    std::vector<int> rewardGot_;
    std::vector<int> eggGot_;
};

}  // namespace app::ui
