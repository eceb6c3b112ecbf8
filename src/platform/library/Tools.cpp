/*
 * Draws library symbols into images and checks the library files. renderSymbolImage and
 * contactSheet first call ensureLoaded, then make a symbol at a frame with makeAt, measure it with
 * boundsIn and paint it over a checker pattern through cairo; renderSymbol saves the image of the
 * former as a PNG. These work on the shared domain() and report failure as a Status or Result.
 * checkLibrary stands apart: it loads the files into a Domain of its own, prints what it finds and
 * returns 0 or 1.
 */
#include "platform/library/Tools.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "platform/core/Assets.h"
#include "platform/display/TextField.h"
#include "platform/display/TreePainter.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/Domain.h"
#include "platform/library/MovieClip.h"
#include "platform/library/Names.h"
#if __has_include("platform/render/PangoText.h")
#include "platform/render/PangoText.h"
#define PLAYPARK_HAVE_PANGO_TEXT 1
#endif

namespace platform::library {

namespace {

constexpr int kMaxSide = 16384;
constexpr int kPad = 8;

Status ensureLoaded() {
#ifdef PLAYPARK_HAVE_PANGO_TEXT
    // Comes before loading and painting, so that text has a backend by then; one already set
    // stays.
    if (!TextField::backend()) installTextBackend();
#endif
    // Libraries already in the domain are used as they are, so a later call loads nothing.
    if (!domain().libraries().empty()) return ok();
    const std::vector<Error> errors = loadStartupLibraries();
    if (errors.empty()) return ok();
    std::string text = describe(errors);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return fail("the clip library does not load:\n" + text);
}

void checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
    const double sq = 12;
    for (double yy = y; yy < y + h; yy += sq) {
        for (double xx = x; xx < x + w; xx += sq) {
            // Turns the position back into column and row numbers, with rounding to absorb drift
            // from adding sq repeatedly. Squares with an odd sum, such as column 1 of row 0, get
            // grey.
            const long ix = std::lround((xx - x) / sq), iy = std::lround((yy - y) / sq);
            if ((ix + iy) % 2) cairo_rectangle(cr, xx, yy, sq, sq);
        }
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// The symbol at `frame`, made plain.
Result<std::shared_ptr<DisplayObject>> makeAt(const std::string& name, int frame) {
    // find comes first, so that an unknown name ends in the error below rather than in create.
    std::shared_ptr<DisplayObject> obj = domain().find(name) ? domain().create(name, true) : nullptr;
    if (!obj) {
        if (isTooLongName(name)) return fail("no symbol has " + tooLongName(name));
        return fail("no symbol \"" + name + "\" in the loaded libraries");
    }
    // Whatever is not a MovieClip is taken as a picture, with frame 1 only.
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(obj)) {
        if (frame < 1 || frame > clip->totalFrames()) {
            return fail("\"" + name + "\" has frames 1 to " + std::to_string(clip->totalFrames()) + ", not " +
                        std::to_string(frame));
        }
        clip->gotoAndStop(frame);
    } else if (frame != 1) {
        return fail("\"" + name + "\" is a picture: it has frame 1 only");
    }
    return obj;
}

BitmapDataPtr fromSurface(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto out = std::make_shared<BitmapData>(w, h, true, 0);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Row by row, as cairo's stride may be wider than the w * 4 bytes of a row, while the bitmap's
    // rows lie w pixels apart.
    for (int y = 0; y < h; ++y) {
        std::copy_n(data + static_cast<size_t>(y) * static_cast<size_t>(stride),
                    static_cast<size_t>(w) * 4,
                    reinterpret_cast<unsigned char*>(out->pixels() + static_cast<size_t>(y) * static_cast<size_t>(w)));
    }
    out->touch();
    return out;
}

}  // namespace

Result<BitmapDataPtr> renderSymbolImage(const std::string& name, int frame, double scale) {
    if (Status loaded = ensureLoaded(); !loaded) return fail(loaded.error());
    // Written as !(scale > 0) so that NaN, for which scale > 0 is false, is refused too.
    if (!(scale > 0) || !std::isfinite(scale)) return fail("the scale must be above 0");
    Result<std::shared_ptr<DisplayObject>> made = makeAt(name, frame);
    if (!made) return fail(made.error());
    const std::shared_ptr<DisplayObject> obj = *made;
    Rect b = obj->boundsIn(Matrix{}).value_or(Rect{0, 0, 0, 0});
    const double side = std::max(b.width, b.height) * scale;
    // Lowers the scale instead of failing when the longer side would not fit: the room is 16384 -
    // 16 = 16368, so a symbol 20000 wide at scale 1 is drawn at 0.8184.
    if (side > kMaxSide - 2 * kPad) scale *= (kMaxSide - 2 * kPad) / side;
    // Empty bounds still give an image of 1 + 16 = 17 pixels a side.
    const int w = std::max(1, static_cast<int>(std::ceil(b.width * scale))) + 2 * kPad;
    const int h = std::max(1, static_cast<int>(std::ceil(b.height * scale))) + 2 * kPad;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    checker(cr, 0, 0, w, h);
    // Scaling applies first, then the shift, so the top left corner of the bounds lands at (8, 8)
    // even when b.x or b.y is negative.
    paintTree(cr, *obj, Matrix::translation(kPad - b.x * scale, kPad - b.y * scale) * Matrix::scaling(scale, scale));
    cairo_destroy(cr);
    BitmapDataPtr out = fromSurface(surface);
    // fromSurface has copied the pixels by now, so the surface can go.
    cairo_surface_destroy(surface);
    return out;
}

Status renderSymbol(const std::string& name, int frame, double scale, const std::string& outPng) {
    Result<BitmapDataPtr> img = renderSymbolImage(name, frame, scale);
    if (!img) return fail(img.error());
    if (const Status saved = (*img)->savePng(outPng); !saved) return fail("cannot write " + outPng + ": " + saved.error());
    return ok();
}

Status contactSheet(const std::string& outPng, std::string_view onlyFile) {
    if (Status loaded = ensureLoaded(); !loaded) return loaded;
    std::vector<std::string> names;
    for (const std::string& n : domain().symbolNames()) {
        if (onlyFile.empty() || domain().find(n)->file == onlyFile) names.push_back(n);
    }
    if (names.empty()) return fail(onlyFile.empty() ? "no symbols loaded" : "no symbols in " + std::string(onlyFile));
    const int n = static_cast<int>(names.size());
    const int cell = n <= 100 ? 240 : n <= 400 ? 160 : 120;
    const int labelHeight = 22;
    // A nearly square grid with the rows rounded up: 10 symbols make 4 columns and (10 + 3) / 4 =
    // 3 rows.
    const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const int rows = (n + cols - 1) / cols;
    const int w = cols * cell, h = rows * (cell + labelHeight);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    auto label = make<TextField>();
    TextFormat f;
    f.size = 13;
    f.align = TextFormat::Align::Center;
    label->setFormat(f);
    label->setWidth(cell - 8);
    label->setHeight(labelHeight);
    for (int i = 0; i < n; ++i) {
        const double cx = (i % cols) * cell, cy = (i / cols) * (cell + labelHeight);
        checker(cr, cx + 2, cy + 2, cell - 4, cell - 4);
        // A symbol that cannot be made leaves its square empty but still gets its label, and the
        // sheet goes on.
        if (Result<std::shared_ptr<DisplayObject>> made = makeAt(names[static_cast<size_t>(i)], 1); made && *made) {
            const std::shared_ptr<DisplayObject>& obj = *made;
            const Rect b = obj->boundsIn(Matrix{}).value_or(Rect{0, 0, 0, 0});
            const double room = cell - 16;
            // Enlarges at most 4 times, and skips a zero side to avoid dividing by it. A 100 by 50
            // symbol in a 240 cell gets min(4, 224 / 100, 224 / 50) = 2.24.
            double s = 4;
            if (b.width > 0) s = std::min(s, room / b.width);
            if (b.height > 0) s = std::min(s, room / b.height);
            const double ox = cx + (cell - b.width * s) / 2 - b.x * s;
            const double oy = cy + (cell - b.height * s) / 2 - b.y * s;
            cairo_save(cr);
            cairo_rectangle(cr, cx + 2, cy + 2, cell - 4, cell - 4);
            cairo_clip(cr);
            paintTree(cr, *obj, Matrix::translation(ox, oy) * Matrix::scaling(s, s));
            cairo_restore(cr);
        }
        label->setText(names[static_cast<size_t>(i)]);
        paintTree(cr, *label, Matrix::translation(cx + 4, cy + cell));
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const cairo_status_t st = cairo_surface_write_to_png(surface, outPng.c_str());
    cairo_surface_destroy(surface);
    if (st != CAIRO_STATUS_SUCCESS) return fail("cannot write " + outPng + ": " + cairo_status_to_string(st));
    return ok();
}

int checkLibrary() {
    const std::string dir = assets::path("library");
    const std::vector<std::string> files = libraryFilesIn(dir);
    Domain scratch;
    const std::vector<Error> errors = scratch.loadFiles(files);
    for (const Error& e : errors) std::fprintf(stderr, "%s\n", e.text().c_str());
    if (!errors.empty()) {
        std::printf("library: %zu error%s in %s\n", errors.size(), errors.size() == 1 ? "" : "s", dir.c_str());
        return 1;
    }
    // A set, so a class used by many symbols is warned about once; it stays a warning, and the
    // result is still 0.
    std::set<std::string> missing;
    size_t symbols = 0;
    for (const auto& lib : scratch.libraries()) {
        for (const SymbolDef& s : lib->symbols()) {
            ++symbols;
            if (!s.className.empty() && !classes::has(s.className)) missing.insert(s.className);
        }
    }
    for (const std::string& c : missing) {
        std::fprintf(stderr, "warning: class \"%s\" is not registered; its symbols are made as plain clips\n", c.c_str());
    }
    std::printf("library: %zu file%s, %zu symbols, no errors\n", files.size(), files.size() == 1 ? "" : "s", symbols);
    return 0;
}

}  // namespace platform::library
