#pragma once

#include <vector>

#include "ArtSource.h"

/// Where a bitmap went: the page, and the pixel of its top left corner.
struct Placement {
    int page = -1;  // -1 for an empty bitmap
    int x = 0;
    int y = 0;
};

struct PackedAtlas {
    std::vector<Bitmap> pages;
    std::vector<Placement> placements;  // one for each sprite, in the order given
};

/// Packs sprites onto pages, each with a gutter that repeats its edge. A large picture gets a page to itself, and a
/// group of sprites shares pages with no other, so that showing one backdrop does not load the others.
PackedAtlas PackAtlas(const std::vector<CutSprite>& sprites);
