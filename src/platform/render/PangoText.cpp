/*
 * Lays out a text field with pango, measures it and paints it with cairo. Measuring and drawing
 * both build a fresh layout from the field through newLayout, so they agree on font, language,
 * leading and wrapping. They use two contexts from one font map: the drawing one is fitted to the
 * target's transform before each layout, while the measuring one keeps its settings, so sizes do
 * not follow the zoom. Measured sizes are cached under a key of what decides them. The choice of
 * fonts is shared by the whole process and is made when a back-end is constructed.
 */
#include "platform/render/PangoText.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/render/FontSetup.h"

namespace platform {

namespace {

constexpr double kGutter = 2;  // Flash's gap between the box and the text
constexpr size_t kMeasureCacheSize = 512;

void setRgb(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          (rgb & 0xFF) / 255.0, alpha);
}

// Text to lay out: valid UTF-8 (bad bytes become U+FFFD instead of stopping the layout).
std::string validUtf8(const std::string& s) {
    // With an explicit length, a NUL byte inside the text also counts as invalid. It is replaced
    // below, so the copy made from the C string is not cut short there.
    if (g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr)) return s;
    gchar* fixed = g_utf8_make_valid(s.data(), static_cast<gssize>(s.size()));
    std::string out(fixed);
    g_free(fixed);
    return out;
}

// Both the layout and the cache key take the language from here, so a change of the default
// language leads to a new measurement.
std::string languageOf(const TextField& f) {
    return f.language().empty() ? TextField::defaultLanguage() : f.language();
}

// Layout metrics that do not depend on the scale the text is drawn at, so that a field
// measures the same at every zoom.
PangoContext* newContext(PangoFontMap* map) {
    PangoContext* ctx = pango_font_map_create_context(map);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(ctx, opts);
    cairo_font_options_destroy(opts);
    // Glyph advances keep their fractions; rounding them would make a line's width drift from its
    // true scaled width.
    pango_context_set_round_glyph_positions(ctx, FALSE);
    return ctx;
}

// The caller owns the layout and must unref it. The context has to be set up before the call,
// since the layout takes its font options and transform from it.
PangoLayout* newLayout(PangoContext* ctx, const TextField& f) {
    const TextFormat& fmt = f.format();
    PangoLayout* layout = pango_layout_new(ctx);
    const std::string text = validUtf8(f.text());
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));

    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc,
                                      fmt.font.empty() ? "Noto Sans CJK SC" : fmt.font.c_str());
    // A size of zero or below is laid out as 1. The absolute size is in the context's own units,
    // not points, so no screen resolution enters: 12 becomes 12 * 1024 = 12288 pango units.
    const double size = std::clamp(fmt.size, 1.0, 4096.0);
    pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
    pango_font_description_set_weight(desc, fmt.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);

    PangoAttrList* attrs = pango_attr_list_new();
    // The list takes over the attribute, which covers the whole text as no range is set. The
    // layout then holds its own reference to the list, so ours is dropped.
    pango_attr_list_insert(
        attrs, pango_attr_language_new(pango_language_from_string(languageOf(f).c_str())));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);

    pango_layout_set_spacing(layout, static_cast<int>(std::lround(fmt.leading * PANGO_SCALE)));
    PangoAlignment align = PANGO_ALIGN_LEFT;
    if (fmt.align == TextFormat::Align::Center) align = PANGO_ALIGN_CENTER;
    if (fmt.align == TextFormat::Align::Right) align = PANGO_ALIGN_RIGHT;
    pango_layout_set_alignment(layout, align);
    if (f.wordWrap()) {
        // The gutter is taken off both sides: a box 100 wide wraps at 96. The minimum of 1 keeps a
        // very narrow box from giving a negative width, which pango reads as no wrapping.
        const double w = std::max(1.0, f.boxWidth() - 2 * kGutter);
        pango_layout_set_width(layout, static_cast<int>(std::lround(w * PANGO_SCALE)));
        // Breaks between words where possible, and inside a word that is too long for a line of
        // its own.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    } else {
        // Without a width only the text's own line breaks count, and pango aligns the lines
        // against the longest one; draw places that block in the box.
        pango_layout_set_width(layout, -1);
    }
    return layout;
}

// The separators keep neighbouring parts from running together, so text "ab" with font "c" differs
// from text "a" with font "bc". Colour, alignment and outline are left out, so fields that differ
// only there share an entry. The box width counts only when it wraps the text.
std::string measureKey(const TextField& f) {
    const TextFormat& fmt = f.format();
    std::string key = f.text();
    key += '\x1f';
    key += fmt.font;
    key += '\x1f';
    key += languageOf(f);
    key += '\x1f';
    key +=
        std::to_string(fmt.size) + ',' + std::to_string(fmt.leading) + ',' + (fmt.bold ? "b" : "n");
    if (f.wordWrap()) key += ",w" + std::to_string(f.boxWidth());
    return key;
}

}  // namespace

struct PangoText::Impl {
    PangoFontMap* fontMap = nullptr;
    PangoContext* measureContext = nullptr;
    PangoContext* drawContext = nullptr;
    bool ownFonts = false;
    std::unordered_map<std::string, std::pair<double, double>> sizes;

