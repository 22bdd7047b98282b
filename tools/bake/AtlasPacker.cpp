#include "AtlasPacker.h"

#include <algorithm>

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

    // One group after another, each in the order of its sprites.
    const auto groupOf = [&](const stbrp_rect& rect) { return sprites[rect.id].pageGroup; };
    std::ranges::stable_sort(waiting, {}, groupOf);
    while (!waiting.empty()) {
        const int group = groupOf(waiting.front());
        const auto end = std::ranges::find_if(waiting, [&](const stbrp_rect& rect) { return groupOf(rect) != group; });
        std::vector<stbrp_rect> members(waiting.begin(), end);
        waiting.erase(waiting.begin(), end);
        while (!members.empty()) {
            stbrp_context context;
            std::vector<stbrp_node> nodes(PageCells);
            stbrp_init_target(&context, PageCells, PageCells, nodes.data(), PageCells);
            stbrp_pack_rects(&context, members.data(), int(members.size()));
            const auto packed =
                std::ranges::stable_partition(members, [](const stbrp_rect& r) { return !r.was_packed; });
            AddPage(atlas, sprites, {packed.begin(), packed.end()});
            members.erase(packed.begin(), packed.end());
        }
    }
    return atlas;
}
