#pragma once
// The registry of the twelve easter eggs: play code all over the park and the venues reports
// a found egg here (check), and asks whether one is owned (isGot). A report plays the
// discovery sound, notes the egg, has the medal collection record it and asks for a
// full-screen ad. The registry sits below the views, so what a found egg changes up there
// is wired in from above: the collection connects its recording and the ad request, and a
// view that turns when an egg is found (the group-photo wall picture, the haunted house's
// witch mannequin) hangs its hook on that egg's id.
#include <functional>
#include <map>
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
    static constexpr const char* FX_CAI_DAN = "FX_CAI_DAN";

    using EggHook = std::function<void(int id)>;
    using ViewHook = std::function<void()>;

    static CaiDanController& getInstance();
    static void resetForTests();

    // Appends the given ids to the owned list (the collection passes the saved eggs).
    void init(const std::vector<int>& ids);
    bool isGot(int id) const;
    // Reports an egg as found: the view hooked on it turns, the sound plays, the egg is
    // noted (again on every report), recorded and an ad is asked for. Nothing tests whether
    // it was owned before: reporters that must report once ask isGot first.
    void check(int id);
    // Takes one occurrence of the id off the owned list.
    void release(int id);
    const std::vector<int>& ownedCaidan() const { return owned_; }

    // Where a found egg is recorded, and how a full-screen ad is asked for (the collection).
    void connect(EggHook record, ViewHook requestAd);
    // The view change of egg `id` when it is found; a later hook of the same id replaces it,
    // an empty one removes it.
    void setFoundHook(int id, ViewHook hook);

private:
    std::vector<int> owned_;
    EggHook record_;
    ViewHook requestAd_;
    std::map<int, ViewHook> foundHooks_;
};

}  // namespace app::controller
