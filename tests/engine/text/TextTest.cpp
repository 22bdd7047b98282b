/*
 * Checks text from font fallback and shaping to line breaks, shrinking labels and the glyph atlas.
 * Most tests shape a string with the current list of faces and reduce the result to plain strings,
 * such as the face of each glyph or the lines that the layout made. The label tests go through
 * real widgets, whose size and layout follow from the same steps.
 */
#include "engine/base/Parse.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public WidgetFixture {
protected:
    static ShapedText Shape(std::string_view text) { return ShapeText(text, Fonts::Get().Faces()); }

    /// For each glyph, the place of its face in the list.
    static std::string FacesOf(std::string_view text) {
        const auto faces = Fonts::Get().Faces();
        std::string places;
        // The loop keeps the whole temporary ShapedText alive, since it binds to a member of it.
        // One digit per glyph is readable only while the list has fewer than ten faces.
        for (const ShapedGlyph& glyph : Shape(text).glyphs) {
            places += std::to_string(std::ranges::find(faces, glyph.face) - faces.begin());
        }
        return places;
    }

    /// The lines that `text` breaks into in a box a little wider than `widest`.
    static std::vector<std::string> LinesOf(std::string_view text, std::string_view widest) {
        const ShapedText shaped = Shape(text);
        // The slack of 2 keeps rounding from pushing out the last glyph of `widest`.
        const TextLayout layout = LayOutText(shaped, {}, {LayOutText(Shape(widest), {}, {}).extent.x + 2, 0});
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Needs at least one glyph, so `text` must not be empty.
        float baseline = layout.glyphs.front().position.y;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            // Only a drop of at least the text size starts a new line. Smaller shifts, as of
            // accents placed on their own, stay on the current one.
            if (glyph.position.y > baseline - layout.size) continue;
            // Clusters are offsets into the shaped text, so the line is what lies between two
            // starts, without the space or newline at the break.
            lines.emplace_back(Trim(std::string_view(shaped.text).substr(start, glyph.cluster - start)));
            start = glyph.cluster;
            baseline = glyph.position.y;
        }
        lines.push_back(shaped.text.substr(start));
        return lines;
    }
};

TEST(DistanceFieldTest, MeasuresTheDistanceToTheEdgeFromBothSides) {
    GreyImage rightHalf{40, 8, std::vector<std::uint8_t>(40 * 8)};
    // Full from column 20 on, which puts the edge at 10 once the field has halved the width.
    for (int i = 0; i < 40 * 8; ++i) rightHalf.pixels[i] = i % 40 >= 20 ? 255 : 0;

    const GreyImage field = MakeDistanceField(rightHalf, 2, 8);
    ASSERT_EQ(field.width, 20);
    for (int x = 0; x < field.width; ++x) {
        // One half lies on the edge, and the value reaches 0 or 1 at 8 pixels from it: column 10
        // has its centre half a pixel inside, so 0.5 + 0.5 / 16 = 0.53.
        EXPECT_NEAR(field.pixels[field.width + x] / 255.0, Clamp01(0.5f + (x + 0.5f - 10) / 16), 0.02) << x;
    }
}

TEST_F(TextTest, FallsBackByScriptSoThatWordsKeepOneFace) {
    EXPECT_EQ(FacesOf("Ete"), "000");
    // The first face has "t", as the line above shows, but the accents move the whole word to the
    // second. The space and the digit return to the first.
    EXPECT_EQ(FacesOf("Été 5"), "11100");
    EXPECT_EQ(FacesOf("A가あก7"), "00230");
    EXPECT_EQ(FacesOf("갂"), "2") << "the first face has an empty outline for it";
    EXPECT_TRUE(Fonts::Get().HasGlyph(U'갂'));
    EXPECT_FALSE(Fonts::Get().HasGlyph(U'ሀ'));
}

TEST_F(TextTest, AFontThatIsNotInstalledIsReportedAndSkipped) {
    Fonts::Get().SetFallbacks({"No Such Family", "/no/such/file.ttf", "Dosis"});
    EXPECT_EQ(Fonts::Get().Faces().size(), 1u);
    EXPECT_THAT(log.TakeErrors(), testing::AllOf(HasSubstr("No Such Family"), HasSubstr("file.ttf")));
}

