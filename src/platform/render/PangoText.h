#pragma once
// The text back-end of TextField, with pango and cairo: the field's format (font, size in
// units, colour, bold, alignment in the box, leading, outline), its language (so that Han
// characters take their Simplified or Traditional forms), word wrap to the box width and
// line breaks. Text starts 2 units inside the box, as in Flash, and is clipped to the box.
// As for Flash's dynamic fields, line breaks in the text always break the line; `multiline`
// only matters for typing, which these fields do not take.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/TextField.h"

namespace platform {

class PangoText final : public TextBackend {
public:
    // With the program's fonts (the Noto CJK sans files); without them, with whatever
    // fontconfig offers, after one warning.
    PangoText();
    explicit PangoText(const std::vector<std::string>& fontFiles);
    ~PangoText() override;
    PangoText(const PangoText&) = delete;
    PangoText& operator=(const PangoText&) = delete;

    void measure(const TextField& field, double& width, double& height) override;
    void draw(const TextField& field, void* cairoContext, double alpha) override;

    // How many characters of the field no font has a glyph for (they show as boxes).
    int missingGlyphs(const TextField& field);
    // Whether fontconfig was limited to the given font files.
    bool usesOwnFonts() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Installs the pango back-end for all text fields (once; a back-end already installed,
// such as a test's, stays).
void installTextBackend();

}  // namespace platform
