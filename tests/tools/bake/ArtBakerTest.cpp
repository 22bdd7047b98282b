/*
 * Draws small SVG files into one temporary folder, bakes them into another and reads the sprites
 * back through a SpriteBank. Bake returns the list of faults, so an empty list has to come before
 * any look at the bank, which is opened on the finished output. SVG counts y downwards from the
 * top, while a sprite's pivot and boxes count upwards from the bottom, so the expected numbers are
 * flipped within the picture or its box.
 */
#include <gmock/gmock.h>

#include "bake/ArtBaker.h"
#include "engine/base/TempFolder.h"
#include "engine/render/sprites/SpriteBank.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ArtBakerTest : public testing::Test {
protected:
    ArtBakerTest() { content.Write("art/palette.css", ".ink{fill:#000}"); }

    /// The body starts on line 2.
    void Draw(const std::string& name, std::string_view attributes, std::string_view body) {
        content.Write("art/" + name + ".svg",
                      fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='80' {}>\n{}</svg>",
                                  attributes, body));
    }
    std::vector<std::string> Bake() { return BakeArt(content.Root(), out.Root()); }

    TempFolder content, out;
};

TEST_F(ArtBakerTest, PicturesAndSheetsKeepTheirBoxesWhenTrimmed) {
    Draw("A/deep/Panel", "data-pivot='10 70' data-slice='1 2 3 4' data-scale='2'",
         "<rect x='20' y='10' width='30' height='20'/>");
    Draw("A/Icons", "data-sheet='true'", R"(
        <g id='Left' data-box='0 0 40 40'><rect width='100' height='10'/><variant name='Twin'/></g>
        <g id='Right' data-box='50 20 40 40' data-pivot='60 60'><rect x='60' y='30' width='5' height='5'/></g>)");
    ASSERT_THAT(Bake(), IsEmpty());

    const SpriteBank bank(out.Root() / "art");
    // The folder "deep" does not show in the sprite's name; only the first folder does.
    const Sprite& panel = *bank.Find("A/Panel");
    EXPECT_EQ(panel.size, Vec2(100, 80));
    // The pivot 10 70 lies 80 - 70 = 10 above the bottom.
    EXPECT_EQ(panel.pivot, Vec2(10, 10));
    // The slice is given as left, top, right, bottom and comes out as left, bottom, right, top.
    EXPECT_EQ(panel.border, Vec4(1, 4, 3, 2));
    // The rectangle covers x 20 to 50 and, flipped, y 50 to 70. One texel is added on each side,
    // which at scale 2 is half an art pixel. The texture part is therefore (30 + 1) * 2 = 62
    // texels wide.
    EXPECT_EQ(panel.ink, (Rect{{19.5f, 49.5f}, {50.5f, 70.5f}}));
    EXPECT_NEAR(panel.uv.Size().x * float(panel.texture->Width()), 62, 0.01);

    // Pivots are given in the sheet's coordinates: 60 - 50 = 10 from the left of the box, and 60
    // is exactly its bottom edge.
    EXPECT_EQ(bank.Find("A/Right")->pivot, Vec2(10, 0));
    // At scale 1 the added texel is a whole art pixel. The rectangle at 10 to 15 across and 25 to
    // 30 up within its box grows to 9 to 16 and 24 to 31.
    EXPECT_EQ(bank.Find("A/Right")->ink, (Rect{{9, 24}, {16, 31}}));
    // The variant has the shape of the group it stands in. The 100 wide bar is cut off at the box,
    // so only its lower edge has room for the extra texel: 30 becomes 29.
    EXPECT_EQ(bank.Find("A/Twin")->ink, (Rect{{0, 29}, {40, 40}}));
    EXPECT_EQ(bank.Find("A/Icons"), nullptr);
}

