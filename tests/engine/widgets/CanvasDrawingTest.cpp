/*
 * Draws widgets into an offscreen window and checks the captured pixels. Draw runs one frame with
 * drawing on and then captures it; points in canvas units go through CanvasToScreen before they
 * are looked up. A test first asserts that there is a window, as it may not be possible to open
 * one.
 */
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"

namespace {

class CanvasDrawingTest : public WidgetFixture {
protected:
    // Members of this class go before those of the base, so without the reset the window would be
    // closed while the engine still exists.
    ~CanvasDrawingTest() override { engine.reset(); }

    Screenshot Draw() {
        engine->RunFrame(FrameSeconds, Engine::Drawing::On);
        return Renderer::Get().Capture();
    }

    std::unique_ptr<Window> window = Window::OpenOffscreen(options.windowSize);
};

TEST_F(CanvasDrawingTest, FadesClipsAndCullsItsTree) {
    ASSERT_TRUE(window);
    Show(R"(<ClipRect name="Window" size="200 200">
              <CanvasGroup name="Group" Alpha="0.5"><Image name="Red" size="600 600" Tint="#ff0000"/></CanvasGroup>
              <ColumnLayout name="List" Spacing="400" Align="Top" pos="0 100">
                <Label name="Seen" size="200 200" Size="200" Text="&lt;color=#00ff00>I"/>
                <Label name="Unseen" size="200 200" Text="xyz"/>
              </ColumnLayout>
            </ClipRect>)");
    const Screenshot shot = Draw();
    // The clip reaches from -100 to 100: at 90 the red shows at half strength over black, at 110
    // it is cut off although the image is far wider.
    EXPECT_NEAR(shot.At(Canvas::CanvasToScreen({90, 0})).r, 0.5f, 0.01f);
    EXPECT_EQ(shot.At(Canvas::CanvasToScreen({110, 0})).r, 0);
    EXPECT_EQ(shot.At(Canvas::CanvasToScreen({0, 0})), (Color{0, 1, 0, 1}));
    // The second cell starts 600 below the first, outside the clip. Only the "I" may reach the
    // atlas; "xyz" must be skipped before its glyphs are made.
    EXPECT_EQ(Fonts::Get().Atlas().GlyphCount(), 1u) << "the cell out of view was drawn";
}

TEST_F(CanvasDrawingTest, ACaretStandsInFullViewBesideOutlinedText) {
    ASSERT_TRUE(window);
    Show(
        R"(<Image name="Back" size="1080 1920" Tint="#203040"/><Label name="Typed" size="800 300" Size="200" Text="H"/>)");
    Label& label = The<Label>("Typed");
    const Screenshot without = Draw();
    label.ShownCursor = Label::Cursor::Caret;
    const Screenshot with = Draw();

    // The caret is a bar of the text's colour as tall as an em; none of it may hide under the letter's outline.
    int shown = 0;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            const Vec2 point(x + 0.5f, y + 0.5f);
            // Counts pixels that the caret changed and that are bright. The background's red is
            // only 0x20, and a caret pixel under the dark outline would stay dark.
            shown += with.At(point) != without.At(point) && with.At(point).r > 0.95f;
        }
    }
    const float em = label.CurrentLayout().size * Canvas::ScaleFactor();  // in pixels
    // For a bar one em tall this asks for a visible width of more than a twentieth of an em.
    EXPECT_GT(shown, 0.05f * em * em);
}

}  // namespace
