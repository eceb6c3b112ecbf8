#pragma once
// Small helpers the player's views share: typed child lookups that say what is missing,
// frame changes that skip a missing clip, and the player's two-way text key.
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/library/MovieClip.h"

namespace app::media {

// "zh" when the system language is Chinese (either script), else "en".
std::string langKey();
// 2 for Chinese of either script, else 1: the frame of the list's and popup's language clips.
int twoWayFrame();

std::shared_ptr<platform::MovieClip> clipOf(const platform::DisplayObjectContainer* parent, std::string_view name);
std::shared_ptr<platform::TextField> textOf(const platform::DisplayObjectContainer* parent, std::string_view name);
void gotoFrame(const std::shared_ptr<platform::MovieClip>& clip, int frame);
int frameOf(const std::shared_ptr<platform::MovieClip>& clip);
void setText(const std::shared_ptr<platform::TextField>& field, const std::string& text);
void setTextColor(const std::shared_ptr<platform::TextField>& field, uint32_t rgb);
// The stage's size in pixels (the one the object is on, else the app's stage; 1920 x 1080
// when there is none).
void stageSize(const platform::DisplayObject* obj, double& width, double& height);
// The number after `prefix` in a name ("item12" -> 12), 0 when there is none.
int numberAfter(std::string_view name, std::string_view prefix);

}  // namespace app::media
