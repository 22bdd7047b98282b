/*
 * Draws into an offscreen window, reads the picture back and compares single pixels, draw calls
 * and the number of texture pages on the GPU. Some tests open a frame with Begin and draw into it
 * directly; the others spawn nodes and run engine frames through Shoot or DrawFor. The tests of
 * pages damage or restore the baked files between frames, since only a page that is read at that
 * moment can show the change. A restart gives them an engine that has read none yet.
 */
#include <cstdlib>
#include <cstring>
#include <deque>
#include <ranges>

#include <unistd.h>

#include "ArtFixture.h"
#include "engine/render/gl/GlBatch.h"
#include "engine/render/sprites/SpriteBank.h"
#include "engine/render/sprites/SpriteDrawing.h"
#include "support/Resident.h"

namespace {

class RendererTest : public ArtFixture {
protected:
    static constexpr Rect Square{{0, 0}, {80, 80}};

    // Opens the window if there is none yet and starts a frame that covers all of it, so positions
    // in the tests are window pixels with y up.
    Renderer& Begin(Color background = {0, 0, 0}) {
        OpenWindow();
        Renderer::Get().BeginFrame({Vec2(), options.windowSize}, background);
        return Renderer::Get();
    }
    // The path has to name baked art, as what Find returns is dereferenced as it is.
    static const Sprite& Art(std::string_view path) { return *SpriteBank::Get().Find(path); }
    /// Bakes the art again with a blue `U/Sky`, for a second page; says what went wrong.
    std::vector<std::string> BakeASecondAtlas() {
        content.Write("art/U/Sky.svg",
                      "<svg xmlns='http://www.w3.org/2000/svg' width='75' height='75'><rect fill='#00f' "
                      "width='75' height='75'/></svg>");
        // An empty list means success, which callers assert before they go on. They also restart
        // the engine, so that it starts with the new bake.
        return BakeArt(content.Root(), options.bakedFolder);
    }
    /// Draws `seconds` of frames on the engine's clock, each `frame` long; says how many pages the GPU then holds.
    int DrawFor(double seconds, double frame = FrameSeconds) {
        // Rounded, because a quotient such as 0.2 / (1 / 60) may come out just below 12 and would
        // lose a frame if it were cut. The window must be open already.
        for (int frames = int(std::lround(seconds / frame)); frames > 0; --frames) {
            engine->RunFrame(frame, Engine::Drawing::On);
        }
        return Renderer::Get().TexturesOnGpu();
    }
};

TEST_F(RendererTest, PaintsShareOneDrawCall) {
    // Red art over a blue background. An alpha of 0.25 leaves 0.75 of the blue, and a hit blend of
    // 0.2 goes a fifth of the way to white. Greyscale turns pure red into its weight of 0.299, and
    // additive paint keeps all the blue below it.
    const std::pair<Paint, Vec3> cases[] = {
        {{}, {1, 0, 0}},
        {{.tint = {0.5f, 1, 1}}, {0.5f, 0, 0}},
        {{.tint = {.a = 0.25f}}, {0.25f, 0, 0.75f}},
        {{.hitBlend = 0.2f}, {1, 0.2f, 0.2f}},
        {{.tint = {.a = 0.5f}, .hitBlend = 1}, {0.5f, 0.5f, 1}},
        {{.greyscale = 1}, Vec3(0.299f)},
        {{.additive = 1}, {1, 0, 1}},
    };
    Renderer& renderer = Begin({0, 0, 1});
    Vec2 at(10, 10);
    for (const auto& [paint, expected] : cases) {
        DrawSprite(renderer, Art("T/Red"), {}, Rect::Around(at, Vec2(20)), paint);
        at.y += 20;
    }
    const Screenshot shot = renderer.Capture();
    EXPECT_EQ(renderer.DrawCalls(), 1);
    // `at` is one square past the last one drawn, so it walks back down through the cases in
    // reverse and steps before it looks.
    for (const auto& [paint, expected] : std::views::reverse(cases)) {
        at.y -= 20;
        EXPECT_THAT(shot.At(at), IsRgb(expected.r, expected.g, expected.b)) << at.y;
    }
}

TEST_F(RendererTest, EachRunOfOneTextureIsADrawCallThatPlainFillsJoin) {
    // A deque keeps references to its elements valid as it grows at the end. The cells below hold
    // such references and pointers.
    std::deque<Texture> textures;
    const auto texture = [&](uint8_t value) -> Texture& {
        textures.emplace_back(1, 1).Write(0, 0, 1, 1, {&value, 1});
        return textures.back();
    };
    const Texture &dim = texture(50), &bright = texture(200);
    // The plain fill, which has no texture, joins the run of `dim` around it. The runs are then
    // dim, bright and dim again: three draw calls for five quads.
    const std::pair<const Texture*, float> cells[] = {
        {&dim, 50}, {nullptr, 255}, {&dim, 50}, {&bright, 200}, {&dim, 50}};
    Renderer& renderer = Begin();
    for (size_t index = 0; index < std::size(cells); ++index) {
        // Each quad is 90 pixels wide and is cut down to its cell by the clip. Since the calls
        // still number three, a change of clip does not end a run.
        const Rect cell = Rect::Around({5 + 10 * float(index), 5}, Vec2(10));
        renderer.PushClip(cell);
        renderer.DrawQuad(cells[index].first, {}, {{0, 0}, {90, 90}}, {}, {});
        renderer.PopClip();
    }
    const Screenshot shot = renderer.Capture();
    EXPECT_EQ(renderer.DrawCalls(), 3);
    for (size_t index = 0; index < std::size(cells); ++index) {
        // A texture of one channel shows up as red alone, while a plain fill is white.
        const float red = cells[index].second / 255, others = cells[index].first ? 0 : 1;
        EXPECT_THAT(shot.At({5 + 10 * float(index), 5}), IsRgb(red, others, others)) << index;
    }
    // Just above the first cell, where the quad would show if it were not clipped.
    EXPECT_THAT(shot.At({5, 11}), IsRgb(0, 0, 0));
}

TEST(TextureLevelTest, TheLessShrunkenAxisPicksItWhateverTheTurn) {
    const Vec2 size(256, 128);
    // Makes three corners of a quad that shows the whole texture, with `texels` as its size before
    // the transform. With `texels` equal to the texture's size, the scale alone says how far it
    // shrinks.
    const auto level = [&](const Affine& toScreen, Vec2 texels) {
        const auto corner = [&](Vec2 at) { return Vertex{toScreen.Point(at * texels), at}; };
        return TextureLevel(corner({0, 0}), corner({1, 0}), corner({1, 1}), size);
    };
    const auto turned = [](float degrees, Vec2 scale) { return Affine::Of({}, degrees, scale); };
    // The level is the base-2 logarithm of texels per pixel, less this bias: half size gives 1 -
    // 0.6 and quarter size 2 - 0.6.
    const float bias = 0.6f;
    EXPECT_FLOAT_EQ(level({}, size), -bias);
    EXPECT_FLOAT_EQ(level(turned(0, Vec2(0.5f)), size), 1 - bias);
    EXPECT_NEAR(level(turned(37, Vec2(0.25f)), size), 2 - bias, 1e-4);
    // The axes shrink to a quarter and to a half. The half decides, hence 1 and not 2.
    EXPECT_NEAR(level(turned(90, {0.25f, 0.5f}), size), 1 - bias, 1e-4);
    EXPECT_FLOAT_EQ(level(turned(0, {1, 0.125f}), size), -bias);
    // A quad squashed to no width has no scale to measure and gets -1.
    EXPECT_FLOAT_EQ(level(turned(0, {0, 1}), size), -1);
}

TEST_F(RendererTest, FieldsAreUprightOutlinedAndFollowLaterWrites) {
    Texture field(1, 16);
    const Rect texels{{0, 0}, {1, 16}}, rect{{0, 0}, {10, 160}};
    const FieldPaint paint{.fill = {1, 0, 0}, .outline = {0, 1, 0}, .spread = 8, .outlineWidth = 2};
    Renderer& renderer = Begin({0, 0, 1});
    renderer.DrawField(field, {}, rect, texels, paint);
    // Nothing has been written to the field yet, so neither fill nor outline shows. This draw also
    // uses the texture once before the write below, which the next draw must still pick up.
    EXPECT_THAT(renderer.Capture().At({5, 150}), IsRgb(0, 0, 1));

    std::array<uint8_t, 16> topHalf;
    // Row 0 is the top. The values fall by 128 / 8 = 16 a texel, as the spread of 8 asks, and pass
    // the edge at 128 between row 7 (136) and row 8 (120), which is the middle of the rectangle.
    for (int row = 0; row < 16; ++row) topHalf[row] = 248 - 16 * row;
    field.Write(0, 0, 1, 16, topHalf);
    renderer.DrawField(field, {}, rect, texels, paint);
    const Screenshot shot = renderer.Capture();
    // A texel is 10 pixels high, so the edge lies at y = 80 and the outline of 2 texels reaches
    // down to 60. The four samples lie just inside and outside these two lines.
    EXPECT_THAT(shot.At({5, 82}), IsRgb(1, 0, 0));
    EXPECT_THAT(shot.At({5, 77}), IsRgb(0, 1, 0));
    EXPECT_THAT(shot.At({5, 62}), IsRgb(0, 1, 0));
    EXPECT_THAT(shot.At({5, 57}), IsRgb(0, 0, 1));
}

TEST_F(RendererTest, SlicesTilesAndFills) {
    using enum FillDirection;
    const Vec3 none(0), border(1, 0, 0), middle(0, 0, 1);
    // The border is 10 art pixels: 20 window pixels at a pixel size of 2, but 10.7 when stretched,
    // which ignores that size. A tile at 0.8 is 60 wide, so a second one starts at 60 and is cut
    // off at 80. A fill of 0.25 towards the left covers x from 60 to 80. Round fills start at the
    // top: 0.625 is 225 degrees, which takes in (30, 20) at 207 but not (20, 30) at 243.
    const struct {
        SpriteShape shape;
        std::vector<std::pair<Vec2, Vec3>> pixels;
    } cases[] = {
        {{.pixelSize = 2}, {{{18, 40}, border}, {{22, 40}, middle}, {{40, 62}, border}}},
        // Borders stretched as much as the middle, which is then drawn in one piece.
        {{.pixelSize = 80 / 75.0f}, {{{5, 40}, border}, {{20, 40}, middle}, {{40, 60}, middle}, {{40, 75}, border}}},
        {{.mode = DrawMode::Stretched, .pixelSize = 2}, {{{8, 40}, border}, {{13, 40}, middle}}},
        {{.mode = DrawMode::Tiled, .pixelSize = 0.8f}, {{{60, 30}, border}, {{75, 30}, middle}, {{82, 30}, none}}},
        {{.fill = 0.25f, .fillDirection = Left}, {{{58, 40}, none}, {{62, 40}, middle}}},
        {{.fill = 0.25f, .fillDirection = Up}, {{{40, 22}, none}, {{40, 18}, middle}}},
        {{.fill = 0.625f, .fillDirection = Clockwise}, {{{50, 60}, middle}, {{30, 20}, middle}, {{20, 30}, none}}},
        {{.fill = 0.125f, .fillDirection = CounterClockwise}, {{{30, 60}, middle}, {{20, 50}, none}, {{50, 60}, none}}},
    };
    for (const auto& [shape, pixels] : cases) {
        // Begin clears to black for each case, so `none` means that nothing was drawn there.
        DrawSprite(Begin(), Art("T/Frame"), {}, Square, {}, shape);
        const Screenshot shot = Renderer::Get().Capture();
        for (const auto& [at, rgb] : pixels)
            EXPECT_THAT(shot.At(at), IsRgb(rgb.r, rgb.g, rgb.b)) << at.x << ' ' << at.y;
    }
}

TEST_F(RendererTest, APiecedSpriteShowsNothingThroughItsInkHoweverItTurns) {
    const Sprite& steps = Art("T/Steps");
    // With fewer pieces there would be no inner seams to look at, and the test would pass without
    // testing anything.
    ASSERT_GT(steps.pieces.size(), 2u);
    // Looks at the four corners of a square around the point. They are enough for this shape: the
    // steps only widen upwards from a common left edge, so a square with its corners in the ink
    // lies in it altogether.
    const auto isDeepInInk = [](Vec2 at, float margin) {
        const auto isInk = [](Vec2 point) {
            return std::ranges::any_of(StepsInk, [&](const Rect& step) { return step.Contains(point); });
        };
        return isInk(at - margin) && isInk(at + margin) && isInk(at + Vec2(margin, -margin)) &&
               isInk(at + Vec2(-margin, margin));
    };
    // How pictures of the game turn: a wiggle, a turn into place as it grows, and an arm's swing at its shoulder.
    const struct {
        const char* name;
        Vec2 about;  // in the sprite's box
        float from, to, grow;
    } motions[] = {{"wiggle", {37.5f, 37.5f}, -9, 9, 1},
                   {"turn in", {37.5f, 37.5f}, -25, 6, 0.2f},
                   {"swing", {0, 75}, -40, 40, 1}};
    // Set before the first Begin, which opens the window at this size. A window that is open
    // already keeps its own.
    options.windowSize = {320, 320};
    constexpr int Frames = 48;
    const Vec2 middle(150.3f, 149.6f);
    // Pixels to an art pixel in windows 360, 540 and 1080 pixels wide, for a picture of 300 art pixels.
    for (const float scale : {4 / 3.0f, 2.0f, 4.0f}) {
        for (const auto& [name, about, from, to, grow] : motions) {
            int holes = 0;
            for (int frame = 0; frame < Frames; ++frame) {
                // `along` goes from 0 to 1 with both ends included. The "turn in" at a scale of 2
                // grows from 0.4 to 2 pixels per art pixel.
                const float along = float(frame) / (Frames - 1), size = scale * (grow + (1 - grow) * along);
                // Wherever a frame puts it within a pixel.
                const Vec2 at = middle + Vec2(0.37f, 0.61f) * float(frame) + (about - steps.size / 2.0f) * size;
                // Read from the right: the turning point is moved to the origin, the sprite is
                // turned and scaled about it, and the result is put at `at`. That position is
                // offset by the turning point's distance from the sprite's centre, so the upright
                // picture stays around `middle`.
                const Affine place = Affine::Of(at, from + (to - from) * along, Vec2(size)) * Affine{.origin = -about};
                DrawSprite(Begin({0, 0, 1}), steps, place, {Vec2(), steps.size}, {});
                const Screenshot shot = Renderer::Get().Capture();
                // Clear of the steps' edges by a filtered sample's reach at the level drawn, and by two pixels.
                const float margin = 3 + 2 / size;
                // Takes each window pixel back into the sprite's box, where the ink and the margin
                // are measured.
                const Affine back = place.Inverse();
                const Rect drawn = place.Bounds({Vec2(), steps.size});
                // A turned sprite can reach past the window, so the search is cut to the pixels
                // that the screenshot has.
                const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(drawn.min)), 0);
                const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(drawn.max)), glm::ivec2(shot.width, shot.height));
                for (int y = low.y; y < high.y; ++y) {
                    for (int x = low.x; x < high.x; ++x) {
                        const Vec2 pixel(float(x) + 0.5f, float(y) + 0.5f);
                        // The steps are opaque red over blue, so any strong blue deep inside the
                        // ink has come through a seam.
                        if (isDeepInInk(back.Point(pixel), margin) && shot.At(pixel).b > 0.5f) ++holes;
                    }
                }
            }
            EXPECT_EQ(holes, 0) << "background shows through in the " << name << " at " << scale << " pixels a pixel";
        }
    }
}

