/*
 * Turns the JSON of one symbol into a SymbolDef, reporting problems through Diag and mostly
 * reading on with a default, so that one pass can show several errors. readSymbol works in order:
 * layers and keyframes, the symbol's length, the end of each keyframe, then labels and stops,
 * which are checked against that length. Content goes through readContent, which picks
 * readInstance, readText or readShape by the one kind key an item has. Written durations are kept
 * beside out.layers under the same indexes, since a keyframe without one gets its end only when
 * the length is known.
 */
#include "platform/library/SymbolReader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/library/Names.h"
#include "platform/library/PathData.h"

namespace platform::library {

namespace {

// Bounds each frame number, duration and frame count as written; without "frames", a start plus
// its duration can still bring the length to 199999.
constexpr int kMaxFrames = 100000;
constexpr double kMaxCoord = 1e7;
constexpr double kMaxScale = 1000;
constexpr double kDefaultStrokeWidth = 4;
constexpr double kDefaultOutlineWidth = 4;
constexpr uint32_t kInk = 0x2D3436;

// Kept in step with readShape: a kind listed here without a branch there would pass readContent
// and draw nothing. The error text in readContent repeats the list by hand.
const char* const kShapeKinds[] = {"path", "rect", "roundRect", "ellipse", "circle"};

bool isIdentifier(std::string_view s) {
    // isQualifiedName accepts dotted names, as a class needs; an instance name has to be a single
    // part, so "lamp" passes and "a.lamp" does not.
    return isQualifiedName(s) && s.find('.') == std::string_view::npos;
}

// A field without a usable value gets the resting one: position 0, scale 1, rotation 0, alpha 1,
// visible.
void readPlacement(Obj& o, Placement& p) {
    p.x = o.number("x", -kMaxCoord, kMaxCoord).value_or(0);
    p.y = o.number("y", -kMaxCoord, kMaxCoord).value_or(0);
    // The clash is reported but reading goes on: a usable scale wins below, and scaleX and scaleY
    // are then not read.
    if (o.has("scale") && (o.has("scaleX") || o.has("scaleY"))) {
        o.diag().error(o.at("scale"), "give either scale or scaleX/scaleY, not both");
    }
    if (auto s = o.number("scale", -kMaxScale, kMaxScale)) {
        p.scaleX = p.scaleY = *s;
    } else {
        p.scaleX = o.number("scaleX", -kMaxScale, kMaxScale).value_or(1);
        p.scaleY = o.number("scaleY", -kMaxScale, kMaxScale).value_or(1);
    }
    p.rotation = o.number("rotation", -3600, 3600).value_or(0);
    p.alpha = o.number("alpha", 0, 1).value_or(1);
    p.visible = o.boolean("visible").value_or(true);
}

void readName(Obj& o, std::string& name) {
    if (auto n = o.string("name")) {
        if (isIdentifier(*n)) name = *n;
        else o.diag().error(o.at("name"), "an instance name is letters, digits and '_' (not starting with a digit), got \"" + *n + "\"");
    }
}

// A solid colour or a gradient object.
bool readFill(Obj& o, Fill& fill) {
    // True goes back only with a fill complete enough to draw; on false `fill` may be half set,
    // and readShape then begins no fill. An absent fill is no error here, since a shape may have
    // only a stroke.
    const nlohmann::json* v = o.get("fill");
    if (!v) return false;
    const std::string path = o.at("fill");
    Diag& diag = o.diag();
    if (v->is_string()) {
        uint32_t c = 0;
        if (!parseColour(v->get_ref<const std::string&>(), c)) {
            diag.error(path, "expected a colour \"#RRGGBB\" or a gradient, got " + v->dump());
            return false;
        }
        fill.kind = Fill::Kind::Solid;
        fill.color = c;
        fill.alpha = o.number("fillAlpha", 0, 1).value_or(1);
        return true;
    }
    if (!v->is_object()) {
        diag.error(path, "expected a colour \"#RRGGBB\" or a gradient, got " + typeName(*v));
        return false;
    }
    if (o.has("fillAlpha")) {
        diag.error(o.at("fillAlpha"), "a gradient fill takes its alpha from its stops");
    }
    Obj g(diag, *v, path);
    g.allow({"linear", "radial", "stops"});
    // Equal answers mean both keys or neither, and either case is an error: exactly one must be
    // given.
    if (g.has("linear") == g.has("radial")) {
        diag.error(path, "a gradient needs one of linear [x0, y0, x1, y1] or radial [cx, cy, r]");
        return false;
    }
    if (auto l = g.numbers("linear", 4)) {
        fill.kind = Fill::Kind::Linear;
        fill.x0 = (*l)[0], fill.y0 = (*l)[1], fill.x1 = (*l)[2], fill.y1 = (*l)[3];
    } else if (auto r = g.numbers("radial", 3)) {
        if ((*r)[2] <= 0) diag.error(g.at("radial"), "the radius must be above 0");
        fill.kind = Fill::Kind::Radial;
        // Both circles share the centre and the inner radius is 0, so the gradient runs from the
        // centre outwards: [50, 50, 30] goes from radius 0 to 30 around (50, 50).
        fill.x0 = fill.x1 = (*r)[0];
        fill.y0 = fill.y1 = (*r)[1];
        fill.r0 = 0;
        fill.r1 = (*r)[2];
    } else {
        return false;
    }
    const nlohmann::json* stops = g.get("stops");
    if (!stops || !stops->is_array() || stops->size() < 2) {
        diag.error(g.at("stops"), "a gradient needs \"stops\": a list of at least two [offset, \"#RRGGBB\"] or [offset, \"#RRGGBB\", alpha]");
        return false;
    }
    // Offsets may repeat but not fall: 0, 0.5, 0.5, 1 passes, while 0, 0.6, 0.5 fails at the
    // third.
    double last = 0;
    for (size_t i = 0; i < stops->size(); ++i) {
        const nlohmann::json& s = (*stops)[i];
        const std::string sp = JsonDoc::child(g.at("stops"), i);
        uint32_t c = 0;
        // The order of the tests matters: size and types are checked before parseColour takes the
        // string by reference, as get_ref throws on another type. parseColour also fills c, which
        // is stored with the stop below.
        if (!s.is_array() || s.size() < 2 || s.size() > 3 || !s[0].is_number() || !s[1].is_string() ||
            !parseColour(s[1].get_ref<const std::string&>(), c) || (s.size() == 3 && !s[2].is_number())) {
            diag.error(sp, "a stop is [offset, \"#RRGGBB\"] or [offset, \"#RRGGBB\", alpha], got " + s.dump());
            return false;
        }
        const double off = s[0].get<double>();
        const double a = s.size() == 3 ? s[2].get<double>() : 1.0;
        if (off < 0 || off > 1 || off < last) {
            diag.error(sp, "stop offsets run from 0 to 1, in order");
            return false;
        }
        if (a < 0 || a > 1) {
            diag.error(sp, "a stop's alpha is from 0 to 1");
            return false;
        }
        last = off;
        fill.stops.push_back(GradientStop{off, c, a});
    }
    return true;
}

void readShape(Obj& o, const char* kind, Graphics& g) {
    Diag& diag = o.diag();
    // Only the item's own kind key is allowed, together with the fill and stroke fields. Placement
    // fields such as x or rotation are not, so a shape's position lies in its coordinates.
    o.allow({kind, "fill", "fillAlpha", "stroke", "strokeWidth", "strokeAlpha"});
    const bool hasStroke = o.has("stroke");
    if (!hasStroke) {
        for (const char* k : {"strokeWidth", "strokeAlpha"}) {
            if (o.has(k)) diag.error(o.at(k), std::string(k) + " without a stroke colour (\"stroke\")");
        }
    }
    if (!o.has("fill") && o.has("fillAlpha")) diag.error(o.at("fillAlpha"), "fillAlpha without a fill");
    if (!o.has("fill") && !hasStroke) {
        diag.error(o.at(kind), "a shape needs a fill, a stroke or both");
    }
    if (auto sc = o.colour("stroke")) {
        LineStyle ls;
        ls.color = *sc;
        ls.thickness = o.number("strokeWidth", 0, 1000).value_or(kDefaultStrokeWidth);
        ls.alpha = o.number("strokeAlpha", 0, 1).value_or(1);
        g.lineStyle(ls);
    } else {
        // Neighbouring shapes draw into the same Graphics, so the line style of the shape before
        // would otherwise carry over to this one.
        g.noLine();
    }
    Fill fill;
    if (readFill(o, fill)) g.beginGradientFill(fill);
    const std::string_view k = kind;
    if (k == "path") {
        if (auto d = o.string("path")) {
            PathError pe;
            if (!appendPathData(*d, g, pe)) {
                diag.error(o.at("path"), "bad path data at character " + std::to_string(pe.position) + ": " + pe.message);
            }
        }
    } else if (k == "rect") {
        if (auto r = o.numbers("rect", 4)) {
            if ((*r)[2] < 0 || (*r)[3] < 0) diag.error(o.at("rect"), "rect is [x, y, width, height]; width and height must not be negative");
            g.drawRect((*r)[0], (*r)[1], (*r)[2], (*r)[3]);
        }
    } else if (k == "roundRect") {
        if (auto r = o.numbers("roundRect", 5)) {
            if ((*r)[2] < 0 || (*r)[3] < 0 || (*r)[4] < 0) diag.error(o.at("roundRect"), "roundRect is [x, y, width, height, corner radius]; none of the last three may be negative");
            // The file gives a corner radius and the call gets twice that, the full corner width:
            // radius 5 is passed as 10.
            g.drawRoundRect((*r)[0], (*r)[1], (*r)[2], (*r)[3], 2 * (*r)[4]);
        }
    } else if (k == "ellipse") {
        if (auto r = o.numbers("ellipse", 4)) {
            if ((*r)[2] < 0 || (*r)[3] < 0) diag.error(o.at("ellipse"), "ellipse is [cx, cy, rx, ry]; the radii must not be negative");
            // From centre and radii to the bounding box: [50, 40, 20, 10] becomes a box at (30,
            // 30), 40 wide and 20 high.
            g.drawEllipse((*r)[0] - (*r)[2], (*r)[1] - (*r)[3], 2 * (*r)[2], 2 * (*r)[3]);
        }
    } else if (k == "circle") {
        if (auto r = o.numbers("circle", 3)) {
            if ((*r)[2] < 0) diag.error(o.at("circle"), "circle is [cx, cy, r]; the radius must not be negative");
            g.drawCircle((*r)[0], (*r)[1], (*r)[2]);
        }
    }
    g.endFill();
}

void readText(Obj& o, ElementDef& e) {
    o.allow({"text", "name", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "visible",
             "width", "height", "size", "color", "bold", "align", "outline", "outlineWidth", "wrap",
             "lang"});
    e.kind = ElementDef::Kind::Text;
    readName(o, e.name);
    readPlacement(o, e.place);
    TextDef& t = e.text;
    t.text = o.string("text", true).value_or("");
    t.format.size = o.number("size", 1, 1000).value_or(24);
    t.format.color = o.colour("color").value_or(kInk);
    t.format.bold = o.boolean("bold").value_or(false);
    if (auto a = o.choice("align", {"left", "center", "right"})) {
        // The chosen index is cast to the enum, so these names must stay in the order of
        // TextFormat::Align.
        t.format.align = static_cast<TextFormat::Align>(*a);
    }
    if (!o.has("outline") && o.has("outlineWidth")) {
        o.diag().error(o.at("outlineWidth"), "outlineWidth without an outline colour (\"outline\")");
    }
    if (auto oc = o.colour("outline")) {
        t.format.outlineColor = *oc;
        t.format.outlineWidth = o.number("outlineWidth", 0, 100).value_or(kDefaultOutlineWidth);
    }
    t.wrap = o.boolean("wrap").value_or(false);
    if (auto l = o.choice("lang", {"en", "zh-cn", "zh-tw"})) {
        // Same order as the choice list above, since the index found there picks the entry here.
        static const char* const langs[] = {"en", "zh-cn", "zh-tw"};
        t.lang = langs[*l];
    }
    if (!o.has("width")) o.diag().error(o.at("text"), "a text field needs a \"width\" (its box)");
    t.width = o.number("width", 1, kMaxCoord).value_or(100);
    // Without a height the box gets 1.3 times the font size for each written line, rounded up:
    // size 24 with one line break is 24 * 1.3 * 2 = 62.4, so 63. Lines made by wrapping are not
    // counted.
    const double lines = 1.0 + static_cast<double>(std::count(t.text.begin(), t.text.end(), '\n'));
    t.height = o.number("height", 1, kMaxCoord).value_or(std::ceil(t.format.size * 1.3 * lines));
}

void readInstance(Obj& o, ElementDef& e) {
    o.allow({"symbol", "name", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "visible"});
    e.kind = ElementDef::Kind::Instance;
    readName(o, e.name);
    readPlacement(o, e.place);
    if (auto s = o.string("symbol")) e.symbolName = *s;
}

void readContent(Diag& diag, const nlohmann::json& list, const std::string& path,
                 std::vector<ElementDef>& out) {
    if (!list.is_array()) {
        diag.error(path, "expected a list of content items, got " + typeName(list));
        return;
    }
    // True while the last element of `out` can take another shape. Shape, shape, text, shape gives
    // three elements: one Shape holding two drawings, the Text and a second Shape, so the text
    // stays between them.
    bool lastWasShape = false;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string ip = JsonDoc::child(path, i);
        Obj o(diag, list[i], ip, "a content item (an object)");
        if (!o.valid()) continue;
        std::vector<const char*> kinds;
        for (const char* k : {"symbol", "text"}) {
            if (o.has(k)) kinds.push_back(k);
        }
        for (const char* k : kShapeKinds) {
            if (o.has(k)) kinds.push_back(k);
        }
        if (kinds.empty()) {
            diag.error(ip, "a content item needs one of \"symbol\", \"text\", \"path\", \"rect\", \"roundRect\", \"ellipse\", \"circle\"");
            lastWasShape = false;
            continue;
        }
        if (kinds.size() > 1) {
            diag.error(o.at(kinds[1]), std::string("a content item is one thing: it has both \"") + kinds[0] +
                                           "\" and \"" + kinds[1] + "\"");
            lastWasShape = false;
            continue;
        }
        const std::string_view kind = kinds[0];
        if (kind == "symbol" || kind == "text") {
            ElementDef e;
            e.path = ip;
            if (kind == "symbol") readInstance(o, e);
            else readText(o, e);
            out.push_back(std::move(e));
            lastWasShape = false;
        } else {
            if (!lastWasShape) {
                ElementDef e;
                e.kind = ElementDef::Kind::Shape;
                e.path = ip;
                out.push_back(std::move(e));
            }
            // out.back() is the element just added or the one the run began with, so nothing else
            // may be appended between the shapes of a run.
            readShape(o, kinds[0], out.back().graphics);
            lastWasShape = true;
        }
    }
}

}  // namespace

