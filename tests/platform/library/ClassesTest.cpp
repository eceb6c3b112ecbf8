// Classes and creation by name: the registry, the order of construction, children and
// scripts, clones, qualified keys, and what happens without a registered class.
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/LibraryTestUtil.h"

namespace ordertest {

// A static inside the function, so it exists by its first use. It is shared by the tests, and the
// fixture empties it before each one.
std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}

class Piece;

// Holds a Piece named "piece"; sets the piece's field in onConstructed and its own colour
// in its frame-1 script.
class Holder : public platform::MovieClip {
public:
    int colorId = 0;

protected:
    // Defined after Piece, because getChild<Piece> needs the complete class, while Piece in turn
    // casts to Holder and needs that one complete.
    void onConstructed() override;
};

// Reads its parent's colour and the field its parent set, in its frame-1 script, and goes
// to the frame of that colour.
class Piece : public platform::MovieClip {
public:
    int preset = 0;
    // Here and in seenPreset, -1 means that the frame-1 script has not run or found nothing to
    // read.
    int seenColour = -1;
    int seenPreset = -1;

protected:
    void onConstructed() override {
        events().push_back(std::string("Piece.onConstructed in ") + (parent() ? parent()->className() : "nothing"));
        // Only stores the script. It runs at a later flush or advance, when the parent's fields
        // have been set.
        addFrameScript(1, [this] {
            events().push_back("Piece.frame1");
            seenPreset = preset;
            if (auto* h = dynamic_cast<Holder*>(parent())) seenColour = h->colorId;
            // The second way to the colour, by property name. It serves a parent such as Bomb,
            // which is not a Holder but answers to "colorId".
            if (auto* b = parent()) {
                double v = 0;
                if (b->getProperty("colorId", v)) seenColour = static_cast<int>(v);
            }
            // Frames count from 1, so 0 and the initial -1 leave the clip where it is.
            if (seenColour > 0) gotoAndStop(seenColour);
        });
    }
};

void Holder::onConstructed() {
    events().push_back("Holder.onConstructed with " + std::to_string(numChildren()) + " child");
    // The children are complete by now but their scripts have not run, so the 7 is in place before
    // the piece's frame-1 script reads it.
    if (auto p = getChild<Piece>("piece")) p->preset = 7;
    addFrameScript(1, [this] {
        events().push_back("Holder.frame1");
        colorId = 2;
    });
}

// Made by code, its colour set after it is made (a burst effect).
class Bomb : public platform::MovieClip {
public:
    int colorId = 1;
    // Offers the int field by name as a double, so that a child can read it without knowing this
    // class. Other names go on to MovieClip.
    bool getProperty(std::string_view name, double& out) const override {
        if (name == "colorId") {
            out = colorId;
            return true;
        }
        return MovieClip::getProperty(name, out);
    }
};

// Shows its parent's money in its text field `_txt` on frame 1.
class CashDisplay : public platform::MovieClip {
protected:
    // Defined below Register, whose money field it reads.
    void onConstructed() override;
};

class Register : public platform::MovieClip {
public:
    int money = 0;
};

void CashDisplay::onConstructed() {
    addFrameScript(1, [this] {
        auto t = getChild<platform::TextField>("_txt");
        auto* r = dynamic_cast<Register*>(parent());
        // Both are needed: a display without the text field, or under a different parent, leaves
        // its text unchanged.
        if (t && r) t->setText(std::to_string(r->money));
    });
}

// Sends its parent on from its onConstructed (a build inside a build).
class Jumper : public platform::MovieClip {
protected:
    // Runs while the parent is still building frame 1, so the parent changes frame in the middle
    // of its own build.
    void onConstructed() override {
        if (auto* p = dynamic_cast<platform::MovieClip*>(parent())) p->gotoAndStop(2);
    }
};

class Alone : public platform::MovieClip {
public:
    // Becomes true only through the hook, which shows that onConstructed also runs for a clip made
    // from its class without a symbol.
    bool constructed = false;

protected:
    void onConstructed() override { constructed = true; }
};

// The class of two symbols, Reset30 and Reset95, so its key alone does not say which one is meant.
class Reset : public platform::MovieClip {};

int& constructions() {
    static int n = 0;
    return n;
}
class Counted : public platform::MovieClip {
public:
    // Counts in the constructor and not in onConstructed, so even an instance that was made and
    // thrown away would be noticed.
    Counted() { ++constructions(); }
};

// A Sprite that is no MovieClip. A symbol with this class falls back to a plain clip with a
// warning.
class NotAClip : public platform::Sprite {};