    explicit Impl(const std::vector<std::string>& files) {
        // fontconfig's current configuration belongs to the process: the first back-end
        // whose files all load sets it, and later ones share it.
        static bool restricted = false;
        static std::vector<std::string> restrictedTo;
        std::string joined;
        for (const std::string& f : files) joined += (joined.empty() ? "" : ", ") + f;
        if (restricted) {
            // The lists must match in order too. A back-end with another list still works, but
            // with the fonts set earlier, and reports that it does not have its own.
            ownFonts = files == restrictedTo;
            if (!ownFonts) {
                log::warnOnce("text.fonts:" + joined,
                              "text: the fonts are already limited to other files; " + joined +
                                  " is not used");
            }
        } else {
            std::string why;
            ownFonts = render::restrictFontsTo(files, &why);
            if (ownFonts) {
                restricted = true;
                restrictedTo = files;
            } else {
                // The flag stays false here, so a later back-end may still try to limit the fonts.
                log::warnOnce("text.fonts:" + joined,
                              "text: " + why + "; using the system's fonts");
            }
        }
        // Created after the fonts are limited, so that lookups go to the configuration chosen
        // above.
        fontMap = pango_cairo_font_map_new();
        measureContext = newContext(fontMap);
        drawContext = newContext(fontMap);
    }
    ~Impl() {
        g_object_unref(drawContext);
        g_object_unref(measureContext);
        g_object_unref(fontMap);
    }
};

PangoText::PangoText() : PangoText(render::appFontFiles()) {}

PangoText::PangoText(const std::vector<std::string>& fontFiles)
    : impl_(std::make_unique<Impl>(fontFiles)) {}

PangoText::~PangoText() = default;

bool PangoText::usesOwnFonts() const { return impl_->ownFonts; }

void PangoText::measure(const TextField& field, double& width, double& height) {
    // Pango would give an empty text the height of one line; here it measures 0 x 0.
    if (field.text().empty()) {
        width = height = 0;
        return;
    }
    std::string key = measureKey(field);
    if (auto it = impl_->sizes.find(key); it != impl_->sizes.end()) {
        width = it->second.first;
        height = it->second.second;
        return;
    }
    PangoLayout* layout = newLayout(impl_->measureContext, field);
    PangoRectangle logical;
    // The logical box counts advances and full line heights, not the inked pixels, so "a" and "g"
    // are equally high. The gutter is not included.
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    width = static_cast<double>(logical.width) / PANGO_SCALE;
    height = static_cast<double>(logical.height) / PANGO_SCALE;
    // A full cache is emptied at once instead of tracking which entries are old.
    if (impl_->sizes.size() >= kMeasureCacheSize) impl_->sizes.clear();
    impl_->sizes.emplace(std::move(key), std::make_pair(width, height));
}

int PangoText::missingGlyphs(const TextField& field) {
    PangoLayout* layout = newLayout(impl_->measureContext, field);
    const int n = pango_layout_get_unknown_glyphs_count(layout);
    g_object_unref(layout);
    return n;
}

void PangoText::draw(const TextField& field, void* cairoContext, double alpha) {
    if (field.text().empty() || alpha <= 0) return;
    auto* cr = static_cast<cairo_t*>(cairoContext);
    const TextFormat& fmt = field.format();
    cairo_save(cr);
    // cairo_save does not set the current path aside, so a path left by the caller would otherwise
    // become part of the clip.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, field.boxWidth(), field.boxHeight());
    cairo_clip(cr);
    // The layout is made for this context's transform, so glyphs are drawn for the scale
    // they appear at.
    pango_cairo_update_context(cr, impl_->drawContext);
    PangoLayout* layout = newLayout(impl_->drawContext, field);
    double dx = 0;
    // An unwrapped layout does not know the box, so the shift is worked out here. In a box 100
    // wide, text 40 wide leaves 100 - 4 - 40 = 56: centred text moves by 28, right-aligned text by
    // 56. Text wider than the room gets a negative shift and is clipped.
    if (!field.wordWrap() && fmt.align != TextFormat::Align::Left) {
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        const double room =
            field.boxWidth() - 2 * kGutter - static_cast<double>(logical.width) / PANGO_SCALE;
        dx = fmt.align == TextFormat::Align::Center ? room / 2 : room;
    }
    if (fmt.outlineWidth > 0) {
        cairo_move_to(cr, kGutter + dx, kGutter);
        pango_cairo_layout_path(cr, layout);
        setRgb(cr, fmt.outlineColor, alpha);
        // The stroke is centred on the glyph's edge, so twice the width leaves the wanted width
        // outside. The fill is painted afterwards and covers the inner half.
        cairo_set_line_width(cr, fmt.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // Stroking cleared the path and with it the current point, so the start is set again.
    cairo_move_to(cr, kGutter + dx, kGutter);
    setRgb(cr, fmt.color, alpha);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_restore(cr);
}

void installTextBackend() {
    // Checked before constructing, because making a PangoText may already limit the fonts of the
    // whole process.
    if (TextField::backend()) return;
    TextField::setBackend(std::make_shared<PangoText>());
}

}  // namespace platform