TEST_F(ArtBakerTest, APictureKnowsWhereItIsSolidAndWhereItHoldsNothing) {
    // Two opaque blocks with a wide gap between them, at two art pixels to a texel.
    Draw("A/Gap", "data-scale='2'",
         "<rect x='2' y='2' width='30' height='60'/><rect x='70' y='40' width='28' height='38'/>");
    ASSERT_THAT(Bake(), IsEmpty());

    const SpriteBank bank(out.Root() / "art");
    const Sprite& gap = *bank.Find("A/Gap");
    // The larger block, kept four art pixels (a filtered sample's reach) from its edges; y runs up.
    EXPECT_EQ(gap.solid, (Rect{{6, 22}, {28, 74}}));
    ASSERT_FALSE(gap.pieces.empty());
    float area = 0;
    // The pieces have to stay within the ink, leave out the gap and together cover clearly less
    // than the whole ink box.
    for (const Rect& piece : gap.pieces) {
        area += piece.Size().x * piece.Size().y;
        EXPECT_TRUE(gap.ink.Contains(piece.min) && gap.ink.Contains(piece.max));
        EXPECT_FALSE(piece.Contains({50, 40})) << "the middle of the gap";
    }
    EXPECT_LT(area, 0.85f * gap.ink.Size().x * gap.ink.Size().y);
    // Points near two opposite corners of each block, where pieces cut too small would show first.
    for (const Vec2& inked : {Vec2(3, 17), Vec2(31, 77), Vec2(71, 3), Vec2(97, 39)}) {
        EXPECT_TRUE(std::ranges::any_of(gap.pieces, [&](const Rect& piece) { return piece.Contains(inked); }))
            << inked.x << ' ' << inked.y;
    }
}

TEST_F(ArtBakerTest, PiecesThatMeetShareTheirEdgesExactly) {
    // Steps at three texels to an art pixel, so that the pieces' corners fall on thirds, which no decimal holds.
    Draw("A/Steps", "data-scale='3'",
         "<rect x='5' y='5' width='90' height='20'/><rect x='5' y='25' width='55' height='30'/>"
         "<rect x='5' y='55' width='20' height='20'/>");
    ASSERT_THAT(Bake(), IsEmpty());

    const SpriteBank bank(out.Root() / "art");
    const Sprite& steps = *bank.Find("A/Steps");
    int meetings = 0;
    for (const Rect& piece : steps.pieces) {
        for (const Rect& other : steps.pieces) {
            for (const auto& [side, facing] :
                 {std::pair(piece.max.x, other.min.x), std::pair(piece.max.y, other.min.y)}) {
                // Sides this close are meant to be one edge, since different edges lie at least a
                // third of an art pixel apart. They must then be equal to the last bit, or a
                // hairline could show between the pieces or they could overlap.
                if (std::abs(side - facing) > 0.01f) continue;
                ++meetings;
                EXPECT_EQ(side, facing) << "a piece's side and the one it meets";
            }
        }
    }
    // Without this the loops could pass with no two pieces meeting.
    EXPECT_GE(meetings, 2);
}

TEST_F(ArtBakerTest, FilesAndSetsWithPagesOfTheirOwnShareNone) {
    for (const char* name : {"A/One", "A/Two"}) Draw(name, "", "<circle cx='50' cy='40' r='9'/>");
    // A variant follows its file onto the file's own pages.
    Draw("A/Alone", "data-own-pages='true'", "<circle cx='50' cy='40' r='9'/><variant name='Also'/>");
    // A sheet of two sets and a sprite in neither.
    std::string sheet;
    // The two Blue sprites share a set and so a page. Red has a set to itself, which its variant
    // joins, and the empty name of Plain means the common pages.
    for (const auto& [id, set] : {std::pair("BlueShut", "Blue"), {"BlueOpen", "Blue"}, {"Red", "Red"}, {"Plain", ""}}) {
        sheet += fmt::format("<g id='{}' data-box='0 0 20 20' data-page='{}'><rect width='20' height='20'/>{}</g>", id,
                             set, set == std::string("Red") ? "<variant name='RedToo'/>" : "");
    }
    Draw("A/Sheet", "data-sheet='true'", sheet);
    ASSERT_THAT(Bake(), IsEmpty());

    const SpriteBank bank(out.Root() / "art");
    // Sprites on the same page have the same texture pointer, so comparing pointers compares
    // pages.
    const auto page = [&](const char* name) { return bank.Find(name)->texture; };
    EXPECT_EQ(page("A/One"), page("A/Two"));
    EXPECT_EQ(page("A/Alone"), page("A/Also"));
    EXPECT_NE(page("A/Alone"), page("A/One"));
    EXPECT_EQ(page("A/BlueShut"), page("A/BlueOpen"));
    EXPECT_EQ(page("A/Red"), page("A/RedToo"));
    EXPECT_EQ(page("A/Plain"), page("A/One"));
    for (const char* other : {"A/One", "A/Alone", "A/Red"}) EXPECT_NE(page("A/BlueShut"), page(other)) << other;
    EXPECT_NE(page("A/Red"), page("A/One"));
}

