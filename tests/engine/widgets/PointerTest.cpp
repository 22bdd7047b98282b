/*
 * Checks how the canvas follows the window, which widget a point hits, and when a press becomes a
 * click. Points are given in canvas units and turned into screen points before they reach the hit
 * test or the input queue. Events go through real frames, so a test sees the same order of down,
 * up and click calls as a running game.
 */
#include "engine/host/Display.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/Widgets.h"

namespace {

using PointerTest = WidgetFixture;

class TracingButton final : public Button {
public:
    std::string trace;

    void OnPointerDown(const PointerEvent&) override { trace += "down "; }
    void OnPointerUp(const PointerEvent&) override { trace += "up "; }
    void OnPointerClick(const PointerEvent&) override { trace += "click "; }
};

std::string HitAt(Vec2 point) {
    const Node* hit = Widgets::Get().HitTest(Canvas::CanvasToScreen(point));
    return hit ? hit->Name() : "";
}

TEST_F(PointerTest, TheCanvasKeepsItsWidthAndGrowsTaller) {
    Node& canvas = Show(R"(<Node name="Corner" anchor="top-right" size="100 100"/>)");
    EXPECT_EQ(canvas.Size(), Vec2(1080, 1920));
    // 270 pixels for 1080 units is a scale of 0.25, so a height of 630 becomes 2520 units and the
    // corner node covers 25 pixels. The canvas's middle lies at y = -500 in the world, which puts
    // its top edge at 1260 - 500 = 760.
    Display::Get().SetWindowSize({270, 630});
    RunFrames();
    EXPECT_EQ(canvas.Size(), Vec2(1080, 2520));
    EXPECT_EQ(Canvas::ScreenRectOf(NodeNamed("Corner")).min, Vec2(245, 605));
    EXPECT_EQ(canvas.Get<Canvas>()->ScreenToWorld({270, 630}), Vec2(540, 760));
}

TEST_F(PointerTest, HitsTheTopmostThingThatStopsThePointer) {
    // This canvas stays in the scene when the next one is shown, but lookups by name then search
    // only the newer canvas. The higher sorting order keeps Front above Back, although it was made
    // first.
    Show(R"(<Button name="Front" pos="0 800" size="100 100"/>)").Get<Canvas>()->SortingOrder = 1;
    Show(R"(<Button name="Back" size="400 1900"/>
            <Image name="Picture" size="100 100"/>
            <Image name="Panel" pos="0 200" size="100 100" Blocks="true"/>
            <Button name="Flat" pos="0 400" size="100 100" scale="0"/>
            <CanvasGroup name="Ghost" TakesPointer="false"><Button name="A" pos="0 600" size="100 100"/></CanvasGroup>
            <ClipRect name="Window" pos="0 -400" size="100 100"><Button name="Clipped" size="300 300"/></ClipRect>)");

    // Where Back is the answer, whatever lies above it lets the pointer through: a picture that
    // does not block, a button scaled to nothing, a group that takes no pointer, or the part of
    // Clipped outside its window. At x = 300 the point is beyond Back's half width of 200.
    const std::pair<Vec2, const char*> cases[] = {{{0, 0}, "Back"},       {{0, 200}, "Panel"},  {{0, 400}, "Back"},
                                                  {{0, 600}, "Back"},     {{0, 800}, "Front"},  {{300, 0}, ""},
                                                  {{0, -400}, "Clipped"}, {{100, -400}, "Back"}};
    for (const auto& [point, name] : cases) EXPECT_EQ(HitAt(point), name) << point.x << " " << point.y;
    EXPECT_TRUE(Widgets::Get().FindPointOn(The<Button>("Clipped")));
    EXPECT_FALSE(Widgets::Get().FindPointOn(The<Button>("A")));
}

TEST_F(PointerTest, AClickNeedsAnUnbrokenPressThatEndsOnTheButton) {
    Show(R"(<Node name="Button" size="200 200"/>)");
    auto& button = NodeNamed("Button").Add<TracingButton>();
    // Presses in the middle, runs one frame with `allow(false)` in force, and lifts that again
    // before the release, so only the interruption itself can cost the click. Emptying the trace
    // lets the next case start afresh.
    const auto traceOf = [&](Vec2 end, const std::function<void(bool)>& allow) {
        Send(Input::Kind::Press, {0, 0});
        allow(false);
        RunFrames();
        allow(true);
        Send(Input::Kind::Release, end);
        return std::exchange(button.trace, "");
    };
    EXPECT_EQ(traceOf({80, 0}, [](bool) {}), "down up click ");
    EXPECT_EQ(traceOf({300, 0}, [](bool) {}), "down up ");
    EXPECT_EQ(traceOf({0, 0}, [](bool on) { Widgets::Get().inputEnabled = on; }), "down up ");
    // A button that is switched off while pressed gets no up call either, even though it is active
    // again by the time of the release.
    EXPECT_EQ(traceOf({0, 0}, [&](bool on) { button.GetNode().SetActive(on); }), "down ");
}

TEST_F(PointerTest, AButtonMayDestroyItsOwnCanvasButNotWhileItIsNotInteractable) {
    const Handle<Node> canvas = Show(R"(<Button name="Close" size="200 200" Interactable="false"/>)");
    Button& close = The<Button>("Close");
    close.clicked.Add(close, [&] { canvas->Destroy(); });
    // This tap must leave the canvas alone, because the button is not interactable yet.
    Tap({0, 0});
    ASSERT_TRUE(canvas);
    close.Interactable = true;
    Tap({0, 0});
    EXPECT_FALSE(canvas);
    // Tapping where the destroyed button was must reach nothing that is left of it.
    Tap({0, 0});
    EXPECT_TRUE(Widgets::Get().LiveButtons().empty());
}

}  // namespace
