/*
 * Walks the display tree from the top down and builds one JSON object for each node, with its
 * children nested inside. dumpStage() wraps the stage's own node with the time, frame number and
 * size. Measurements pass through tidy(), so tiny rounding differences do not show up between
 * dumps.
 */
#include "platform/runtime/TreeDump.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace platform::runtime {

namespace {
// Three decimals: enough for any check, and free of floating-point noise.
double tidy(double v) {
    // 1.23456 becomes 1234.56, rounds to 1235 and comes back as 1.235.
    const double r = std::round(v * 1000.0) / 1000.0;
    // -0.0004 rounds to negative zero, which equals 0 and so is replaced by plain 0.
    return r == 0 ? 0 : r;  // no "-0"
}
}  // namespace

bool timelineOf(const DisplayObject& obj, int& currentFrame, int& totalFrames) {
    double cur = 0, total = 0;
    // Both properties must answer before either output is written, so on false the caller's values
    // are untouched.
    if (!obj.getProperty("currentFrame", cur) || !obj.getProperty("totalFrames", total)) {
        return false;
    }
    currentFrame = static_cast<int>(cur);
    totalFrames = static_cast<int>(total);
    return true;
}

nlohmann::json dumpNode(const DisplayObject& obj) {
    // nlohmann::json sorts object keys by default, so the order of these assignments does not
    // affect the written text.
    nlohmann::json n;
    n["name"] = obj.name();
    n["class"] = obj.className();
    n["x"] = tidy(obj.x());
    n["y"] = tidy(obj.y());
    n["scaleX"] = tidy(obj.scaleX());
    n["scaleY"] = tidy(obj.scaleY());
    n["rotation"] = tidy(obj.rotation());
    n["alpha"] = tidy(obj.alpha());
    n["visible"] = obj.visible();
    int cur = 0, total = 0;
    if (timelineOf(obj, cur, total)) {
        n["currentFrame"] = cur;
        n["totalFrames"] = total;
    }
    if (const auto* text = dynamic_cast<const TextField*>(&obj)) n["text"] = text->text();
    const Rect b = obj.getBounds(nullptr);
    n["bounds"] = {{"x", tidy(b.x)}, {"y", tidy(b.y)}, {"width", tidy(b.width)},
                   {"height", tidy(b.height)}};
    // Made an array from the start, so a node without children gives [] and not null.
    nlohmann::json children = nlohmann::json::array();
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&obj)) {
        for (const auto& child : c->children()) children.push_back(dumpNode(*child));
    }
    n["children"] = std::move(children);
    return n;
}

nlohmann::json dumpStage(const Stage& stage, double timeMs, uint64_t frame) {
    nlohmann::json d;
    d["timeMs"] = tidy(timeMs);
    d["frame"] = frame;
    d["width"] = stage.stageWidth();
    d["height"] = stage.stageHeight();
    d["stage"] = dumpNode(stage);
    return d;
}

}  // namespace platform::runtime
