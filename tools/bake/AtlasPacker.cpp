#include "AtlasPacker.h"

#include <algorithm>
#include <utility>

#include <stb/stb_rect_pack.h>

namespace {

constexpr int PageSide = 2048;
constexpr int OwnPageArea = 300'000;

// Packing is done in cells of one texel of the smallest mip level, with a cell of gutter all round.
constexpr int Cell = 4;
constexpr int PageCells = PageSide / Cell;

int Cells(int pixels) {
    return (pixels + Cell - 1) / Cell + 2;
}

void AddPage(PackedAtlas& atlas, const std::vector<CutSprite>& sprites, const std::vector<stbrp_rect>& rects) {
    Bitmap page;
    for (const stbrp_rect& rect : rects) {
        page.width = std::max(page.width, (rect.x + rect.w) * Cell);
        page.height = std::max(page.height, (rect.y + rect.h) * Cell);
    }
    page.pixels.resize(size_t(page.width) * page.height);

    for (const stbrp_rect& rect : rects) {
        const Bitmap& source = sprites[rect.id].bitmap;
        const int left = rect.x * Cell, top = rect.y * Cell;
        atlas.placements[rect.id] = {int(atlas.pages.size()), left + Cell, top + Cell};
        for (int y = 0; y < rect.h * Cell; ++y) {
            const uint32_t* from = &source.pixels[size_t(std::clamp(y - Cell, 0, source.height - 1)) * source.width];
            uint32_t* to = &page.pixels[size_t(top + y) * page.width + left];
            for (int x = 0; x < rect.w * Cell; ++x) to[x] = from[std::clamp(x - Cell, 0, source.width - 1)];
        }
    }
    atlas.pages.push_back(std::move(page));
}

/// Packs all of `rects`, or reports that they do not fit on one page.
bool PackAll(std::vector<stbrp_rect>& rects) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(PageCells);
    stbrp_init_target(&context, PageCells, PageCells, nodes.data(), PageCells);
    return stbrp_pack_rects(&context, rects.data(), int(rects.size())) == 1;
}

/// Fills a page with the first files that fit on it together, and takes them out of `files`. A file too large for a
/// page of its own has it filled with as much of it as fits.
std::vector<stbrp_rect> TakePage(std::vector<std::vector<stbrp_rect>>& files) {
    std::vector<stbrp_rect> page, tried;
    for (auto file = files.begin(); file != files.end();) {
        tried = page;
        tried.insert(tried.end(), file->begin(), file->end());
        if (PackAll(tried)) {
            page = std::move(tried);
            file = files.erase(file);
        } else {
            ++file;
        }
    }
    if (!page.empty()) return page;
    std::vector<stbrp_rect>& large = files.front();
    PackAll(large);
    const auto packed = std::ranges::stable_partition(large, [](const stbrp_rect& rect) { return !rect.was_packed; });
    page.assign(packed.begin(), packed.end());
    large.erase(packed.begin(), packed.end());
    if (large.empty()) files.erase(files.begin());
    return page;
}

}  // namespace

PackedAtlas PackAtlas(const std::vector<CutSprite>& sprites) {
    PackedAtlas atlas;
    atlas.placements.resize(sprites.size());

    std::vector<stbrp_rect> waiting;
    for (int index = 0; index < std::ssize(sprites); ++index) {
        const Bitmap& bitmap = sprites[index].bitmap;
        if (bitmap.pixels.empty()) continue;
        stbrp_rect rect{};
        rect.id = index;
        rect.w = Cells(bitmap.width);
        rect.h = Cells(bitmap.height);
        if (std::ssize(bitmap.pixels) >= OwnPageArea || std::max(rect.w, rect.h) > PageCells) {
            AddPage(atlas, sprites, {rect});
        } else {
            waiting.push_back(rect);
        }
    }

    // One group after another. Each page takes whole files, in their order, while they fit: a character drawn from two
    // pages would cost a draw call for every switch between them.
    const auto groupOf = [&](const stbrp_rect& rect) { return sprites[rect.id].pageGroup; };
    const auto fileOf = [&](const stbrp_rect& rect) { return sprites[rect.id].file; };
    std::ranges::stable_sort(waiting, {},
                             [&](const stbrp_rect& rect) { return std::pair(groupOf(rect), fileOf(rect)); });
    while (!waiting.empty()) {
        const int group = groupOf(waiting.front());
        const auto end = std::ranges::find_if(waiting, [&](const stbrp_rect& rect) { return groupOf(rect) != group; });
        std::vector<std::vector<stbrp_rect>> files;
        for (auto first = waiting.begin(); first != end;) {
            const auto last =
                std::find_if(first, end, [&](const stbrp_rect& rect) { return fileOf(rect) != fileOf(*first); });
            files.emplace_back(first, last);
            first = last;
        }
        waiting.erase(waiting.begin(), end);
        while (!files.empty()) AddPage(atlas, sprites, TakePage(files));
    }
    return atlas;
}