TEST_F(RendererTest, PagesAreNotReadUntilDrawnAndADamagedOneIsReportedAndClear) {
    const Path page = content.Root() / "baked/art/T/0.rgba.zst";
    const std::string whole = ReadFile(page).value();
    // Three kinds of damage: bytes that are no archive, one that ends halfway, and one that
    // unpacks to more than a page should hold.
    for (const std::string& damaged : {std::string("junk"), whole.substr(0, whole.size() / 2), whole + whole}) {
        content.Write("baked/art/T/0.rgba.zst", damaged);
        Restart();
        SpawnCamera();
        Spawn("<SpriteRenderer Sprite='T/Red'/>");
        // These frames do not draw, so the damage must go unnoticed until Shoot.
        RunFrames();
        EXPECT_EQ(log.TakeErrors(), "");
        EXPECT_THAT(Shoot().At({45, 80}), IsRgb(0, 0, 0)) << damaged.size();
        EXPECT_THAT(log.TakeErrors(), testing::HasSubstr("0.rgba.zst"));
    }
    // With the good file back the same scene is red, so the black above came from the damage
    // alone.
    content.Write("baked/art/T/0.rgba.zst", whole);
    Restart();
    SpawnCamera();
    Spawn("<SpriteRenderer Sprite='T/Red'/>");
    EXPECT_THAT(Shoot().At({45, 80}), IsRgb(1, 0, 0));
}

