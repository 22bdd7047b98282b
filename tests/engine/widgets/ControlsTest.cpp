/*
 * Drives a slider, a text field and a dropdown with simulated taps, drags and typing, then reads
 * their values and the widgets that show them. Positions are canvas units with the origin in the
 * middle. The controls find their parts, such as Fill, Knob or Caption, by the names given in the
 * template.
 */
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetFixture.h"

namespace {

using ControlsTest = WidgetFixture;

TEST_F(ControlsTest, ASliderClampsToItsRangeAndFollowsThePointerOnlyWhenAsked) {
    Show(R"(<Slider name="Bar" size="400 40" Fill="Fill" Knob="Knob" MaxValue="200" Value="50">
              <Image name="Fill" anchor="fill"/><Node name="Knob"/>
            </Slider>)");
    Slider& slider = The<Slider>("Bar");
    Tap({100, 0});
    // The tap would have meant 150, but the slider is not interactable yet, so 50 of 200 stays.
    EXPECT_EQ(The<Image>("Fill").FillAmount, 0.25f);

    slider.Interactable = true;
    Drag({0, 0}, {100, 300});
    // The bar runs from -200 to 200, so x = 100 is three quarters of 200. The height of the
    // pointer does not matter.
    EXPECT_FLOAT_EQ(slider.Value(), 150);
    EXPECT_EQ(MiddleOf("Knob"), Vec2(100, 0));

    slider.SetMaxValue(0);
    EXPECT_EQ(slider.Value(), 0);
    // An empty range must give 0, not the NaN of 0 / 0.
    EXPECT_EQ(The<Image>("Fill").FillAmount, 0);
}

TEST_F(ControlsTest, AFieldTakesTypingWhileItHasTheFocus) {
    Show(
        R"(<InputField name="Field" size="400 100" Label="Text" Text="Code" MaxLength="4"><Label name="Text"/></InputField>)");
    const auto type = [&](std::string text) { Send({.kind = Input::Kind::Text, .text = std::move(text)}); };
    // Nothing has the focus yet, so the text goes nowhere.
    type("x");
    EXPECT_EQ(The<Label>("Text").Text(), "Code");

    Tap({0, 0});
    EXPECT_TRUE(Input::Get().wantsText);
    type("a\nb가나다");
    // The newline is dropped, and MaxLength counts characters, not bytes: the fourth is 나, and 다
    // is left out.
    EXPECT_EQ(The<InputField>("Field").Text(), "ab가나");
    // Removes a whole character, which here is three bytes of UTF-8.
    Send({Input::Kind::Erase});
    Tap({0, 500});
    type("x");
    EXPECT_EQ(The<Label>("Text").Text(), "ab가");
    EXPECT_FALSE(Input::Get().wantsText);
}

TEST_F(ControlsTest, ADropdownOpensOverItsScreenAndReportsOnlyChanges) {
    // Cover comes later in the tree and blocks taps right below the dropdown, so the open list has
    // to come before it to be tapped.
    Show(R"(<Node name="Screen" anchor="fill">
              <Dropdown name="Choice" pos="0 -800" size="300 100" Caption="Caption" List="List" Item="Item" Options="a,b,c">
                <Label name="Caption"/>
                <ColumnLayout name="List" anchor="bottom" pivot="0.5 1" Fit="Both">
                  <Button name="Item" size="300 100"><Label name="Text"/></Button>
                </ColumnLayout>
              </Dropdown>
              <Image name="Cover" pos="0 -910" size="1080 100" Blocks="true"/>
            </Node>)");
    Dropdown& dropdown = The<Dropdown>("Choice");
    std::vector<int> changes;
    dropdown.valueChanged.Add(dropdown, [&](int index) { changes.push_back(index); });

    for (const char* item : {"Item_2", "Item_2", "Item_1"}) {
        Tap({0, -800});
        // The item is looked up only now, after the first tap has opened the list.
        Tap(MiddleOf(item));
    }
    // Choosing 2 a second time reports nothing.
    EXPECT_THAT(changes, testing::ElementsAre(2, 1));
    EXPECT_EQ(The<Label>("Caption").Text(), "b");

    Tap({0, -800});
    Tap({0, 500});
    EXPECT_FALSE(dropdown.IsOpen());
    Tap({0, -800});
    NodeNamed("Screen").SetActive(false);
    EXPECT_FALSE(dropdown.IsOpen());

    NodeNamed("Screen").SetActive(true);
    Tap({0, -800});
    ASSERT_TRUE(dropdown.IsOpen());
    NodeNamed("Screen").Destroy();
    // Runs a frame after the screen was destroyed with its list open, to show that nothing still
    // reaches for it.
    RunFrames();
}

}  // namespace
