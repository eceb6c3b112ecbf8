#pragma once
// A character: one class that draws any of the thirteen skins in any outfit, with a face that
// follows what happens to it (its status), two hands and a head that hold objects, and a
// hat, glasses and an outfit that are swapped by dropping wearables on it. It eats food and
// drinks cups moved to its mouth, reaches towards objects dragged past it and swings its limbs
// while carried. It is picked up like every play object and is itself a drop handler.
//
// The art is the library symbol "SmallPerson" (class SmallPerson) with the placed parts
// "body", "clothes", "normal", "happy", "sleep", "talk", "eat", "hat" and "glasses". The
// character is built once (see `init`) when it is first on the stage, so a character made by
// code and named afterwards ("person7": skin 7 in outfit 17) is built with its name.
//
// Worn things are kept as objects off the display tree (`lastHat`, `lastGlass`, `lastCloth`)
// and handed back as objects when replaced. Counters towards medals are shared by every
// character for the run.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/BroadcastVo.h"
#include "app/core/TickVo.h"
#include "app/ui/base/InteractiveContainer.h"
#include "platform/display/Sprite.h"

namespace app::ui::clothesstore {
class Cloth;
class Glass;
class Hat;
}  // namespace app::ui::clothesstore

namespace app::ui::base {

class Person : public InteractiveContainer {
public:
    static constexpr int NORMAL = 1;
    static constexpr int HAPPY = 2;
    static constexpr int EAT = 3;
    static constexpr int SLEEP = 4;
    static constexpr int TALK = 5;
    // EAT, HAPPY and TALK fall back to NORMAL after this long.
    static constexpr double TIMED_STATUS_MS = 2000;
    // The outfit of a character without a name.
    static constexpr int PLAIN_OUTFIT = 25;
    // A character's own outfit is its skin + this.
    static constexpr int OWN_OUTFIT_OFFSET = 10;
    // Hand points in the arms' (and the hand holders') spaces.
    static constexpr platform::Point LEFT_HAND_POINT{-24, 37};
    static constexpr platform::Point RIGHT_HAND_POINT{24, 37};

    Person();
    std::string className() const override { return "ui.base.Person"; }

    // Stored at once; the frames follow once the parts exist.
    int skin() const { return _skin; }
    void setSkin(int value);
    int cloth() const { return _clothId; }
    void setCloth(int value);
    // One of the five constants; 0 until the character is built.
    int status() const { return _status; }
    void setStatus(int value);

    std::shared_ptr<platform::Sprite> getTopContainer() const { return topContainer; }
    std::shared_ptr<platform::Sprite> getLeftHand() const { return leftHandContainer; }
    std::shared_ptr<platform::Sprite> getRightHand() const { return rightHandContainer; }

    // Status TALK and the character's own call, "FX_ANIMAL_" + skin.
    void introSelf();
    void doAction(const vo::ActionVo& action) override;
    void handleDrop(vo::TouchedPointItem& item) override;

    // --- what the character shows and wears (for its double, the drawer and tests) -----
    bool isBuilt() const { return built_; }
    const std::shared_ptr<platform::MovieClip>& bodyPart() const { return bodyView; }
    const std::shared_ptr<platform::MovieClip>& clothesPart() const { return clothesView; }
    const std::shared_ptr<platform::MovieClip>& hatPart() const { return hatView; }
    const std::shared_ptr<platform::MovieClip>& glassesPart() const { return glassesView; }
    const std::shared_ptr<platform::MovieClip>& eatPart() const { return eatView; }
    // The face of a status (NORMAL, HAPPY, SLEEP, TALK), or nullptr.
    std::shared_ptr<platform::MovieClip> facePart(int status) const;
    const std::shared_ptr<clothesstore::Hat>& wornHat() const { return lastHat; }
    const std::shared_ptr<clothesstore::Glass>& wornGlasses() const { return lastGlass; }
    const std::shared_ptr<clothesstore::Cloth>& wornCloth() const { return lastCloth; }
    // Where food is eaten, in the character's space.
    platform::Point mouthPoint() const;