TEST_F(RendererTest, APageGoesOnceItHasGoneUndrawnForTenSecondsHoweverFewFramesTheyHeld) {
    ASSERT_THAT(BakeASecondAtlas(), testing::IsEmpty());
    // DrawFor does not open a window itself.
    OpenWindow();
    // Sixty frames a second, and ten.
    for (const double frame : {FrameSeconds, 0.1}) {
        Restart();
        SpawnCamera();
        Spawn("<SpriteRenderer Sprite='T/Red'/>");
        Node& sky = Spawn("<SpriteRenderer Sprite='U/Sky'/>");
        // A single frame puts both pages on the GPU.
        EXPECT_EQ(DrawFor(frame, frame), 2);
        sky.SetActive(false);
        // 9.5 seconds are 570 frames at one rate and 95 at the other. Both must keep the page, and
        // one more second passes the ten in both cases, so time decides and not the count of
        // frames.
        EXPECT_EQ(DrawFor(9.5, frame), 2) << frame;
        EXPECT_EQ(DrawFor(1, frame), 1) << frame;
    }
}

TEST_F(RendererTest, ADropThatWaitsKeepsWhatItsFramesDrawAndLetsGoOfTheRestWhenDue) {
    ASSERT_THAT(BakeASecondAtlas(), testing::IsEmpty());
    OpenWindow();
    Restart();
    // The line about the dropped page is looked for at the end. The setting is global, so it is
    // put back there, or it would carry over to later tests.
    Log::SetVerbose(true);
    SpawnCamera();
    Node& red = Spawn("<SpriteRenderer Sprite='T/Red'/>");
    Node& sky = Spawn("<SpriteRenderer Sprite='U/Sky'/>");
    EXPECT_EQ(DrawFor(FrameSeconds), 2);
    red.SetActive(false);
    sky.SetActive(false);
    // Due in one second. Neither page is being drawn at this moment, yet both stay while the drop
    // waits.
    Renderer::Get().DropUndrawnTextures(1);
    EXPECT_EQ(DrawFor(0.5), 2);
    // As a boss walks into view some frames into a battle. A page that any frame drew before the drop was due stays.
    sky.SetActive(true);
    EXPECT_EQ(DrawFor(0.2), 2);
    // Sky was drawn from 0.5 to 0.7 seconds into the wait. That is enough to keep it, although it
    // is hidden again when the drop falls due.
    sky.SetActive(false);
    EXPECT_EQ(DrawFor(0.2), 2);
    // Empties the log, so that the line found below comes from the last 0.2 seconds, in which the
    // wait passes its one second.
    log.TakeOtherLines();
    EXPECT_EQ(DrawFor(0.2), 1);
    EXPECT_THAT(log.TakeOtherLines(), testing::HasSubstr("GPU: out T/0.rgba.zst"));
    Log::SetVerbose(false);
}

