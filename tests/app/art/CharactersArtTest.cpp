// The character art of assets/library/characters.json, loaded through the library loader:
// every named child the character, wearable and dancer code looks up exists with its frame
// count; frame n of an outfit, hat or glasses clip shows id n and the frames in between show
// nothing; limbs and their sleeves turn about the same pivots; the chewing mouth sits on the
// mouth point where the character puts its eat view.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ui/PersonPanel.h"
#include "app/ui/base/Person.h"
#include "platform/library/Domain.h"
#include "platform/library/LibraryTestUtil.h"
#include "platform/library/MovieClip.h"

namespace {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::MovieClip;
using platform::library::Domain;

const std::string kCharacters = PLAYPARK_SOURCE_DIR "/assets/library/characters.json";
const std::string kPoses = PLAYPARK_SOURCE_DIR "/tests/platform/library/fixtures/character-poses.json";

std::set<int> range(int from, int to) {
    std::set<int> s;
    for (int i = from; i <= to; ++i) s.insert(i);
    return s;
}

using app::ui::PersonPanel;
using app::ui::base::Person;
constexpr int kSkinCount = PersonPanel::PERSON_COUNT;
constexpr int kOutfitFrames = Person::PLAIN_OUTFIT;
const std::set<int> kSkins = range(1, kSkinCount);
const std::set<int> kHatIds = {1, 2, 3, 4, 5, 7, 8, 9, 17, 18};
const std::set<int> kGlassesIds = {1, 2};
std::set<int> outfitIds() {
    std::set<int> s = range(1, 5);
    // Each character's own outfit, then the plain one.
    for (int i = 1; i <= kSkinCount; ++i) s.insert(Person::OWN_OUTFIT_OFFSET + i);
    s.insert(Person::PLAIN_OUTFIT);
    return s;
}
const std::set<int> kOutfitIds = outfitIds();

class CharactersArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        domain_ = new Domain;
        errors_ = domain_->loadFiles({kCharacters});
    }
    static void TearDownTestSuite() {
        delete domain_;
        domain_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(errors_.empty()) << platform::library::describe(errors_); }

    // The symbol as the art tools make it: the art only, no classes.
    static std::shared_ptr<MovieClip> make(const std::string& symbol) {
        auto clip = std::dynamic_pointer_cast<MovieClip>(domain_->create(symbol, true));
        EXPECT_TRUE(clip) << symbol;
        return clip;
    }

    // The child at a dotted path of instance names ("" is the object itself).
    static std::shared_ptr<DisplayObject> at(const std::shared_ptr<DisplayObject>& root, const std::string& path) {
        std::shared_ptr<DisplayObject> cur = root;
        std::stringstream ss(path);
        std::string part;
        while (cur && std::getline(ss, part, '.')) {
            auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(cur);
            cur = c ? c->getChildByName(part) : nullptr;
        }
        return cur;
    }

    static inline Domain* domain_ = nullptr;
    static inline std::vector<platform::library::Error> errors_;
};

struct Part {
    const char* symbol;
    const char* path;
    int frames;  // 0: any (a holder, or a clip that plays)
};

