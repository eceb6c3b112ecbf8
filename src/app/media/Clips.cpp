/*
 * Null-tolerant helpers around clips and text fields, plus the language choice and the stage size.
 * A lookup returns null and logs the missing name, and the setters accept that null, so a view can
 * chain them over incomplete artwork and just skip the missing part.
 */
#include "app/media/Clips.h"

#include <charconv>

#include "app/Log.h"
#include "app/vo/GameData.h"
#include "platform/display/Stage.h"

namespace app::media {

std::string langKey() { return vo::GameData::lang >= 2 ? "zh" : "en"; }

int twoWayFrame() { return vo::GameData::lang >= 2 ? 2 : 1; }

std::shared_ptr<platform::MovieClip> clipOf(const platform::DisplayObjectContainer* parent, std::string_view name) {
    if (!parent) return nullptr;
    auto clip = parent->getChild<platform::MovieClip>(name);
    if (!clip) app::log("media", "no clip \"" + std::string(name) + "\" in " + parent->name());
    return clip;
}

std::shared_ptr<platform::TextField> textOf(const platform::DisplayObjectContainer* parent, std::string_view name) {
    if (!parent) return nullptr;
    auto field = parent->getChild<platform::TextField>(name);
    if (!field) app::log("media", "no text field \"" + std::string(name) + "\" in " + parent->name());
    return field;
}

void gotoFrame(const std::shared_ptr<platform::MovieClip>& clip, int frame) {
    if (clip) clip->gotoAndStop(frame);
}

int frameOf(const std::shared_ptr<platform::MovieClip>& clip) { return clip ? clip->currentFrame() : 0; }

void setText(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
    if (field) field->setText(text);
}

void setTextColor(const std::shared_ptr<platform::TextField>& field, uint32_t rgb) {
    if (!field) return;
    // The format is read, changed and written back whole so that the field's other settings
    // survive the colour change.
    auto f = field->format();
    f.color = rgb;
    field->setFormat(f);
}

void stageSize(const platform::DisplayObject* obj, double& width, double& height) {
    width = 1920;
    height = 1080;
    const platform::Stage* st = obj ? obj->stage() : nullptr;
    // The app's stage is a weak reference; held keeps it alive while st points to it.
    std::shared_ptr<platform::Stage> held;
    if (!st) {
        held = vo::GameData::stage.lock();
        st = held.get();
    }
    if (!st) return;
    width = st->stageWidth();
    height = st->stageHeight();
}

// The rest must be a number to its last character: "item12" gives 12, while "item", "item12a" or a
// value too big for int gives 0. A minus sign is accepted, so "item-3" gives -3.
int numberAfter(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) return 0;
    int n = 0;
    const auto rest = name.substr(prefix.size());
    const auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    return ec == std::errc() && p == rest.data() + rest.size() ? n : 0;
}

}  // namespace app::media
