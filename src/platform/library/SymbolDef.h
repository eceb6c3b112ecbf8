#pragma once
// The compiled form of a library symbol: its layers of keyframes, and for every frame the
// display list (what is shown, in drawing order, with its placement on that frame). Made by
// the library compiler, read by MovieClip and the builder; never changed after compiling.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"

namespace platform::library {

class Library;
struct SymbolDef;

// Where an element stands on one frame. Properties are applied to a kept instance only
// when the frame entered gives them a different value than the frame left.
struct Placement {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool operator==(const Placement&) const = default;
};

struct TextDef {
    std::string text;
    TextFormat format;
    double width = 0, height = 0;
    bool wrap = false;
    std::string lang;
    bool operator==(const TextDef&) const = default;
};

// One thing a keyframe shows: an instance of a symbol, a text field, or a group of shapes
// drawn one after another (consecutive shapes of a keyframe make one Shape object).
struct ElementDef {
    enum class Kind { Instance, Text, Shape };
    Kind kind = Kind::Instance;
    // Elements of the same identity on two frames are the same object: same layer and, for
    // instances, same symbol and instance name (unnamed ones by their order in the keyframe).
    int identity = 0;
    std::string name;
    const SymbolDef* symbol = nullptr;  // Instance
    Graphics graphics;                  // Shape
    TextDef text;                       // Text
    Placement place;
    // Where it was written (for errors found after reading).
    std::string symbolName;
    std::string path;
};

enum class Tween { None, Linear, EaseIn, EaseOut, EaseInOut };

struct KeyframeDef {
    int start = 1;
    int end = 1;  // last frame it lasts through
    Tween tween = Tween::None;
    std::vector<ElementDef> elements;
    std::string path;
};

struct LayerDef {
    std::string name;
    std::vector<KeyframeDef> keyframes;
};

struct FrameItem {
    const ElementDef* element = nullptr;
    Placement place;
};
using DisplayList = std::vector<FrameItem>;

struct SymbolDef {
    std::string name;
    std::string className;  // the registered class it is made as; empty for a plain clip
    std::string file;       // the library file it came from
    const Library* owner = nullptr;
    BitmapDataPtr picture;    // set for picture symbols (a PNG shown as a Bitmap)
    std::string pictureFile;  // its file, beside the library

    int totalFrames = 1;
    int identities = 0;
    std::vector<LayerDef> layers;
    // frames[f - 1]: the display list of frame f (frames that show the same share one list).
    std::vector<std::shared_ptr<const DisplayList>> frames;
    std::vector<std::pair<std::string, int>> labels;  // sorted by frame
    std::vector<char> stops;                          // stops[f - 1]: the clip stops on f

    bool isPicture() const { return picture != nullptr; }
    // 0 when there is no such label.
    int frameOfLabel(std::string_view label) const;
    // The label on exactly this frame, or "".
    std::string labelOn(int frame) const;
    // The label on this frame or the nearest one before it, or "".
    std::string labelAtOrBefore(int frame) const;
    bool stopsOn(int frame) const {
        return frame >= 1 && frame <= static_cast<int>(stops.size()) && stops[static_cast<size_t>(frame - 1)];
    }
    const DisplayList& frameList(int frame) const;
};

// A symbol that keeps its library alive while something holds it.
using SymbolRef = std::shared_ptr<const SymbolDef>;
SymbolRef refTo(const SymbolDef* symbol);
// One empty frame: what a clip made without a symbol shows.
SymbolRef emptySymbol();

}  // namespace platform::library