TEST_F(CharactersArt, EveryPartTheCodeLooksUpExistsWithItsFrameCount) {
    const Part parts[] = {
        {"SmallPerson", "body", 1},
        {"SmallPerson", "body.body", kSkinCount},
        {"SmallPerson", "body.leftArm", kSkinCount},
        {"SmallPerson", "body.rightArm", kSkinCount},
        {"SmallPerson", "body.leftLeg", kSkinCount},
        {"SmallPerson", "body.rightLeg", kSkinCount},
        {"SmallPerson", "body.tail", kSkinCount},
        {"SmallPerson", "clothes", 1},
        {"SmallPerson", "clothes.clothes", kOutfitFrames},
        {"SmallPerson", "clothes.leftArm", kOutfitFrames},
        {"SmallPerson", "clothes.rightArm", kOutfitFrames},
        {"SmallPerson", "clothes.leftLeg", kOutfitFrames},
        {"SmallPerson", "clothes.rightLeg", kOutfitFrames},
        {"SmallPerson", "happy", kSkinCount},
        {"SmallPerson", "normal", kSkinCount},
        {"SmallPerson", "sleep", kSkinCount},
        {"SmallPerson", "talk", kSkinCount},
        {"SmallPerson", "eat", 0},
        {"SmallPerson", "hat", 19},
        {"SmallPerson", "glasses", 3},
        {"Cloth", "", kOutfitFrames},
        {"Cloth_Expanded", "", kOutfitFrames},
        {"Cloth_Folded", "", kOutfitFrames},
        {"Dancer", "body", kSkinCount},
        {"Dancer", "tail", kSkinCount},
        {"Dancer", "leftArm", kSkinCount},
        {"Dancer", "rightArm", kSkinCount},
        {"Dancer", "leftLeg", kSkinCount},
        {"Dancer", "rightLeg", kSkinCount},
        {"Dancer", "happy", kSkinCount},
        {"Dancer", "clothes", kOutfitFrames},
        {"Dancer", "leftArmCloth", kOutfitFrames},
        {"Dancer", "rightArmCloth", kOutfitFrames},
        {"Dancer", "leftLegCloth", kOutfitFrames},
        {"Dancer", "rightLegCloth", kOutfitFrames},
        {"Dancer", "leftHand", 0},
        {"Dancer", "rightHand", 0},
        {"Dancer", "topC", 1},
        {"Dancer", "topC.hat", 19},
        {"Dancer", "topC.glasses", 3},
    };
    for (const Part& p : parts) {
        SCOPED_TRACE(std::string(p.symbol) + " " + p.path);
        auto root = make(p.symbol);
        ASSERT_TRUE(root);
        auto clip = std::dynamic_pointer_cast<MovieClip>(at(root, p.path));
        ASSERT_TRUE(clip) << "no clip at this path";
        if (p.frames) {
            EXPECT_EQ(clip->totalFrames(), p.frames);
        }
    }
}

struct IdFrames {
    const char* symbol;
    const char* path;
    std::set<int> ids;  // the frames that show something; every other frame shows nothing
};

TEST_F(CharactersArt, FrameNumberIsTheIdAndTheFramesWithoutAnIdShowNothing) {
    const IdFrames rows[] = {
        {"SmallPerson", "hat", kHatIds},
        {"SmallPerson", "glasses", kGlassesIds},
        {"SmallPerson", "clothes.clothes", kOutfitIds},
        {"SmallPerson", "clothes.leftArm", kOutfitIds},
        {"SmallPerson", "clothes.rightArm", kOutfitIds},
        {"SmallPerson", "body.body", kSkins},
        {"SmallPerson", "body.leftArm", kSkins},
        {"SmallPerson", "body.rightArm", kSkins},
        {"SmallPerson", "body.leftLeg", kSkins},
        {"SmallPerson", "body.rightLeg", kSkins},
        {"SmallPerson", "body.tail", kSkins},
        {"SmallPerson", "happy", kSkins},
        {"SmallPerson", "normal", kSkins},
        {"SmallPerson", "sleep", kSkins},
        {"SmallPerson", "talk", kSkins},
        {"Cloth_Expanded", "", kOutfitIds},
        {"Cloth_Folded", "", kOutfitIds},
        {"Dancer", "topC.hat", kHatIds},
        {"Dancer", "topC.glasses", kGlassesIds},
    };
    for (const IdFrames& r : rows) {
        SCOPED_TRACE(std::string(r.symbol) + " " + r.path);
        auto root = make(r.symbol);  // held: a part needs its parent alive
        auto clip = std::dynamic_pointer_cast<MovieClip>(at(root, r.path));
        ASSERT_TRUE(clip);
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            clip->gotoAndStop(f);
            EXPECT_EQ(clip->numChildren() > 0, r.ids.count(f) == 1) << "frame " << f;
        }
    }
    // Trouser legs exist only for outfits with trousers, never for an id without an outfit.
    auto person = make("SmallPerson");
    for (const char* leg : {"clothes.leftLeg", "clothes.rightLeg"}) {
        auto clip = std::dynamic_pointer_cast<MovieClip>(at(person, leg));
        ASSERT_TRUE(clip);
        int shown = 0;
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            clip->gotoAndStop(f);
            if (clip->numChildren() > 0) {
                EXPECT_EQ(kOutfitIds.count(f), 1u) << leg << " frame " << f;
                ++shown;
            }
        }
        EXPECT_GE(shown, 10) << leg;
    }
}

