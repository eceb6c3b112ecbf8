// Malformed libraries: each gives one clear error naming the file, line, symbol, frame and
// field, and the library is rejected whole.
#include <gtest/gtest.h>

#include "platform/library/LibraryTestUtil.h"

namespace {

// Checks what compiling a clip library reports and what it builds. The table pairs malformed texts
// with the exact wording of the first error, and one loop runs each entry through errorsOf, which
// compiles it in a fresh Domain, so no case depends on another. Further tests cover several errors
// from one load, input nested too deep, and the short forms and defaults of well-formed libraries,
// read back as clips through domainOf and clipOf. Since error texts carry line numbers, the layout
// of the embedded JSON is part of what is tested.
struct Case {
    const char* what;
    const char* json;
    // Compared in full, so a change to a message, a field path or a "did you mean" hint must be
    // made here too. Only the parts of the place that apply appear: "frames": 2.5 has a symbol and
    // a field but no frame, while a fault in a content item has all three. Duplicate keys are
    // given by their whole path from the top, such as symbols.A.content[0].x, without a symbol
    // part. Indexes in a path count from 0 but frames from 1, so keyframes[1] is the second
    // keyframe.
    const char* error;  // the first error's text
};

// Lines matter: every case keeps its symbols on separate lines.
const Case kCases[] = {
    {"invalid JSON names its line",
     R"json({"symbols": {
  "A": {"content": []}
  "B": {}
}})json",
     R"(t.json:3: invalid JSON: syntax error while parsing object - unexpected string literal; expected '}')"},
    {"a duplicate key would silently replace a symbol",
     R"json({"symbols": {
  "A": {},
  "A": {"frames": 2}
}})json",
     R"(t.json:3: field symbols.A: duplicate key "A" (a later value would replace the earlier one))"},
    {"a duplicate key deep inside a symbol, in an otherwise well-formed library",
     R"json({"symbols": {
  "Dot": {"content": [{"circle": [0, 0, 5], "fill": "#FF0000"}]},
  "A": {"content": [
    {"symbol": "Dot", "x": 1,
     "x": 2}
  ]}
}})json",
     R"(t.json:5: field symbols.A.content[0].x: duplicate key "x" (a later value would replace the earlier one))"},
    {"unknown top-level field",
     R"json({"symbols": {},
 "sybmols": {}})json",
     R"(t.json:2: field sybmols: unknown field; did you mean "symbols"?)"},
    {"a typo in a field name",
     R"json({"symbols": {
  "Dot": {"content": [{"circle": [0, 0, 5], "fill": "#FF0000"}]},
  "A": {"content": [
    {"symbol": "Dot", "scal": 2}
  ]}
}})json",
     R"(t.json:4: symbol "A", frame 1, field content[0].scal: unknown field; did you mean "scale"?)"},
    {"a wrong type",
     R"json({"symbols": {
  "Dot": {"content": [{"circle": [0, 0, 5], "fill": "#FF0000"}]},
  "A": {"content": [{"symbol": "Dot", "x": "10"}]}
}})json",
     R"(t.json:3: symbol "A", frame 1, field content[0].x: expected a number, got a string)"},
    {"an unknown symbol, with the near name",
     R"json({"symbols": {
  "Lamp": {},
  "A": {"layers": [{"keyframes": [
    {"frame": 1},
    {"frame": 4, "content": [{"symbol": "Lmap"}]}
  ]}]}
}})json",
     R"(t.json:5: symbol "A", frame 4, field layers[0].keyframes[1].content[0].symbol: unknown symbol "Lmap"; did you mean "Lamp"?)"},
    {"one instance name twice on a frame (across layers)",
     R"json({"symbols": {
  "Dot": {},
  "A": {"layers": [
    {"keyframes": [{"frame": 1, "duration": 5, "content": [{"symbol": "Dot", "name": "btn"}]}]},
    {"keyframes": [{"frame": 3, "content": [{"symbol": "Dot", "name": "btn"}]}]}
  ]}
}})json",
     R"(t.json:5: symbol "A", frame 3, field layers[1].keyframes[0].content[0].name: instance name "btn" is used twice on frame 3 (also at layers[0].keyframes[0].content[0]))"},
    {"a symbol containing itself",
     R"json({"symbols": {
  "A": {"content": [{"symbol": "A"}]}
}})json",
     R"(t.json:2: symbol "A", frame 1, field content[0].symbol: a symbol cannot contain itself: "A" > "A")"},
    {"a symbol containing itself through others",
     R"json({"symbols": {
  "A": {"content": [{"symbol": "B"}]},
  "B": {"content": [{"symbol": "C"}]},
  "C": {"frames": 3, "layers": [{"keyframes": [{"frame": 2, "content": [{"symbol": "A"}]}]}]}
}})json",
     R"(t.json:4: symbol "C", frame 2, field layers[0].keyframes[0].content[0].symbol: a symbol cannot contain itself: "A" > "B" > "C" > "A")"},
    {"bad path data, with the position",
     R"json({"symbols": {
  "A": {"content": [
    {"path": "M 0 0 L 10 x", "fill": "#FF0000"}
  ]}
}})json",
     R"(t.json:3: symbol "A", frame 1, field content[0].path: bad path data at character 12: expected a number for 'L')"},
    {"a keyframe past the symbol's frames",
     R"json({"symbols": {
  "A": {"frames": 10, "layers": [{"keyframes": [
    {"frame": 1},
    {"frame": 12}
  ]}]}
}})json",
     R"(t.json:4: symbol "A", frame 12, field layers[0].keyframes[1].frame: frame 12 is out of range: the symbol has 10 frames)"},
    {"a label past the end",
     R"json({"symbols": {
  "A": {"frames": 10,
    "labels": {"close": 11}}
}})json",
     R"(t.json:3: symbol "A", frame 11, field labels.close: frame 11 is out of range: the symbol has 10 frames)"},
    {"keyframes that overlap",
     R"json({"symbols": {
  "A": {"layers": [{"keyframes": [
    {"frame": 1, "duration": 5},
    {"frame": 3}
  ]}]}
}})json",
     R"(t.json:3: symbol "A", frame 1, field layers[0].keyframes[0].duration: the keyframe at frame 1 lasts until frame 5, past the next keyframe at frame 3)"},
    {"keyframes out of order",
     R"json({"symbols": {
  "A": {"layers": [{"keyframes": [
    {"frame": 5},
    {"frame": 3}
  ]}]}
}})json",
     R"(t.json:4: symbol "A", frame 3, field layers[0].keyframes[1].frame: keyframes of a layer are listed in frame order; frame 3 comes after frame 5)"},
    {"a tween with no keyframe after it",
     R"json({"symbols": {
  "A": {"layers": [{"keyframes": [
    {"frame": 1, "duration": 4, "tween": "linear"},
    {"frame": 8}
  ]}]}
}})json",
     R"(t.json:3: symbol "A", frame 1, field layers[0].keyframes[0].tween: a tween needs the next keyframe of its layer right after it, at frame 5)"},
    {"a short colour",
     R"json({"symbols": {
  "A": {"content": [{"rect": [0, 0, 5, 5],
    "fill": "#FFF"}]}
}})json",
     R"(t.json:3: symbol "A", frame 1, field content[0].fill: expected a colour "#RRGGBB" or a gradient, got "#FFF")"},
    {"both content and layers",
     R"json({"symbols": {
  "A": {"content": [],
    "layers": []}
}})json",
     R"(t.json:3: symbol "A", field layers: give either "content" (one layer) or "layers", not both)"},
    {"scale and scaleX both",
     R"json({"symbols": {
  "Dot": {},
  "A": {"content": [{"symbol": "Dot", "scale": 2, "scaleX": 1}]}
}})json",
     R"(t.json:3: symbol "A", frame 1, field content[0].scale: give either scale or scaleX/scaleY, not both)"},
    {"a symbol name with a space",
     R"json({"symbols": {
  "my lamp": {}
}})json",
     R"(t.json:2: symbol "my lamp": a symbol name is dot-separated identifiers (letters, digits, '_'), e.g. "TPL_CLICK_HINT" or "canting.Lamp1")"},
    {"an item that is two things",
     R"json({"symbols": {
  "A": {"content": [{"rect": [0, 0, 5, 5], "circle": [0, 0, 5], "fill": "#FF0000"}]}
}})json",
     R"(t.json:2: symbol "A", frame 1, field content[0].circle: a content item is one thing: it has both "rect" and "circle")"},
    {"an item that is nothing",
     R"json({"symbols": {
  "A": {"content": [{"x": 5}]}
}})json",
     R"(t.json:2: symbol "A", frame 1, field content[0]: a content item needs one of "symbol", "text", "path", "rect", "roundRect", "ellipse", "circle")"},
    {"a stroke width without a stroke",
     R"json({"symbols": {
  "A": {"content": [{"rect": [0, 0, 5, 5], "fill": "#FF0000", "strokeWidth": 3}]}
}})json",
     R"(t.json:2: symbol "A", frame 1, field content[0].strokeWidth: strokeWidth without a stroke colour ("stroke"))"},
    {"a text field without its width",
     R"json({"symbols": {
  "A": {"content": [{"text": "Hi"}]}
}})json",
     R"(t.json:2: symbol "A", frame 1, field content[0].text: a text field needs a "width" (its box))"},
    {"an alpha out of range",
     R"json({"symbols": {
  "Dot": {},
  "A": {"content": [{"symbol": "Dot", "alpha": 1.5}]}
}})json",
     R"(t.json:3: symbol "A", frame 1, field content[0].alpha: out of range: 1.5 (allowed 0 to 1))"},
    {"frames that are not whole",
     R"json({"symbols": {
  "A": {"frames": 2.5}
}})json",
     R"(t.json:2: symbol "A", field frames: expected a whole number, got 2.5)"},
    {"a stop listed twice",
     R"json({"symbols": {
  "A": {"frames": 9, "stops": [1, 9, 9]}
}})json",
     R"(t.json:2: symbol "A", frame 9, field stops[2]: frame 9 is listed twice)"},
    {"two labels on one frame",
     R"json({"symbols": {
  "A": {"frames": 9, "labels": {"open": 2, "shut": 2}}
}})json",
     R"(t.json:2: symbol "A", frame 2, field labels.shut: frame 2 has the label "open" already (one label a frame))"},
    {"a gradient with one stop",
     R"json({"symbols": {
  "Sky": {"content": [{"rect": [0, 0, 10, 10],
    "fill": {"linear": [0, 0, 0, 10], "stops": [[0, "#8FD3F4"]]}}]}
}})json",
     R"(t.json:3: symbol "Sky", frame 1, field content[0].fill.stops: a gradient needs "stops": a list of at least two [offset, "#RRGGBB"] or [offset, "#RRGGBB", alpha])"},
    {"a picture outside its folder",
     R"json({"symbols": {
  "Pic": {"bitmap": "../secret.png"}
}})json",
     R"(t.json:2: symbol "Pic", field bitmap: a picture is a ".png" file beside the library, named by a relative path of letters, digits, '_', '-' and '.', got "../secret.png")"},
    {"a picture with other fields",
     R"json({"symbols": {
  "Pic": {"bitmap": "a.png", "frames": 2}
}})json",
     R"(t.json:2: symbol "Pic", field frames: a picture symbol (one with "bitmap") has no other fields)"},
    {"a picture in a library that has no files beside it",
     R"json({"symbols": {
  "Pic": {"bitmap": "a.png"}
}})json",
     R"(t.json:2: symbol "Pic", field bitmap: picture "a.png": this library has no files beside it (it was loaded from bytes), so it cannot show pictures)"},
    {"a class that names another symbol",
     R"json({"symbols": {
  "Lamp": {},
  "A": {"class": "Lamp"}
}})json",
     R"(t.json:3: symbol "A", field class: class "Lamp" is also the name of a symbol in t.json; create() would not know which is meant)"},
    {"a root that is not in the file",
     R"json({"root": "Mian",
 "symbols": {
  "Main": {}
}})json",
     R"(t.json:1: field root: the root "Mian" is not a symbol of this file; did you mean "Main"?)"},
    {"a bad instance name",
     R"json({"symbols": {
  "Dot": {},
  "A": {"content": [{"symbol": "Dot", "name": "btn play"}]}
}})json",
     R"(t.json:3: symbol "A", frame 1, field content[0].name: an instance name is letters, digits and '_' (not starting with a digit), got "btn play")"},
    {"not a library at all",
     R"json([1, 2, 3])json",
     R"(t.json:1: expected a library (an object with "symbols"), got a list)"},
};