TEST_F(ArtBakerTest, AFileKeepsItsSpritesOnOnePageWhereTheyFit) {
    // Seven sprites of 450 by 600 pixels for each file, where a page holds twelve.
    for (const char* name : {"One", "Two"}) {
        std::string sheet;
        for (int index = 0; index < 7; ++index) {
            // The box of 45 by 60 at scale 10 gives the 450 by 600 pixels.
            sheet += fmt::format("<g id='{}{}' data-box='0 0 45 60'><rect width='45' height='60'/></g>", name, index);
        }
        Draw(fmt::format("A/{}", name), "data-sheet='true' data-scale='10'", sheet);
    }
    ASSERT_THAT(Bake(), IsEmpty());

    const SpriteBank bank(out.Root() / "art");
    for (const char* name : {"A/One", "A/Two"}) {
        for (int index = 1; index < 7; ++index) {
            EXPECT_EQ(bank.Find(fmt::format("{}{}", name, index))->texture,
                      bank.Find(fmt::format("{}0", name))->texture)
                << name << ' ' << index;
        }
    }
    // After the first file's seven sprites, five of the second would still fit on the page. It
    // moves on whole instead of being split.
    EXPECT_NE(bank.Find("A/One0")->texture, bank.Find("A/Two0")->texture);
}

TEST_F(ArtBakerTest, FaultsNameTheirFileAndLine) {
    // The number after Bad.svg: is the line of the faulty element, with the body starting at 2.
    // The borders 60 + 60 are wider than the picture's 100, scale 50 makes 100 by 80 into 5000 by
    // 4000, and the last variant takes the name of the picture itself.
    const struct {
        const char *attributes, *body, *error;
    } cases[] = {
        {"", "\n<g></rect>", "Bad.svg:3: "},
        {"", "<text>hi</text>", "Bad.svg:2: art holds no <text>"},
        {"", "<use href='#gone'/>", "Bad.svg:2: <use> of \"#gone\""},
        {"", "<g id='a'/>\n<g id='a'/>", "Bad.svg:3: the id \"a\" is used twice"},
        {"data-pivot='3'", "", "Bad.svg:1: data-pivot needs 2"},
        {"data-slice='60 0 60 0'", "", "Bad.svg:1: the borders"},
        {"data-scale='50'", "", "Bad.svg:1: bakes to 5000x4000"},
        {"data-sheet='true'", "<g id='a'/>", "Bad.svg:2: <g> needs data-box"},
        {"", "<g id='a' data-pivot='0 0' data-parent='b'/>", "Bad.svg:2: data-parent \"b\""},
        {"", "<g id='a' data-pivot='0 0' data-parent='a'/>", "Bad.svg:2: data-parent leads round"},
        {"", "\n<variant name='Bad'/>", "Bad.svg:3: \"Bad\" is also in"},
    };
    for (const auto& fault : cases) {
        Draw("A/Bad", fault.attributes, fault.body);
        // The same file is written anew for each case, and exactly one fault is wanted, so one
        // mistake must not set off a second message.
        EXPECT_THAT(Bake(), ElementsAre(HasSubstr(fault.error)));
    }
}

TEST_F(ArtBakerTest, RebakesOnlyWhatChanged) {
    // The first folder names the atlas, so these are three atlases that can be rebaked one by one.
    for (const char* name : {"Same/Dot", "Edited/Dot", "Removed/Dot"}) Draw(name, "", "<circle r='9'/>");
    ASSERT_THAT(Bake(), IsEmpty());
    // Rebaking an atlas empties its folder.
    const Path same = out.Write("art/Same/witness", ""), edited = out.Write("art/Edited/witness", "");

    Draw("Edited/Dot", "", "<circle r='8'/>");
    std::filesystem::remove_all(content.Root() / "art/Removed");
    ASSERT_THAT(Bake(), IsEmpty());
    // The empty witness files are not the baker's own. One that is still there shows that its
    // folder was not baked again.
    EXPECT_TRUE(exists(same));
    EXPECT_FALSE(exists(edited));
    EXPECT_FALSE(exists(out.Root() / "art/Removed"));

    // The palette is shared by the drawings, so a change to it rebakes even an atlas whose own
    // files stayed the same.
    content.Write("art/palette.css", ".ink{fill:#111}");
    ASSERT_THAT(Bake(), IsEmpty());
    EXPECT_FALSE(exists(same));
}

}  // namespace