// A limb and the sleeve or trouser leg over it get the same rotation from the code, so they
// must turn about the same point; the hand holders stand there too.
TEST_F(CharactersArt, LimbsAndTheirClothesTurnAboutTheSamePivots) {
    auto person = make("SmallPerson");
    ASSERT_TRUE(person);
    auto pivotIn = [&](const std::shared_ptr<DisplayObject>& root, const std::string& path) {
        auto obj = at(root, path);
        EXPECT_TRUE(obj) << path;
        const platform::Matrix m = obj ? obj->concatenatedMatrix() : platform::Matrix{};
        return m.apply(platform::Point{0, 0});
    };
    const std::pair<const char*, const char*> pairs[] = {
        {"body.leftArm", "clothes.leftArm"}, {"body.rightArm", "clothes.rightArm"},
        {"body.leftLeg", "clothes.leftLeg"}, {"body.rightLeg", "clothes.rightLeg"}};
    for (const auto& [limb, cloth] : pairs) {
        const auto a = pivotIn(person, limb), b = pivotIn(person, cloth);
        EXPECT_NEAR(a.x, b.x, 1e-9) << limb;
        EXPECT_NEAR(a.y, b.y, 1e-9) << limb;
    }
    // Shoulders above hips, left of the middle on the left, mirrored on the right.
    const auto ls = pivotIn(person, "body.leftArm"), rs = pivotIn(person, "body.rightArm");
    const auto lh = pivotIn(person, "body.leftLeg"), rh = pivotIn(person, "body.rightLeg");
    EXPECT_LT(ls.x, 0);
    EXPECT_DOUBLE_EQ(ls.x, -rs.x);
    EXPECT_DOUBLE_EQ(ls.y, rs.y);
    EXPECT_DOUBLE_EQ(lh.x, -rh.x);
    EXPECT_LT(ls.y, lh.y);
    EXPECT_LT(lh.y, 0);

    auto dancer = make("Dancer");
    ASSERT_TRUE(dancer);
    const std::pair<const char*, const char*> dancerPairs[] = {
        {"leftArm", "leftArmCloth"}, {"rightArm", "rightArmCloth"},
        {"leftLeg", "leftLegCloth"}, {"rightLeg", "rightLegCloth"}};
    for (int frame : {1, 8, 16, 25, 31}) {
        std::dynamic_pointer_cast<MovieClip>(dancer)->gotoAndStop(frame);
        for (const auto& [limb, cloth] : dancerPairs) {
            const auto a = pivotIn(dancer, limb), b = pivotIn(dancer, cloth);
            EXPECT_NEAR(a.x, b.x, 1e-6) << limb << " frame " << frame;
            EXPECT_NEAR(a.y, b.y, 1e-6) << limb << " frame " << frame;
            EXPECT_DOUBLE_EQ(at(dancer, limb)->rotation(), at(dancer, cloth)->rotation()) << limb;
        }
        // The dancer's hand holders stand at the shoulder pivots and turn with the arms, as a
        // character's own hands do, so that held objects copied at their places in a hand
        // come out at the hand points (-24, 37) and (24, 37) of the arms.
        for (const auto& [arm, hand] : {std::pair{"leftArm", "leftHand"}, std::pair{"rightArm", "rightHand"}}) {
            EXPECT_NEAR(pivotIn(dancer, hand).x, pivotIn(dancer, arm).x, 1e-6) << hand << " frame " << frame;
            EXPECT_NEAR(pivotIn(dancer, hand).y, pivotIn(dancer, arm).y, 1e-6) << hand << " frame " << frame;
            EXPECT_DOUBLE_EQ(at(dancer, hand)->rotation(), at(dancer, arm)->rotation()) << hand << " frame " << frame;
        }
        const auto lhand = at(dancer, "leftArm")->concatenatedMatrix().apply(Person::LEFT_HAND_POINT);
        const auto lheld = at(dancer, "leftHand")->concatenatedMatrix().apply(Person::LEFT_HAND_POINT);
        EXPECT_NEAR(lheld.x, lhand.x, 1e-6) << frame;
        EXPECT_NEAR(lheld.y, lhand.y, 1e-6) << frame;
    }
}