TEST(LibraryErrors, EachMalformedInputGivesItsError) {
    for (const Case& c : kCases) {
        // The name must be t.json because every expected text starts with it. errorsOf passes no
        // picture reader, which the case about a library with no files beside it relies on.
        const auto errors = libtest::errorsOf(c.json, "t.json");
        // ASSERT ends the whole test at the first entry that compiles without an error, because
        // errors[0] would then be out of range. A mere difference in text is recorded by the
        // EXPECT below, and the loop goes on.
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_EQ(errors[0].text(), c.error) << c.what;
    }
}

}  // namespace

namespace {

// A load does not stop at the first faulty symbol: A, B and C each hold one fault, and all three
// must come back in file order.
TEST(LibraryErrors, EveryProblemIsReportedWithItsOwnPlace) {
    const auto errors = libtest::errorsOf(R"json({"symbols": {
  "A": {"content": [{"rect": [0, 0, 5, 5], "fill": "#FF0000", "stroke": "red"}]},
  "B": {"frames": 0},
  "C": {"layers": [{"keyframes": []}]}
}})json");
    // The exact count also catches a fault reported twice or a follow-on error, and stops the test
    // before the indexed reads below.
    ASSERT_EQ(errors.size(), 3u) << platform::library::describe(errors);
    EXPECT_EQ(errors[0].symbol, "A");
    EXPECT_EQ(errors[0].field, "content[0].stroke");
    EXPECT_EQ(errors[0].line, 2);
    EXPECT_EQ(errors[1].symbol, "B");
    EXPECT_EQ(errors[1].line, 3);
    EXPECT_EQ(errors[2].symbol, "C");
    // An empty keyframes list is an error in itself; the path stops at the list because there is
    // no entry to index.
    EXPECT_EQ(errors[2].field, "layers[0].keyframes");
}