void readSymbol(Diag& diag, const nlohmann::json& j, const std::string& path, SymbolDef& out) {
    Obj s(diag, j, path, "a symbol (an object)");
    if (!s.valid()) return;
    s.allow({"class", "content", "frames", "layers", "labels", "stops", "bitmap"});
    if (s.has("bitmap")) {
        for (const char* k : {"class", "content", "frames", "layers", "labels", "stops"}) {
            if (s.has(k)) diag.error(s.at(k), "a picture symbol (one with \"bitmap\") has no other fields");
        }
        if (auto b = s.string("bitmap")) {
            if (isSafePictureName(*b)) out.pictureFile = *b;
            else diag.error(s.at("bitmap"), "a picture is a \".png\" file beside the library, named by a relative path of letters, digits, '_', '-' and '.', got \"" + *b + "\"");
        }
        // Returns before any layer, label or stop is read; a picture has one frame and leaves
        // those lists as they came in.
        out.totalFrames = 1;
        return;
    }
    if (auto c = s.string("class")) {
        if (isQualifiedName(*c)) out.className = *c;
        else diag.error(s.at("class"), "a class is dot-separated identifiers, e.g. \"canting.Lamp1\", got \"" + *c + "\"");
    }
    const std::optional<int> frames = s.integer("frames", 1, kMaxFrames);
    if (s.has("content") && s.has("layers")) {
        diag.error(s.at("layers"), "give either \"content\" (one layer) or \"layers\", not both");
    }

    // Durations as written (0: until the next keyframe, or the end).
    std::vector<std::vector<int>> durations;
    if (const nlohmann::json* c = s.get("content"); c && !s.has("layers")) {
        LayerDef layer;
        KeyframeDef kf;
        // One keyframe from frame 1; the 0 pushed below as its duration makes it last to the end
        // of the symbol.
        kf.start = 1;
        kf.path = path;
        diag.setFrame(1);
        readContent(diag, *c, s.at("content"), kf.elements);
        layer.keyframes.push_back(std::move(kf));
        out.layers.push_back(std::move(layer));
        durations.push_back({0});
    } else if (const nlohmann::json* ls = s.get("layers")) {
        if (!ls->is_array()) {
            diag.error(s.at("layers"), "expected a list of layers, got " + typeName(*ls));
        } else {
            for (size_t li = 0; li < ls->size(); ++li) {
                const std::string lp = JsonDoc::child(s.at("layers"), li);
                diag.setFrame(0);
                Obj lo(diag, (*ls)[li], lp, "a layer (an object)");
                if (!lo.valid()) continue;
                lo.allow({"name", "keyframes"});
                LayerDef layer;
                layer.name = lo.string("name").value_or("");
                const nlohmann::json* kfs = lo.get("keyframes");
                if (!kfs || !kfs->is_array() || kfs->empty()) {
                    diag.error(kfs ? lo.at("keyframes") : lp, "a layer needs \"keyframes\": a list of at least one keyframe");
                    continue;
                }
                std::vector<int> durs;
                for (size_t ki = 0; ki < kfs->size(); ++ki) {
                    const std::string kp = JsonDoc::child(lo.at("keyframes"), ki);
                    Obj ko(diag, (*kfs)[ki], kp, "a keyframe (an object)");
                    if (!ko.valid()) continue;
                    ko.allow({"frame", "duration", "tween", "content"});
                    KeyframeDef kf;
                    kf.path = kp;
                    if (!ko.has("frame")) diag.error(kp, "a keyframe needs its \"frame\" (the first frame it shows, from 1)");
                    kf.start = ko.integer("frame", 1, kMaxFrames).value_or(1);
                    diag.setFrame(kf.start);
                    const int dur = ko.integer("duration", 1, kMaxFrames).value_or(0);
                    if (auto t = ko.choice("tween", {"linear", "easeIn", "easeOut", "easeInOut"})) {
                        // Tween has None at 0, so the index moves up by one: "easeOut" is index 2
                        // and becomes 3, Tween::EaseOut.
                        kf.tween = static_cast<Tween>(*t + 1);
                    }
                    // Skipping the keyframe keeps the starts strictly rising, which the ends
                    // worked out below from the next start rely on. An equal frame is refused too.
                    if (!layer.keyframes.empty() && kf.start <= layer.keyframes.back().start) {
                        diag.error(ko.at("frame"), "keyframes of a layer are listed in frame order; frame " +
                                                       std::to_string(kf.start) + " comes after frame " +
                                                       std::to_string(layer.keyframes.back().start));
                        continue;
                    }
                    if (const nlohmann::json* c2 = ko.get("content")) readContent(diag, *c2, ko.at("content"), kf.elements);
                    layer.keyframes.push_back(std::move(kf));
                    durs.push_back(dur);
                }
                // A layer whose keyframes were all refused is still added, with an empty list in
                // both vectors, which keeps durations[li] matched to out.layers[li].
                out.layers.push_back(std::move(layer));
                durations.push_back(std::move(durs));
            }
        }
    }
    diag.setFrame(0);

    // The length: "frames" when given, else where the last keyframe of any layer ends.
    int total = 1;
    for (size_t li = 0; li < out.layers.size(); ++li) {
        const auto& kfs = out.layers[li].keyframes;
        // Guards the back() calls below, which are undefined on an empty vector.
        if (kfs.empty()) continue;
        const int d = durations[li].back();
        // A last keyframe with no duration counts as one frame: start 10 gives 10, and start 10
        // with duration 5 gives 10 + 5 - 1 = 14.
        total = std::max(total, kfs.back().start + std::max(d, 1) - 1);
        for (size_t ki = 0; ki < kfs.size(); ++ki) {
            if (durations[li][ki] > 0) total = std::max(total, kfs[ki].start + durations[li][ki] - 1);
        }
    }
    if (frames) {
        if (*frames < total) {
            // Report the keyframe that runs past the end.
            for (size_t li = 0; li < out.layers.size(); ++li) {
                for (size_t ki = 0; ki < out.layers[li].keyframes.size(); ++ki) {
                    const KeyframeDef& kf = out.layers[li].keyframes[ki];
                    const int end = kf.start + std::max(durations[li][ki], 1) - 1;
                    if (end > *frames) {
                        diag.setFrame(kf.start);
                        // Names the field that causes the overrun. With 10 frames, start 8 and
                        // duration 5 reach frame 12, so the duration is named; a start of 11 is
                        // out by itself, so the frame is named.
                        diag.error(JsonDoc::child(kf.path, durations[li][ki] > 0 && kf.start <= *frames ? "duration" : "frame"),
                                   "frame " + std::to_string(end) + " is out of range: the symbol has " +
                                       std::to_string(*frames) + " frames");
                    }
                }
            }
        }
        total = *frames;
    }
    out.totalFrames = total;

    for (size_t li = 0; li < out.layers.size(); ++li) {
        auto& kfs = out.layers[li].keyframes;
        for (size_t ki = 0; ki < kfs.size(); ++ki) {
            KeyframeDef& kf = kfs[ki];
            const int d = durations[li][ki];
            // total + 1 acts as the start of a keyframe after the last. With keyframes at 1 and
            // 10, a total of 20 and no durations, the first ends at 9 and the second at 20.
            const int next = ki + 1 < kfs.size() ? kfs[ki + 1].start : total + 1;
            kf.end = d > 0 ? kf.start + d - 1 : next - 1;
            kf.end = std::min(kf.end, total);
            diag.setFrame(kf.start);
            // Compares the written end, before the cut to total. The last keyframe is left out, as
            // it has no next one and running past "frames" was reported above.
            if (d > 0 && kf.start + d - 1 >= next && ki + 1 < kfs.size()) {
                diag.error(JsonDoc::child(kf.path, "duration"),
                           "the keyframe at frame " + std::to_string(kf.start) + " lasts until frame " +
                               std::to_string(kf.start + d - 1) + ", past the next keyframe at frame " +
                               std::to_string(next));
            }
            // There must be a keyframe to move towards, without a gap: start 1 with duration 5
            // ends at 5, so the next has to start at 6. The last keyframe of a layer cannot have a
            // tween.
            if (kf.tween != Tween::None && (ki + 1 >= kfs.size() || kfs[ki + 1].start != kf.end + 1)) {
                diag.error(JsonDoc::child(kf.path, "tween"),
                           "a tween needs the next keyframe of its layer right after it, at frame " +
                               std::to_string(kf.end + 1));
            }
        }
    }
    diag.setFrame(0);

    // Labels: {"name": frame}, one label a frame.
    if (const nlohmann::json* lj = s.get("labels")) {
        Obj lo(diag, *lj, s.at("labels"), "an object of label: frame");
        std::map<int, std::string> onFrame;
        if (lo.valid()) {
            for (auto it = lj->begin(); it != lj->end(); ++it) {
                const std::string lp = lo.at(it.key());
                if (it.key().empty()) {
                    diag.error(lp, "a label must not be empty");
                    continue;
                }
                const auto f = lo.integer(it.key(), 1, kMaxFrames);
                if (!f) continue;
                diag.setFrame(*f);
                if (*f > total) {
                    diag.error(lp, "frame " + std::to_string(*f) + " is out of range: the symbol has " +
                                       std::to_string(total) + " frames");
                    continue;
                }
                // emplace leaves an existing entry alone, so pos then points at the label that
                // came first, and the later one is dropped.
                if (auto [pos, fresh] = onFrame.emplace(*f, it.key()); !fresh) {
                    diag.error(lp, "frame " + std::to_string(*f) + " has the label \"" + pos->second +
                                       "\" already (one label a frame)");
                    continue;
                }
                out.labels.emplace_back(it.key(), *f);
            }
        }
        // The object is walked in key order, not frame order, while labelAtOrBefore needs the
        // labels by rising frame. With one label a frame, no two compare equal.
        std::sort(out.labels.begin(), out.labels.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
        diag.setFrame(0);
    }

    // Stops: frames where the clip stops when it enters them.
    out.stops.assign(static_cast<size_t>(total), 0);
    if (const nlohmann::json* sj = s.get("stops")) {
        if (!sj->is_array()) {
            diag.error(s.at("stops"), "expected a list of frame numbers, got " + typeName(*sj));
        } else {
            for (size_t i = 0; i < sj->size(); ++i) {
                const nlohmann::json& v = (*sj)[i];
                const std::string sp = JsonDoc::child(s.at("stops"), i);
                // A number written with a fraction part, even 3.0, is refused, because the parser
                // keeps it as floating point.
                if (!v.is_number_integer() && !v.is_number_unsigned()) {
                    diag.error(sp, "expected a frame number, got " + (v.is_number() ? v.dump() : typeName(v)));
                    continue;
                }
                const long long f = v.get<long long>();
                // The number is not yet checked and may not fit an int, so it is passed on only
                // when within the limit, and as 0 otherwise.
                diag.setFrame(f >= 1 && f <= kMaxFrames ? static_cast<int>(f) : 0);
                if (f < 1 || f > total) {
                    diag.error(sp, "frame " + std::to_string(f) + " is out of range: the symbol has " +
                                       std::to_string(total) + " frames");
                } else if (out.stops[static_cast<size_t>(f - 1)]) {
                    diag.error(sp, "frame " + std::to_string(f) + " is listed twice");
                } else {
                    // Frame 5 is stored at index 4, where stopsOn(5) looks for it.
                    out.stops[static_cast<size_t>(f - 1)] = 1;
                }
            }
            diag.setFrame(0);
        }
    }
}

}  // namespace platform::library