// Objects are held at (-24, 37) and (24, 37) of the arms: every skin's arm reaches there.
TEST_F(CharactersArt, EverySkinsHandsAreAtTheHandPoints) {
    auto person = make("SmallPerson");
    for (const char* armPath : {"body.leftArm", "body.rightArm"}) {
        auto arm = std::dynamic_pointer_cast<MovieClip>(at(person, armPath));
        ASSERT_TRUE(arm);
        const double hx = std::string(armPath) == "body.leftArm" ? -24 : 24;
        for (int skin : kSkins) {
            arm->gotoAndStop(skin);
            const platform::Rect b = arm->getBounds(arm.get());
            EXPECT_LT(b.x, hx) << armPath << " skin " << skin;
            EXPECT_GT(b.x + b.width, hx) << armPath << " skin " << skin;
            EXPECT_LT(b.y, 37) << armPath << " skin " << skin;
            EXPECT_GT(b.y + b.height, 37) << armPath << " skin " << skin;
        }
    }
}

// The character leaves its eat view where the art puts it, except for skin 8, the tall one,
// which moves it to y -380: the chewing mouth must then land on that character's mouth point.
TEST_F(CharactersArt, TheChewingMouthSitsOnTheMouthPoint) {
    auto person = make("SmallPerson");
    ASSERT_TRUE(person);
    auto eat = at(person, "eat");
    ASSERT_TRUE(eat);
    auto centre = [&] {
        const platform::Rect b = eat->getBounds(person.get());
        return platform::Point{b.x + b.width / 2, b.y + b.height / 2};
    };
    struct Case {
        const char* who;
        double eatY;  // NAN: as placed
        double mouthX, mouthY;
    };
    const Case cases[] = {{"every skin but 8", NAN, 1, -98}, {"skin 8", -380, 0, -251}};
    for (const Case& c : cases) {
        if (!std::isnan(c.eatY)) eat->setY(c.eatY);
        const auto p = centre();
        EXPECT_NEAR(p.x, c.mouthX, 3) << c.who;
        EXPECT_NEAR(p.y, c.mouthY, 6) << c.who;
    }
}

// Each face holds the whole head: the head holder's place of the skin lies at the top of it
// (within the ears, manes and spikes above), and the mouth point inside it.
TEST_F(CharactersArt, EachHeadReachesItsHeadHolderAndHoldsItsMouth) {
    struct Row {
        int skin;
        double holderX, holderY;
    };
    const Row rows[] = {{1, 1, -222}, {2, 1, -222}, {3, 1, -222}, {4, 1, -222}, {5, 1, -210},
                        {6, -3, -160}, {7, -3, -220}, {8, 0, -349}, {9, -2, -177}, {10, 1, -222},
                        {11, 1, -222}, {12, 1, -222}, {13, -6, -241}};
    auto person = make("SmallPerson");
    ASSERT_TRUE(person);
    auto face = std::dynamic_pointer_cast<MovieClip>(at(person, "normal"));
    ASSERT_TRUE(face);
    for (const Row& r : rows) {
        face->gotoAndStop(r.skin);
        const platform::Rect b = face->getBounds(person.get());
        SCOPED_TRACE("skin " + std::to_string(r.skin));
        EXPECT_LE(b.y, r.holderY + 12);                  // the head reaches up to its holder
        EXPECT_GT(b.x + b.width, r.holderX);
        EXPECT_LT(b.x, r.holderX);
        const double mouthY = r.skin == 8 ? -251 : -98;  // and its face holds the mouth point
        EXPECT_LT(b.y, mouthY);
        EXPECT_GT(b.y + b.height, mouthY);
    }
}

TEST_F(CharactersArt, SymbolsCarryTheClassKeysTheCodeRegisters) {
    const std::pair<const char*, const char*> rows[] = {
        {"SmallPerson", "ui.base.SmallPerson"},
        {"Cloth", "ui.clothesstore.Cloth"},
        {"JiNianPinHat", "ui.clothesstore.JiNianPinHat"},
        {"BHat", "ui.clothesstore.BHat"},
        {"KuiJiaHat", "ui.clothesstore.KuiJiaHat"},
        {"WitressHat", "ui.clothesstore.WitressHat"},
        {"ModelHat1", "ui.clothesstore.ModelHat1"},
        {"ModelHat2", "ui.clothesstore.ModelHat2"},
        {"ModelHat3", "ui.clothesstore.ModelHat3"},
        {"HatKongLong", "ui.clothesstore.HatKongLong"},
        {"HatDuJiaoShou", "ui.clothesstore.HatDuJiaoShou"},
        {"WitressGlass", "ui.clothesstore.WitressGlass"},
        {"CookerHat", "ui.canting.CookerHat"},
        {"ClawnHat", "ui.maxituan.ClawnHat"},
        {"BigNose", "ui.maxituan.BigNose"},
        {"Dancer", "ui.toystore.Dancer"},
    };
    for (const auto& [symbol, key] : rows) {
        const auto* def = domain_->find(symbol);
        ASSERT_NE(def, nullptr) << symbol;
        EXPECT_EQ(def->className, key) << symbol;
    }
    // The costume's two looks are made by name and draw something on an outfit's frame.
    for (const char* look : {"Cloth_Expanded", "Cloth_Folded"}) {
        auto clip = make(look);
        ASSERT_TRUE(clip);
        clip->gotoAndStop(4);
        EXPECT_GT(clip->getBounds(clip.get()).width, 20) << look;
    }
}

