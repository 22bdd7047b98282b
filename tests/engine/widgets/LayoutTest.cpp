/*
 * Checks where rows, columns and grids put their children. Each test shows markup, which runs a
 * frame, then compares sizes and rounded middles, measured from the canvas's middle with y
 * pointing up.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/WidgetFixture.h"

namespace {

using LayoutTest = WidgetFixture;

TEST_F(LayoutTest, ARowFitsItsActiveChildrenWhateverTheirAnchorsAndScale) {
    Show(R"(<RowLayout name="Row" Fit="Both" Spacing="10" Padding="20 0 0 0" Align="Top">
              <Node name="A" size="100 100" anchor="top-left"/>
              <Node name="Hidden" size="100 300" active="false"/>
              <LayoutItem name="Badge" size="500 500" Ignore="true"/>
              <Node name="B" size="50 40" scale="0"/>
            </RowLayout>)");
    // The width is 20 + 100 + 10 + 50: inactive and ignored children take neither room nor
    // spacing, while B counts in full despite its scale of 0.
    EXPECT_EQ(NodeNamed("Row").Size(), Vec2(180, 100));
    EXPECT_EQ(MiddleOf("A"), Vec2(-20, 0));
    EXPECT_EQ(MiddleOf("B"), Vec2(65, 30));
    EXPECT_EQ(MiddleOf("Badge"), Vec2(0, 0));
}

TEST_F(LayoutTest, GrowingChildrenShareWhatIsLeft) {
    Show(R"(<RowLayout name="Row" size="720 50" Spacing="10">
              <Node name="Fixed" size="100 50"/><LayoutItem name="One" Grow="1"/><LayoutItem name="Two" Grow="2"/>
            </RowLayout>)");
    // 720 less the fixed 100 and two gaps of 10 leaves 600, shared as 200 and 400.
    EXPECT_EQ(NodeNamed("One").Size().x, 200);
    EXPECT_EQ(MiddleOf("Two"), Vec2(160, 0));
}

TEST_F(LayoutTest, WidthsFlowDownAndHeightsUpInOneFrame) {
    Show(R"(<ColumnLayout name="Column" size="340 0" pivot="0.5 1" Fit="Height" Stretch="true" Padding="20 0">
              <GridLayout name="Grid" CellSize="100 100" Fit="Height">
                <Repeat each="i" in="0,1,2,3"><Node name="Cell$i"/></Repeat>
              </GridLayout>
              <Label name="Text" Size="50" LineSpacing="1" Fit="Height" Text="Scrapline Scrapline"/>
            </ColumnLayout>)");
    // Padding leaves 300 across, so four cells make two rows (200 high) and the text two lines of
    // 50.
    EXPECT_EQ(NodeNamed("Column").Size(), Vec2(340, 300));
    EXPECT_EQ(MiddleOf("Cell3"), Vec2(-100, -150));
    EXPECT_EQ(MiddleOf("Text"), Vec2(0, -250));

    The<GridLayout>("Grid").AlignsLastRow = true;
    Arranger::Arrange(NodeNamed("Column"));
    EXPECT_EQ(MiddleOf("Cell3"), Vec2(0, -150));
}

}  // namespace