// These keys are what "class" in the library below refers to. The class of the symbol "Unlinked"
// is not among them.
PLATFORM_REGISTER_CLASS("ordertest.Holder", Holder);
PLATFORM_REGISTER_CLASS("ordertest.Piece", Piece);
PLATFORM_REGISTER_CLASS("ordertest.Bomb", Bomb);
PLATFORM_REGISTER_CLASS("ordertest.CashDisplay", CashDisplay);
PLATFORM_REGISTER_CLASS("ordertest.Register", Register);
PLATFORM_REGISTER_CLASS("ordertest.Jumper", Jumper);
PLATFORM_REGISTER_CLASS("ordertest.Alone", Alone);
PLATFORM_REGISTER_CLASS("ordertest.Reset", Reset);
PLATFORM_REGISTER_CLASS("ordertest.Counted", Counted);
PLATFORM_REGISTER_CLASS("ordertest.NotAClip", NotAClip);

}  // namespace ordertest

namespace canting {
class Lamp1 : public platform::MovieClip {};
PLATFORM_REGISTER_CLASS("canting.Lamp1", Lamp1);
}  // namespace canting
namespace guiwu {
// Has the same C++ name as the class above; only the qualified key tells the two apart.
class Lamp1 : public platform::MovieClip {};
PLATFORM_REGISTER_CLASS("guiwu.Lamp1", Lamp1);
}  // namespace guiwu

namespace {

using libtest::domainOf;
using libtest::LogCapture;
using ordertest::events;

// Piece has three frames and stops on the first, so colours 2 and 3 are frames it can go to and
// stay on. Register has two keyframes of two frames each, four in all, and its display exists only
// from frame 3. JumpHost has a different child on each of its two frames, so its children show
// which frame was built.
const char* kLib = R"({
  "symbols": {
    "Piece": {"class": "ordertest.Piece", "frames": 3, "stops": [1]},
    "Holder": {"class": "ordertest.Holder", "content": [{"symbol": "Piece", "name": "piece"}]},
    "Bomb": {"class": "ordertest.Bomb", "content": [{"symbol": "Piece", "name": "piece"}]},
    "Display": {"class": "ordertest.CashDisplay", "content": [{"text": "", "name": "_txt", "width": 80}]},
    "Register": {"class": "ordertest.Register", "stops": [1, 4], "layers": [{"keyframes": [
      {"frame": 1, "duration": 2},
      {"frame": 3, "duration": 2, "content": [{"symbol": "Display", "name": "display"}]}
    ]}]},
    "JumpHost": {"layers": [{"keyframes": [
      {"frame": 1, "content": [{"symbol": "Jumper", "name": "j"}]},
      {"frame": 2, "content": [{"symbol": "Piece", "name": "after"}]}
    ]}]},
    "Jumper": {"class": "ordertest.Jumper"},
    "Reset30": {"class": "ordertest.Reset", "frames": 30},
    "Reset95": {"class": "ordertest.Reset", "frames": 95},
    "Counting": {"class": "ordertest.Counted"},
    "Odd": {"class": "ordertest.NotAClip"},
    "Unlinked": {"class": "ordertest.NeverRegistered", "content": [{"symbol": "Piece", "name": "p"}]},
    "CantingLamp": {"class": "canting.Lamp1"},
    "GuiwuLamp": {"class": "guiwu.Lamp1"}
  }
})";

class Classes : public ::testing::Test {
protected:
    void SetUp() override {
        // Scripts still waiting from an earlier test run here, before the events are cleared; in
        // the other order their lines would end up in this test's list.
        platform::flushFrameScripts();
        events().clear();
        d = domainOf(kLib);
    }
    std::unique_ptr<platform::library::Domain> d;
};

TEST_F(Classes, ChildrenThenOnConstructedThenScriptsParentFirst) {
    auto holder = std::dynamic_pointer_cast<ordertest::Holder>(d->create("Holder"));
    ASSERT_TRUE(holder);
    // A timeline child is in its parent in its onConstructed, and runs it before the parent's.
    EXPECT_EQ(events(), (std::vector<std::string>{"Piece.onConstructed in MovieClip", "Holder.onConstructed with 1 child"}));
    auto piece = holder->getChild<ordertest::Piece>("piece");
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->seenColour, -1) << "no frame script runs while the clip is being made";

    // The parent's script goes first and sets the colour to 2. The piece's script then reads 7 and
    // 2 and goes to frame 2.
    platform::flushFrameScripts();  // its first showing
    EXPECT_EQ(events(), (std::vector<std::string>{"Piece.onConstructed in MovieClip", "Holder.onConstructed with 1 child",
                                                  "Holder.frame1", "Piece.frame1"}));
    EXPECT_EQ(piece->seenPreset, 7) << "the child's frame-1 script reads what the parent set in onConstructed";
    EXPECT_EQ(piece->seenColour, 2) << "and what the parent's frame-1 script set";
    EXPECT_EQ(piece->currentFrame(), 2);
}