TEST_F(TextTest, ColourTagsNestAndMalformedOnesAreText) {
    const ShapedText shaped = Shape("a<color=#FF0000>b<color=#00ff0080>c</color>d</color>e");
    EXPECT_EQ(shaped.text, "abcde");
    ASSERT_EQ(shaped.colors.size(), 2u);
    // Ranges count in the text without tags and leave out their end: 1 to 4 is "bcd", and the
    // inner tag covers only "c".
    EXPECT_THAT(shaped.colors[0], testing::FieldsAre(1, 4, Color{1, 0, 0, 1}));
    EXPECT_THAT(shaped.colors[1], testing::FieldsAre(2, 3, Color{0, 1, 0, 128 / 255.0f}));

    // Among these are a bad digit count, a space among the digits, a tag without its end and bytes
    // that are no valid UTF-8; all must come through unchanged.
    for (const char* text : {"a < b", "<color=#12>x", "<color=# 12345>x", "<color=#123456", "x</color>", "\xff\xe0"}) {
        EXPECT_EQ(Shape(text).text, text);
    }
}

TEST_F(TextTest, BreaksLinesByTheRulesOfEachScript) {
    EXPECT_THAT(LinesOf("one two three\nfour", "one two t"), ElementsAre("one two", "three", "four"));
    EXPECT_THAT(LinesOf("좀비를 물리치세요", "좀비를 물리치"), ElementsAre("좀비를", "물리치세요"));
    // The full stop no longer fits and may not begin a line, so it takes the character before it
    // along.
    EXPECT_THAT(LinesOf("敵を倒す。次へ", "敵を倒す"), ElementsAre("敵を倒", "す。次へ"));
    // Thai has no spaces between words, so the break has to be found from the words themselves.
    EXPECT_THAT(LinesOf("ภาษาไทย", "ภาษาไท"), ElementsAre("ภาษา", "ไทย"));
    // With no place to break, the word is cut where the box ends.
    EXPECT_THAT(LinesOf("mmmmm", "mmm"), ElementsAre("mmm", "mm"));
}

TEST_F(TextTest, ShrinksRatherThanCutAWordAndSaysWhenThatIsNotEnough) {
    Show(R"(<Label name="Text" size="900 200" Size="60" MinSize="30" Text="Reinforcements"/>)");
    Label& label = The<Label>("Text");
    const float fullWidth = label.PreferredSize().x;
    EXPECT_EQ(label.CurrentLayout().size, 60);

    label.GetNode().SetSize({fullWidth * 0.75f, 200});
    EXPECT_NEAR(label.CurrentLayout().size, 45, 1);
    EXPECT_EQ(label.CurrentLayout().lineCount, 1);
    EXPECT_FALSE(label.Overflows());

    // Would need a size of 24, below MinSize, so the label stays at 30 and overflows.
    label.GetNode().SetSize({fullWidth * 0.4f, 200});
    EXPECT_EQ(label.CurrentLayout().size, 30);
    EXPECT_TRUE(label.Overflows());
}

TEST_F(TextTest, LabelsFollowTheFontListAndMeasureWithoutRasterising) {
    Show(R"(<Label name="Text" Fit="Both" Text="Scrapline"/>)");
    const float before = NodeNamed("Text").Size().x;
    Fonts::Get().SetFallbacks(Fonts::ListFor("French"));
    // The label measures itself again only when a frame runs.
    RunFrames();
    EXPECT_NE(NodeNamed("Text").Size().x, before);
    EXPECT_FALSE(The<Label>("Text").Overflows());
    EXPECT_EQ(Fonts::ListFor("Korean"), Fonts::ListFor("default"));

    Fonts::Get().AddCharacters("0110");
    // Still empty although a label has been laid out: measuring takes no glyph images.
    EXPECT_EQ(Fonts::Get().Atlas().GlyphCount(), 0u);
    Fonts::Get().RasteriseQueued();
    Fonts::Get().RasteriseQueued();
    // Only "0" and "1": repeated characters count once, and the second call finds nothing left to
    // do.
    EXPECT_EQ(Fonts::Get().Atlas().GlyphCount(), 2u);
}

}  // namespace
