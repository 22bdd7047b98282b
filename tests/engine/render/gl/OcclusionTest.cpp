#include <gmock/gmock.h>

#include "engine/render/gl/GlBatch.h"

namespace {

/// Upright quads whose texture coordinates are their positions over 100, so that a moved corner shows whether the
/// texture stayed where it was.
class OcclusionTest : public testing::Test {
protected:
    void Add(const Rect& rect, const Rect& cover = {}) {
        const auto first = uint32_t(vertices.size());
        for (const Vec2& at : {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}) {
            BatchVertex corner;
            corner.corner = {at, at / 100.0f};
            vertices.push_back(corner);
        }
        polygons.push_back({first, 4, rect, cover, true});
    }
    /// Of the pieces that a polygon is drawn as.
    float ShownArea(const FramePolygon& polygon) const {
        if (polygon.isHidden) return 0;
        float area = 0;
        for (uint32_t quad = polygon.first; quad < polygon.first + polygon.count; quad += 4) {
            area += (vertices[quad + 2].corner.position - vertices[quad].corner.position).x *
                    (vertices[quad + 2].corner.position - vertices[quad].corner.position).y;
        }
        return area;
    }

    std::vector<BatchVertex> vertices;
    std::vector<FramePolygon> polygons;
};

TEST_F(OcclusionTest, ALaterCoverHidesWhatLiesUnderItAndCutsWhatOverlapsIt) {
    const Rect cover{{100, 100}, {300, 300}};
    Add({{120, 120}, {280, 280}});  // wholly under it
    Add({{0, 0}, {400, 400}});      // around it
    Add({{250, 0}, {400, 200}});    // across a corner
    Add({{290, 120}, {310, 280}});  // too little under it to be worth a cut
    Add({{0, 0}, {400, 400}}, cover);
    Add({{150, 150}, {250, 250}});  // after it, so shown
    HideCovered(polygons, vertices);

    EXPECT_TRUE(polygons[0].isHidden);
    // A cut keeps a pixel under the cover on each side, so that no seam can open.
    EXPECT_FLOAT_EQ(ShownArea(polygons[1]), 400 * 400 - 198 * 198);
    EXPECT_FLOAT_EQ(ShownArea(polygons[2]), 150 * 200 - 49 * 99);
    EXPECT_FALSE(polygons[3].isCut);
    EXPECT_FLOAT_EQ(ShownArea(polygons[3]), 20 * 160);
    EXPECT_FALSE(polygons[4].isCut || polygons[4].isHidden);
    EXPECT_FALSE(polygons[5].isCut || polygons[5].isHidden);

    ASSERT_TRUE(polygons[1].isCut);
    const Rect hole{{101, 101}, {299, 299}};
    for (uint32_t quad = polygons[1].first; quad < polygons[1].first + polygons[1].count; quad += 4) {
        const Rect piece{vertices[quad].corner.position, vertices[quad + 2].corner.position};
        const Vec2 overlap = glm::min(piece.max, hole.max) - glm::max(piece.min, hole.min);
        EXPECT_TRUE(overlap.x <= 0 || overlap.y <= 0) << quad;
        for (uint32_t corner = quad; corner < quad + 4; ++corner) {
            const Vertex& moved = vertices[corner].corner;
            EXPECT_NEAR(glm::distance(moved.uv, moved.position / 100.0f), 0, 1e-5) << corner;
        }
    }
}

TEST_F(OcclusionTest, SmallOrMissingCoversHideNothing) {
    Add({{0, 0}, {100, 100}});
    Add({{0, 0}, {100, 100}}, {{10, 10}, {40, 40}});  // too small to search for
    Add({{0, 0}, {100, 100}}, {{50, 50}, {50, 90}});  // no area
    HideCovered(polygons, vertices);
    for (const FramePolygon& polygon : polygons) EXPECT_FALSE(polygon.isHidden || polygon.isCut);
}

}  // namespace
