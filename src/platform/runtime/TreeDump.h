#pragma once
// The display tree as JSON, for scripted play's `dump` and for tests: each node with its
// instance name, class (className()), x, y, scaleX, scaleY, rotation, alpha, visible, its
// bounds in window pixels (stage space), currentFrame and totalFrames when it has a timeline,
// the text of a text field, and its children in drawing order.
#include <nlohmann/json.hpp>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace platform::runtime {

nlohmann::json dumpNode(const DisplayObject& obj);

// The whole stage: {"timeMs", "frame", "width", "height", "stage": <the stage's node>}.
nlohmann::json dumpStage(const Stage& stage, double timeMs, uint64_t frame);

// The timeline seam: an object has a timeline when it answers the numeric properties
// "currentFrame" and "totalFrames" (DisplayObject::getProperty), as the clip library's
// MovieClip does.
bool timelineOf(const DisplayObject& obj, int& currentFrame, int& totalFrames);

}  // namespace platform::runtime
