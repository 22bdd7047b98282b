/*
 * Parses SVG text with librsvg, lays a palette stylesheet over it and has Cairo draw a chosen box
 * of it into a bitmap of RGBA bytes, with GLib errors turned into exceptions.
 */
#include "SvgImage.h"

#include <cstring>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace {

void ThrowIfSet(GError* error) {
    if (!error) return;
    // The text is copied before the error that owns it is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

const guint8* Bytes(const std::string& text) {
    return reinterpret_cast<const guint8*>(text.data());
}

/// Cairo keeps a pixel as a native ARGB word.
uint32_t ToRgbaBytes(uint32_t argb) {
    // Red comes first in memory on any byte order: 0x80402010 becomes the bytes 40 20 10 80.
    const uint8_t bytes[] = {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
    uint32_t pixel;
    std::memcpy(&pixel, bytes, sizeof pixel);
    return pixel;
}

}  // namespace

SvgImage::SvgImage(const std::string& text, const std::string& palette, ArtPoint size)
    : _handle(nullptr, g_object_unref), _size(size) {
    GError* error = nullptr;
    _handle.reset(rsvg_handle_new_from_data(Bytes(text), text.size(), &error));
    ThrowIfSet(error);
    rsvg_handle_set_stylesheet(static_cast<RsvgHandle*>(_handle.get()), Bytes(palette), palette.size(), &error);
    ThrowIfSet(error);
}

Bitmap SvgImage::Render(const std::string& id, ArtPoint boxStart, ArtPoint boxSize, int width, int height) const {
    Bitmap bitmap{width, height, std::vector<uint32_t>(size_t(width) * height)};
    // Cairo draws straight into the bitmap's zeroed pixels, so the vector must not reallocate
    // while the surface lives.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* canvas = cairo_create(surface);
    // The translation acts on points first: with a 20 wide box from x = 5 and 40 pixels, x = 15
    // lands on (15 - 5) * 2 = 20.
    cairo_scale(canvas, width / boxSize.x, height / boxSize.y);
    cairo_translate(canvas, -boxStart.x, -boxStart.y);

    const RsvgRectangle viewport{0, 0, _size.x, _size.y};
    const std::string fragment = "#" + id;
    GError* error = nullptr;
    rsvg_handle_render_layer(static_cast<RsvgHandle*>(_handle.get()), canvas, id.empty() ? nullptr : fragment.c_str(),
                             &viewport, &error);
    // Both are released before the error is thrown, so a failed render leaks neither.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    ThrowIfSet(error);

    for (uint32_t& pixel : bitmap.pixels) pixel = ToRgbaBytes(pixel);
    return bitmap;
}
