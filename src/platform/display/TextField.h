#pragma once
// A text box: text in one format, drawn inside a box of its own width and height (which,
// unlike other objects, setWidth and setHeight change instead of the scale). Laying out and
// drawing text is the text back-end's (pango, installed by the renderer); without one the
// field measures roughly and draws nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

namespace platform {

struct TextFormat {
    std::string font = "Noto Sans CJK SC";
    double size = 24;
    uint32_t color = 0x2D3436;
    bool bold = false;
    enum class Align { Left, Center, Right } align = Align::Left;
    double leading = 0;
    // Outline drawn around the glyphs (0: none).
    double outlineWidth = 0;
    uint32_t outlineColor = 0xFFFFFF;
    bool operator==(const TextFormat&) const = default;
};

class TextField;

class TextBackend {
public:
    virtual ~TextBackend() = default;
    // The size of the laid-out text (not the box).
    virtual void measure(const TextField& field, double& width, double& height) = 0;
    // Draws the text in the field's own space (the box starts at 0, 0).
    virtual void draw(const TextField& field, void* cairoContext, double alpha) = 0;
};

class TextField : public DisplayObject {
public:
    enum class AutoSize { None, Left, Center, Right };

    TextField();
    std::string className() const override { return "TextField"; }
    bool isInteractive() const override { return true; }

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& f);
    // "zh-cn", "zh-tw" or "en": picks the right Han glyph forms. Empty: the program default.
    const std::string& language() const { return language_; }
    void setLanguage(std::string lang);
    static void setDefaultLanguage(std::string lang);
    static const std::string& defaultLanguage();

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }

    // The box.
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setWidth(double w) override;
    void setHeight(double h) override;
    // The laid-out text's size.
    double textWidth() const;
    double textHeight() const;

    uint64_t contentVersion() const override { return version_; }
    void drawContent(void* cairoContext, double alpha) const override;
    bool hitContent(double localX, double localY) const override;
    std::optional<Rect> ownBounds() const override;

    static void setBackend(std::shared_ptr<TextBackend> backend);
    static TextBackend* backend();

private:
    void changed();
    void applyAutoSize();

    std::string text_;
    TextFormat format_;
    std::string language_;
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool selectable_ = false;
    AutoSize autoSize_ = AutoSize::None;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    uint64_t version_ = 1;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace platform