TEST_F(RendererTest, TheHeapsFreeRoomGoesBackWithinTwoSecondsWhileThePagesStay) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    OpenWindow();
    SpawnCamera();
    Spawn("<SpriteRenderer Sprite='T/Red'/>");
    // Lets start-up and the loading of the page settle before memory is measured.
    DrawFor(3);
    // 24 MB in blocks that the heap serves, as a battle's driver frees them as it goes.
    constexpr size_t Block = 256 << 10, Blocks = 96;
    std::vector<char*> blocks;
    for (size_t index = 0; index < Blocks; ++index) blocks.push_back(static_cast<char*>(std::malloc(Block)));
    // Memory from malloc counts as resident only once it has been written to.
    for (char* block : blocks) std::memset(block, 1, Block);
    const int64_t withBlocks = ResidentBytes(getpid());
    for (char* block : blocks) std::free(block);
    // Checks the premise: right after the frees more than half of the 24 MB is still resident.
    // Otherwise the later drop would prove nothing about the frames in between.
    EXPECT_GT(ResidentBytes(getpid()), withBlocks - int64_t(Blocks * Block) / 2)
        << "the heap gave the room back at once";
    const int pages = Renderer::Get().TexturesOnGpu();
    DrawFor(2.5);
    EXPECT_LT(ResidentBytes(getpid()), withBlocks - int64_t(Blocks * Block) / 2);
    // Red is drawn all the while, so giving back the heap's room must not cost its page.
    EXPECT_EQ(Renderer::Get().TexturesOnGpu(), pages);