TEST_F(Classes, CodeSetsFieldsOfAClipItMadeBeforeItsScriptsRun) {
    auto bomb = std::dynamic_pointer_cast<ordertest::Bomb>(d->create("Bomb"));
    ASSERT_TRUE(bomb);
    // Changes the initial colour of 1 after create has returned. The piece's script has not run
    // yet, so it reads 3 on the next advance and goes to frame 3.
    bomb->colorId = 3;
    platform::advanceTimelines();
    EXPECT_EQ(bomb->getChild<ordertest::Piece>("piece")->currentFrame(), 3);
}

TEST_F(Classes, AChildMadeByALaterFrameReadsWhatItsParentSetBeforePlaying) {
    auto reg = std::dynamic_pointer_cast<ordertest::Register>(d->create("Register"));
    ASSERT_TRUE(reg);
    // Frame 1 is a stop frame, so this advance leaves the clip standing there.
    platform::advanceTimelines();
    EXPECT_FALSE(reg->isPlaying());
    reg->money = 57;
    reg->play();
    // Limited to five steps, so a clip that failed to play would fail the next check instead of
    // looping forever.
    for (int i = 0; i < 5 && reg->currentFrame() < 3; ++i) platform::advanceTimelines();
    ASSERT_EQ(reg->currentFrame(), 3);
    auto display = reg->getChild<platform::MovieClip>("display");
    ASSERT_TRUE(display);
    auto txt = display->getChild<platform::TextField>("_txt");
    ASSERT_TRUE(txt);
    // No further advance was needed: the display made on frame 3 ran its frame-1 script within the
    // same step, after money had been set.
    EXPECT_EQ(txt->text(), "57");
    platform::advanceTimelines();
    EXPECT_EQ(reg->currentFrame(), 4);
    EXPECT_FALSE(reg->isPlaying()) << "frame 4 is a stop frame";
}

TEST_F(Classes, AChildSendingItsParentOnWhileBeingMadeIsSafe) {
    auto host = std::dynamic_pointer_cast<platform::MovieClip>(d->create("JumpHost"));
    ASSERT_TRUE(host);
    // The jump made during the build wins. The host is on frame 2, and the child that sent it
    // there is gone with frame 1.
    EXPECT_EQ(host->currentFrame(), 2);
    EXPECT_EQ(libtest::childNames(*host), (std::vector<std::string>{"after"}));
}

TEST_F(Classes, WithoutARegisteredClassASymbolIsAPlainClipWithOneWarning) {
    LogCapture log;
    auto a = d->create("Unlinked");
    auto b = d->create("Unlinked");
    ASSERT_TRUE(a && b);
    // Compares the exact type; a cast to MovieClip would succeed for a derived class too.
    EXPECT_EQ(typeid(*a), typeid(platform::MovieClip));
    EXPECT_TRUE(std::dynamic_pointer_cast<ordertest::Piece>(
        std::static_pointer_cast<platform::MovieClip>(a)->getChildByName("p")))
        << "its children still get their classes";
    EXPECT_EQ(log.count("ordertest.NeverRegistered"), 1) << "one warning per class name";
    auto odd = d->create("Odd");
    EXPECT_EQ(typeid(*odd), typeid(platform::MovieClip));
    EXPECT_EQ(log.count("is not a MovieClip"), 1);
}

TEST_F(Classes, NamesFindSymbolsThenTheirClassesThenRegisteredClassesAlone) {
    LogCapture log;
    struct Case {
        const char* name;
        const std::type_info& type;
        int frames;
    };
    // "CantingLamp" is a symbol's own name, and the two Lamp1 keys each lead to the one symbol
    // with that class. "ordertest.Alone" belongs to no symbol, so the class itself is made, with a
    // single frame.
    const Case cases[] = {
        {"CantingLamp", typeid(canting::Lamp1), 1},
        {"canting.Lamp1", typeid(canting::Lamp1), 1},
        {"guiwu.Lamp1", typeid(guiwu::Lamp1), 1},
        {"Reset95", typeid(ordertest::Reset), 95},
        {"ordertest.Alone", typeid(ordertest::Alone), 1},
    };
    for (const Case& c : cases) {
        auto obj = std::dynamic_pointer_cast<platform::MovieClip>(d->create(c.name));
        ASSERT_TRUE(obj) << c.name;
        EXPECT_EQ(typeid(*obj), c.type) << c.name;
        EXPECT_EQ(obj->totalFrames(), c.frames) << c.name;
    }
    auto alone = std::dynamic_pointer_cast<ordertest::Alone>(d->create("ordertest.Alone"));
    ASSERT_TRUE(alone);
    EXPECT_TRUE(alone->constructed);
    EXPECT_EQ(alone->classKey(), "ordertest.Alone");

    EXPECT_EQ(d->create("ordertest.Reset"), nullptr) << "two symbols have that class";
    // With two candidates nothing is picked; the message names both so that the caller can ask for
    // one by its symbol.
    EXPECT_EQ(log.count("2 symbols have that class (\"Reset30\", \"Reset95\")"), 1);
    EXPECT_EQ(d->create("NoSuchThing"), nullptr);
    EXPECT_EQ(d->create("NoSuchThing"), nullptr);
    // Two failed calls with the same name give one log line.
    EXPECT_EQ(log.count("create(\"NoSuchThing\")"), 1);
    // The query gives the same answer as create for the ambiguous class and for a unique one.
    EXPECT_FALSE(d->canCreate("ordertest.Reset"));
    EXPECT_TRUE(d->canCreate("guiwu.Lamp1"));
}

