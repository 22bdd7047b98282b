#pragma once

#include <memory>
#include <string>

#include "ArtSource.h"

/// A parsed SVG document that can be rendered piece by piece. Failures throw std::runtime_error.
class SvgImage {
public:
    /// `size` is the document's own, in art pixels.
    SvgImage(const std::string& text, const std::string& palette, ArtPoint size);

    /// Renders the element `id` (the whole document when empty) as far as it lies in a box.
    Bitmap Render(const std::string& id, ArtPoint boxStart, ArtPoint boxSize, int width, int height) const;

private:
    std::unique_ptr<void, void (*)(void*)> _handle;
    ArtPoint _size;
};