// Each input must come back as errors from loadBytes; an exception or a crash on the way would
// fail the test.
TEST(LibraryErrors, HostileInputIsRefusedCleanly) {
    // Opens 5000 lists inside one another and closes them all, so the brackets balance and depth
    // is what gets the text refused. A parser that calls itself for each level could run out of
    // stack on such input.
    const std::string deep = "{\"symbols\": " + std::string(5000, '[') + std::string(5000, ']') + "}";
    auto errors = libtest::errorsOf(deep);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("nested deeper than"), std::string::npos);

    errors = libtest::errorsOf(std::string("{\"symbols\": {\"A\": {\"content\": [{\"text\": \"\0\"}]}}}", 40));
    EXPECT_FALSE(errors.empty());

    // A chain of symbols nested too deep to build.
    std::string chain = R"({"symbols": {"S0": {})";
    // Builds S1 to S80, each holding the one before it, on top of the empty S0: 81 symbols in a
    // row, well past the 64 the message names. Each symbol by itself is shallow JSON, so the limit
    // on bracket depth does not come into play; what is too deep is the tree of instances that
    // creating S80 would need.
    for (int i = 1; i <= 80; ++i) {
        chain += ", \"S" + std::to_string(i) + "\": {\"content\": [{\"symbol\": \"S" + std::to_string(i - 1) + "\"}]}";
    }
    chain += "}}";
    errors = libtest::errorsOf(chain);
    // The whole chain gives one error, not one for each symbol that lies beyond the limit.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("nest more than 64 deep"), std::string::npos) << errors[0].text();
}

