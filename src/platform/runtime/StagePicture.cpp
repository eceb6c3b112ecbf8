/*
 * Paints the stage into a cairo image in memory, background first and tree on top, and can write
 * that image out as a PNG.
 */
#include "platform/runtime/StagePicture.h"

#include "platform/display/TreePainter.h"

namespace platform::runtime {

cairo_surface_t* paintStage(const Stage& stage) {
    // At least 1 by 1, so a stage with no size still gives an image.
    const int w = std::max(1, stage.stageWidth()), h = std::max(1, stage.stageHeight());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo reports failure through an error surface, not a null pointer, hence the status test.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_t* cr = cairo_create(surface);
    // The colour is 0xRRGGBB: 0x336699 gives 51, 102 and 153, or 0.2, 0.4 and 0.6 for cairo.
    const uint32_t c = stage.color();
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                         (c & 0xFF) / 255.0);
    cairo_paint(cr);
    paintTree(cr, stage, Matrix{});
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

Status writeStagePng(const Stage& stage, const std::string& path) {
    cairo_surface_t* surface = paintStage(stage);
    if (!surface) {
        return fail("cannot make a picture of " + std::to_string(stage.stageWidth()) + "x" +
                    std::to_string(stage.stageHeight()));
    }
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        return fail("cannot write " + path + ": " + cairo_status_to_string(status));
    }
    return ok();
}

}  // namespace platform::runtime
