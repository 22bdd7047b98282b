/*
 * Drives a vertical list, with a sideways list in its second cell, by drags, flings, taps and the
 * wheel. The content is 2000 high in a view of 600, so it scrolls over a range of 1400. Tests read
 * the offset from where the first cell lies and let frames run until motion has settled.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetFixture.h"

namespace {

/// Ten cells of 200 in a view of 600. The second holds a list that scrolls sideways.
class ScrollViewTest : public WidgetFixture {
protected:
    ScrollViewTest() {
        Show(R"(<ScrollView name="View" size="400 600" Content="Cells">
                  <ColumnLayout name="Cells" anchor="fill-top" Fit="Height">
                    <Button name="Cell0" size="400 200"/>
                    <ScrollView name="Inner" size="400 200" Direction="Horizontal" Content="Strip">
                      <Node name="Strip" anchor="left" size="1400 200"/>
                    </ScrollView>
                    <Repeat each="i" in="2,3,4,5,6,7,8,9"><Button name="Cell$i" size="400 200"/></Repeat>
                  </ColumnLayout>
                </ScrollView>)");
    }

    ScrollView& View() const { return The<ScrollView>("View"); }
    // Unscrolled, the view's top is at 300 and the first cell's middle at 200, so the difference
    // is the distance scrolled, negative when pulled beyond the top.
    float Scrolled() const { return MiddleOf("Cell0").y - 200; }
};

TEST_F(ScrollViewTest, ADragMovesTheListAndCancelsTheClick) {
    int clicks = 0;
    The<Button>("Cell2").clicked.Add(View(), [&] { ++clicks; });
    // Ten units are too few to count as a drag, so the click survives and the list stays put.
    Drag({0, -200}, {0, -190});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scrolled(), 0);

    Drag({0, -200}, {0, 150});
    RunFor(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scrolled(), 350);
    // The normalized position is 1 at the top and 0 at the bottom: 1 - 350 / 1400 = 0.75.
    EXPECT_NEAR(View().NormalizedPosition().y, 0.75f, 1e-3f);
}

TEST_F(ScrollViewTest, AFlingCoastsUntilAPressStopsIt) {
    // Letting go without rest frames keeps the speed of the drag, so the list runs on beyond the
    // 200 it was dragged.
    Drag({0, -200}, {0, 0}, 0);
    RunFor(0.2);
    const float coasted = Scrolled();
    EXPECT_GT(coasted, 300);
    Tap({0, 0});
    RunFor(1);
    EXPECT_EQ(Scrolled(), coasted);
}

TEST_F(ScrollViewTest, TheEndsGiveAndSpringBackAlsoWhenTheContentShrinks) {
    Drag({0, 200}, {0, -200});
    // The finger went 400 past the end, but the list follows by less than half of that.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0);

    View().SetNormalizedPosition({0, 0});
    EXPECT_EQ(Scrolled(), 1400);
    while (View().Content().ChildCount() > 1) View().Content().Child(1).Destroy();
    // The one cell left is shorter than the view, so the old offset of 1400 is out of range and
    // has to spring back to 0.
    RunFor(1.5);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FALSE(View().IsMoving());
}

TEST_F(ScrollViewTest, NestedListsDivideDragsByDirectionAndTheWheelGoesToTheUprightOne) {
    Drag({100, 0}, {-150, 20});
    // The strip can move 1400 - 400 = 1000, and 250 of that is 0.25.
    EXPECT_NEAR(The<ScrollView>("Inner").NormalizedPosition().x, 0.25f, 1e-3f);
    EXPECT_EQ(Scrolled(), 0);
    // This drag also starts on the inner list, but being mostly upright it moves the outer one.
    Drag({0, -50}, {20, 50});
    EXPECT_EQ(Scrolled(), 100);

    Send({.kind = Input::Kind::Wheel, .wheel = 5});
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_NEAR(The<ScrollView>("Inner").NormalizedPosition().x, 0.25f, 1e-3f);
}

TEST_F(ScrollViewTest, CentresACellThatWasAddedInThisFrame) {
    Node& added = NodeNamed("Cell9").Clone(&View().Content());
    added.SetName("Added");
    added.SetSiblingIndex(5);
    // No frame has arranged the clone yet, so the position has to come from a fresh layout. With
    // eleven cells its middle is 1100 down, the offset 1100 - 300 = 800, and the range 1600.
    View().SetNormalizedPosition(View().PositionCentering(added));
    EXPECT_EQ(MiddleOf("Added"), Vec2(0, 0));
    // Centring the first cell would need an offset of -200, so the result is held at the top.
    EXPECT_EQ(View().PositionCentering(NodeNamed("Cell0")).y, 1);
}

}  // namespace