// A worn hat and glasses are the same drawings as the objects: the object of hat id n draws
// the hat view's frame n, centred on its origin so that it lies under the finger that took it.
TEST_F(CharactersArt, WearableObjectsDrawTheirIdsFrameCentred) {
    struct Row {
        const char* symbol;
        const char* view;
        int id;
    };
    const Row rows[] = {{"JiNianPinHat", "hat", 1}, {"BHat", "hat", 2}, {"KuiJiaHat", "hat", 3},
                        {"WitressHat", "hat", 4}, {"ClawnHat", "hat", 5}, {"CookerHat", "hat", 7},
                        {"ModelHat1", "hat", 7}, {"ModelHat2", "hat", 8}, {"ModelHat3", "hat", 9},
                        {"HatKongLong", "hat", 17}, {"HatDuJiaoShou", "hat", 18},
                        {"WitressGlass", "glasses", 1}, {"BigNose", "glasses", 2}};
    auto person = make("SmallPerson");
    ASSERT_TRUE(person);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.symbol);
        auto obj = make(r.symbol);
        ASSERT_TRUE(obj);
        auto view = std::dynamic_pointer_cast<MovieClip>(at(person, r.view));
        ASSERT_TRUE(view);
        view->gotoAndStop(r.id);
        const platform::Rect a = obj->getBounds(obj.get());
        const platform::Rect w = view->getBounds(view.get());
        EXPECT_NEAR(a.width, w.width, 0.5);
        EXPECT_NEAR(a.height, w.height, 0.5);
        EXPECT_NEAR(a.x + a.width / 2, 0, 1.5);
        EXPECT_NEAR(a.y + a.height / 2, 0, 1.5);
    }
}

// The dancer: frames 1 to "stand" are the move, from "stand" to the last frame the idle loop;
// its parts stay the same objects through the whole timeline, so the frames the dancer gave
// them (skin, outfit, hat) hold while it dances.
TEST_F(CharactersArt, TheDancersPartsKeepTheirFramesThroughTheDance) {
    auto dancer = make("Dancer");
    ASSERT_TRUE(dancer);
    const int stand = dancer->frameOfLabel("stand");
    EXPECT_GT(stand, 1);
    EXPECT_LT(stand, dancer->totalFrames());
    const char* parts[] = {"body", "tail", "leftArm", "rightArm", "leftLeg", "rightLeg", "happy",
                           "clothes", "leftArmCloth", "rightArmCloth", "leftLegCloth", "rightLegCloth",
                           "topC.hat", "topC.glasses"};
    std::vector<std::shared_ptr<DisplayObject>> before;
    for (const char* p : parts) {
        auto clip = std::dynamic_pointer_cast<MovieClip>(at(dancer, p));
        ASSERT_TRUE(clip) << p;
        clip->gotoAndStop(2);
        before.push_back(clip);
    }
    for (int f = 1; f <= dancer->totalFrames(); ++f) {
        dancer->gotoAndStop(f);
        for (size_t i = 0; i < std::size(parts); ++i) {
            auto clip = std::dynamic_pointer_cast<MovieClip>(at(dancer, parts[i]));
            ASSERT_EQ(clip, before[i]) << parts[i] << " frame " << f;
            EXPECT_EQ(clip->currentFrame(), 2) << parts[i] << " frame " << f;
        }
    }
}

// The pose sheet used to look at the art still compiles against the characters.
TEST_F(CharactersArt, ThePoseSheetCompilesWithTheCharacters) {
    Domain d;
    const auto errors = d.loadFiles({kCharacters, kPoses});
    EXPECT_TRUE(errors.empty()) << platform::library::describe(errors);
    EXPECT_NE(d.find("Lineup_Own"), nullptr);
}

}  // namespace