#else
    GTEST_SKIP() << "this heap is not the C library's";
#endif
}

TEST_F(RendererTest, PagesThatAFrameLeftUndrawnAreDroppedWhenAskedAndReadAgainWhenNextDrawn) {
    ASSERT_THAT(BakeASecondAtlas(), testing::IsEmpty());
    // Draws through the renderer alone, without an engine frame. Sky is in every picture and red
    // only when asked for.
    const auto draw = [&](bool withRed) {
        Renderer& renderer = Begin();
        if (withRed) DrawSprite(renderer, Art("T/Red"), {}, Rect::Around({20, 20}, Vec2(20)), {});
        DrawSprite(renderer, Art("U/Sky"), {}, Rect::Around({60, 20}, Vec2(20)), {});
        const Screenshot shot = renderer.Capture();
        renderer.EndFrame();
        return shot;
    };
    // Kept in memory, as both files are overwritten in each pass.
    const std::string redPage = ReadFile(content.Root() / "baked/art/T/0.rgba.zst").value();
    const std::string skyPage = ReadFile(content.Root() / "baked/art/U/0.rgba.zst").value();
    for (const bool drops : {false, true}) {
        Restart();
        draw(true);
        // The request comes after a frame that drew both pages. The next frame leaves red out, and
        // only then may red's page go.
        if (drops) Renderer::Get().DropUndrawnTextures();
        draw(false);
        // Only a page that is read again shows the damage.
        content.Write("baked/art/T/0.rgba.zst", "junk");
        content.Write("baked/art/U/0.rgba.zst", "junk");
        const Screenshot shot = draw(true);
        const std::string errors = log.TakeErrors();
        // If the page was dropped, drawing red reads the junk, reports it and shows black. If not,
        // red still comes from the GPU. Sky was never left out, so its junk must not be read in
        // either pass.
        EXPECT_EQ(errors.find("T/0.rgba.zst") != std::string::npos, drops) << errors;
        EXPECT_THAT(errors, testing::Not(testing::HasSubstr("U/0.rgba.zst")));
        EXPECT_THAT(shot.At({20, 20}), drops ? IsRgb(0, 0, 0) : IsRgb(1, 0, 0)) << drops;
        EXPECT_THAT(shot.At({60, 20}), IsRgb(0, 0, 1));
        // The next pass restarts the engine and needs whole pages to read.
        content.Write("baked/art/T/0.rgba.zst", redPage);
        content.Write("baked/art/U/0.rgba.zst", skyPage);
    }
}

}  // namespace