    // --- the counters every character shares for the run -------------------------------
    static int foodEatCount() { return foodEatCount_; }
    static int changeClothCount() { return changeClothCount_; }
    static const std::vector<int>& tryedCloth() { return tryedCloth_; }
    static void resetCountersForTests();

protected:
    void onConstructed() override;
    // Builds the character once: parts, holders, refused types, skin and outfit from the
    // name, per-skin placement, status NORMAL, and the listeners it keeps for its life.
    virtual void init();
    bool canAcceptItem(vo::TouchedPointItem& item) override;
    // "MOVE_CHECK": reach with an arm towards a dragged object.
    void checkMoveObj(core::BroadcastVo& vo);
    // The frame step while carried: the limbs swing with the motion.
    void checkDrag(core::TickVo& tick);
    // "FOOD_MOVE": drink or eat what is moved onto the mouth.
    void doDrinkOrEat(core::BroadcastVo& vo);
    // A press on the hat view takes the worn hat off into the finger.
    void onHatDown(platform::Event& e);

    void setLeftArmRotation(double deg);
    void setRightArmRotation(double deg);
    void setLeftLegRotation(double deg);
    void setRightLegRotation(double deg);

    std::shared_ptr<platform::MovieClip> bodyView;
    std::shared_ptr<platform::MovieClip> clothesView;
    std::shared_ptr<platform::MovieClip> happyView;
    std::shared_ptr<platform::MovieClip> normalView;
    std::shared_ptr<platform::MovieClip> sleepView;
    std::shared_ptr<platform::MovieClip> talkView;
    std::shared_ptr<platform::MovieClip> eatView;
    std::shared_ptr<platform::MovieClip> hatView;
    std::shared_ptr<platform::MovieClip> glassesView;

    std::shared_ptr<platform::Sprite> leftHandContainer;
    std::shared_ptr<platform::Sprite> rightHandContainer;
    std::shared_ptr<platform::Sprite> topContainer;

    std::shared_ptr<clothesstore::Hat> lastHat;
    std::shared_ptr<clothesstore::Glass> lastGlass;
    std::shared_ptr<clothesstore::Cloth> lastCloth;

    int _skin = 1;
    int _clothId = PLAIN_OUTFIT;
    int _status = 0;

    platform::Point moveSpeed;
    platform::Point lastPosition;
    double tick2Time = 0;

private:
    void onAddedToStage(platform::Event& e);
    void applyFaces();
    void tick2(core::TickVo& tick);
    std::shared_ptr<platform::MovieClip> part(const platform::DisplayObjectContainer& in, const char* name) const;
    std::shared_ptr<platform::MovieClip> limb(const std::shared_ptr<platform::MovieClip>& view, const char* name) const;
    void showFrame(const std::shared_ptr<platform::MovieClip>& clip, int frame) const;
    void placeHandHolders();

    // --- drop rules (PersonDrops.cpp) ---------------------------------------------------
    bool dropOutfit(const std::shared_ptr<clothesstore::Cloth>& costume, const platform::Point& c);
    bool dropGlasses(const std::shared_ptr<clothesstore::Glass>& glasses, const platform::Point& c);
    bool dropHat(const std::shared_ptr<clothesstore::Hat>& hat, const platform::Point& c);
    bool dropByGrip(const std::shared_ptr<InteractiveObj>& obj);
    bool dropAtMouth(const std::shared_ptr<InteractiveObj>& obj, const platform::Point& c);
    bool dropIntoHand(const std::shared_ptr<InteractiveObj>& obj, const platform::Rect& v);
    void dropOnHead(const std::shared_ptr<InteractiveObj>& obj);
    void countOutfit(int clothId);
    // Re-drops every object a holder holds except `keep` (which a re-drop re-seats there).
    void ejectFrom(platform::DisplayObjectContainer& holder, const platform::DisplayObject* keep = nullptr);
    // Puts a worn object back into the character where it is kept and re-drops it by `offset`.
    void ejectWorn(const std::shared_ptr<InteractiveObj>& worn, const platform::Point& offset);
    void takeOffHat();
    // The object's "holder" child in the character's space, or none.
    std::optional<platform::Point> gripPoint(const InteractiveObj& obj) const;

    bool built_ = false;
    static inline int foodEatCount_ = 0;
    static inline int changeClothCount_ = 0;
    static inline std::vector<int> tryedCloth_;
};

using PersonPtr = std::shared_ptr<Person>;

}  // namespace app::ui::base