TEST_F(Classes, ACloneIsAFreshInstanceOfTheSameClassAndSymbol) {
    auto holder = std::dynamic_pointer_cast<ordertest::Holder>(d->create("Holder"));
    platform::flushFrameScripts();
    holder->colorId = 9;
    holder->setX(50);
    auto copy = platform::library::cloneOf(*holder);
    ASSERT_TRUE(copy);
    auto typed = std::dynamic_pointer_cast<ordertest::Holder>(copy);
    ASSERT_TRUE(typed);
    EXPECT_NE(typed, holder);
    EXPECT_EQ(typed->symbolName(), "Holder");
    // The source had 9. The copy's own frame-1 script, which would set 2, has not run yet, so the
    // field still has its initial 0.
    EXPECT_EQ(typed->colorId, 0) << "nothing of the source's state is copied";
    EXPECT_EQ(typed->x(), 0);
    ASSERT_TRUE(typed->getChild<ordertest::Piece>("piece"));

    // Without a symbol to build from, the clone is made from the class alone.
    auto alone = d->create("ordertest.Alone");
    EXPECT_EQ(typeid(*platform::library::cloneOf(*alone)), typeid(ordertest::Alone));

    LogCapture log;
    auto sprite = platform::make<platform::Sprite>();
    // A plain sprite has neither a symbol nor a registered class to make a second one from, so the
    // result is null with one log line.
    EXPECT_EQ(platform::library::cloneOf(*sprite), nullptr);
    EXPECT_EQ(log.count("cloneOf"), 1);
}

TEST_F(Classes, LoadingALibraryRunsNoClassCode) {
    // The counter runs on through the whole process, so the test compares with its value at the
    // start and not with 0.
    const int before = ordertest::constructions();
    auto again = domainOf(R"({"symbols": {"C2": {"class": "ordertest.Counted"}}})");
    EXPECT_EQ(ordertest::constructions(), before);
    EXPECT_TRUE(again->create("C2"));
    EXPECT_EQ(ordertest::constructions(), before + 1);
}

TEST_F(Classes, RegistryRefusesTakenAndBadKeysAndCreatesByType) {
    LogCapture log;
    EXPECT_FALSE(platform::registerClass<ordertest::Reset>("ordertest.Alone"));
    // Malformed keys: this one has spaces and the next an empty last part. They account for the
    // two "refused" lines, and the taken key above for the "registered already" one.
    EXPECT_FALSE(platform::registerClass<ordertest::Reset>("not a key"));
    EXPECT_FALSE(platform::registerClass<ordertest::Reset>("trailing."));
    EXPECT_EQ(log.count("refused"), 2);
    EXPECT_EQ(log.count("registered already"), 1);

    // The same C++ class under a second key. Removing that key again leaves the class's first key
    // as the one keyOf reports.
    EXPECT_TRUE(platform::registerClass<ordertest::Alone>("ordertest.runtime.Alone2"));
    EXPECT_TRUE(platform::classes::has("ordertest.runtime.Alone2"));
    platform::classes::remove("ordertest.runtime.Alone2");
    EXPECT_FALSE(platform::classes::has("ordertest.runtime.Alone2"));
    EXPECT_EQ(platform::classes::keyOf(std::type_index(typeid(ordertest::Alone))), "ordertest.Alone");

    // Asks by C++ type instead of by name, and through the free function, so the fixture's own
    // domain takes no part.
    auto byType = platform::library::create<guiwu::Lamp1>();
    ASSERT_TRUE(byType);
    EXPECT_EQ(typeid(*byType), typeid(guiwu::Lamp1));
}

}  // namespace
