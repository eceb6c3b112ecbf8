/*
 * Keeps a text box's content, format and size, and leaves layout and drawing to one back-end
 * shared by all fields. Setters that affect the picture store their value and go through
 * changed(), which raises the version, refits the box when auto-sizing is on, and then calls
 * contentChanged(). With no back-end set, sizes are estimated from the code point count.
 */
#include "platform/display/TextField.h"

#include <algorithm>

namespace platform {

namespace {
std::shared_ptr<TextBackend>& backendSlot() {
    static std::shared_ptr<TextBackend> b;
    return b;
}
std::string& defaultLang() {
    static std::string l = "en";
    return l;
}
// UTF-8 code points, for the rough measure used without a back-end.
size_t codePoints(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) {
        // Continuation bytes have the form 10xxxxxx and are left out, so the two bytes 0xC3 0xA9
        // of one accented letter count once.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}
}  // namespace

TextField::TextField() { setMouseEnabled(true); }

void TextField::setBackend(std::shared_ptr<TextBackend> backend) { backendSlot() = std::move(backend); }
TextBackend* TextField::backend() { return backendSlot().get(); }
void TextField::setDefaultLanguage(std::string lang) { defaultLang() = std::move(lang); }
const std::string& TextField::defaultLanguage() { return defaultLang(); }

void TextField::changed() {
    ++version_;
    applyAutoSize();
    contentChanged();
}

void TextField::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    changed();
}
void TextField::setFormat(const TextFormat& f) {
    if (f == format_) return;
    format_ = f;
    changed();
}
void TextField::setLanguage(std::string lang) {
    language_ = std::move(lang);
    changed();
}
void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    changed();
}
void TextField::setAutoSize(AutoSize a) {
    autoSize_ = a;
    changed();
}

void TextField::setWidth(double w) {
    // Negative widths become 0. With auto-sizing on and word wrap off, changed() at once replaces
    // this width with the text's own.
    boxWidth_ = std::max(0.0, w);
    changed();
}
void TextField::setHeight(double h) {
    boxHeight_ = std::max(0.0, h);
    changed();
}

double TextField::textWidth() const {
    double w = 0, h = 0;
    if (auto* b = backend()) b->measure(*this, w, h);
    else w = static_cast<double>(codePoints(text_)) * format_.size * 0.6;
    return w;
}

double TextField::textHeight() const {
    double w = 0, h = 0;
    if (auto* b = backend()) b->measure(*this, w, h);
    else h = text_.empty() ? 0 : format_.size * 1.2;
    return h;
}

void TextField::applyAutoSize() {
    if (autoSize_ == AutoSize::None) return;
    // Flash pads the text by 2 units each side and keeps the named edge (or the centre).
    const double w = textWidth() + 4, h = textHeight() + 4;
    // Writes boxWidth_ directly, as setWidth would come back here through changed(). For a box at
    // x 10 shrinking from 100 to 60 wide, Center moves x to 30 and Right to 50, while Left keeps
    // 10. With word wrap on, the width stays as set and the height alone follows the text.
    if (!wordWrap_) {
        const double oldW = boxWidth_;
        boxWidth_ = w;
        if (autoSize_ == AutoSize::Center) setX(x() + (oldW - w) / 2);
        else if (autoSize_ == AutoSize::Right) setX(x() + oldW - w);
    }
    boxHeight_ = h;
}

void TextField::drawContent(void* cairoContext, double alpha) const {
    if (auto* b = backend()) b->draw(*this, cairoContext, alpha);
}

bool TextField::hitContent(double localX, double localY) const {
    // The right and bottom edges are outside, so a box of zero width or height is never hit.
    return localX >= 0 && localY >= 0 && localX < boxWidth_ && localY < boxHeight_;
}

std::optional<Rect> TextField::ownBounds() const { return Rect{0, 0, boxWidth_, boxHeight_}; }

}  // namespace platform