TEST(LibraryFormat, ShortFormsAndDefaultsReadAsTheirLongForms) {
    // Comments are allowed; "content" + "frames" is one layer holding content all along.
    auto d = libtest::domainOf(R"json({
  // a looping clip of 4 frames
  "symbols": {
    "Dot": {"content": [{"circle": [0, 0, 5], "fill": "#FF0000"}]},
    "Short": {"frames": 4, "content": [{"symbol": "Dot", "name": "d"}]},
    "Long": {"layers": [{"keyframes": [{"frame": 1, "duration": 4, "content": [{"symbol": "Dot", "name": "d"}]}]}]}
  }
})json");
    // Short gives its length as frames, Long through a keyframe with duration 4. Neither states a
    // position, scale, alpha or visibility for the dot, so the checks on it see the defaults.
    for (const char* name : {"Short", "Long"}) {
        auto c = libtest::clipOf(*d, name);
        EXPECT_EQ(c->totalFrames(), 4) << name;
        // A clip with several frames and no stops runs from creation, without a call to play().
        EXPECT_TRUE(c->isPlaying()) << name;
        auto dot = c->getChildByName("d");
        ASSERT_TRUE(dot) << name;
        EXPECT_EQ(dot->x(), 0);
        EXPECT_EQ(dot->scaleX(), 1);
        EXPECT_EQ(dot->alpha(), 1);
        EXPECT_TRUE(dot->visible());
        c->gotoAndStop(4);
        // The very same object must still be there, not just another one named d: frames 1 to 4
        // belong to one keyframe, so moving among them keeps the instance rather than building a
        // new one.
        EXPECT_EQ(c->getChildByName("d"), dot) << name;
    }
    // The last keyframe of a layer lasts to the end of the longest layer.
    d = libtest::domainOf(R"json({"symbols": {
      "Dot": {},
      "Two": {"layers": [
        {"keyframes": [{"frame": 1, "content": [{"symbol": "Dot", "name": "bg"}]}]},
        {"keyframes": [{"frame": 1}, {"frame": 6, "duration": 3, "content": [{"symbol": "Dot", "name": "late"}]}]}
      ]}
    }})json");
    auto c = libtest::clipOf(*d, "Two");
    // The second layer decides the length: its last keyframe starts at frame 6 and lasts 3,
    // covering 6, 7 and 8. The bg keyframe has neither a duration nor a successor, so it is
    // stretched over frames 1 to 8.
    EXPECT_EQ(c->totalFrames(), 8);
    c->gotoAndStop(8);
    // bg comes first because layers are drawn in the order listed, the first one at the bottom.
    EXPECT_EQ(libtest::childNames(*c), (std::vector<std::string>{"bg", "late"}));
    // Jumping back must take late away again: the empty keyframe at frame 1 has no duration, so it
    // holds until the next one begins and covers frames 1 to 5.
    c->gotoAndStop(5);
    EXPECT_EQ(libtest::childNames(*c), (std::vector<std::string>{"bg"}));
}

}  // namespace
