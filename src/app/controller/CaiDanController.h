#pragma once
// The registry of the twelve easter eggs: play code reports a found egg here.
#include <vector>

namespace app::controller {

class CaiDanController {
public:
    static constexpr int CAI_DAN_BIG_PHOTO = 1;
    static constexpr int CAI_DAN_MIAN_HUA_TANG = 2;
    static constexpr int CAI_DAN_BABY_DINOSAUR = 3;
    static constexpr int CAI_DAN_HIT_MOUSE = 4;
    static constexpr int CAI_DAN_CAT_AND_DOG = 5;
    static constexpr int CAI_DAN_LION_PLAY_FIRE = 6;
    static constexpr int CAI_DAN_CRYSTAL_BALL = 7;
    static constexpr int CAI_DAN_VAMPIRE_COFFIN = 8;
    static constexpr int CAI_DAN_HAUNTED_HOUSE = 9;
    static constexpr int CAI_DAN_ICY_TOP_COFFEE = 10;
    static constexpr int CAI_DAN_WITCH_DRESS = 11;
    static constexpr int CAI_DAN_DINOSAUR_CAKE = 12;

    static CaiDanController& getInstance();
    static void resetForTests();

    void init(const std::vector<int>& ids);
    bool isGot(int id) const;
    // Reports an egg as found.
    void check(int id);
    void release(int id);
    const std::vector<int>& ownedCaidan() const { return owned_; }

private:
    std::vector<int> owned_;
};

}  // namespace app::controller
