#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/WidgetFixture.h"

namespace {

class CanvasDrawingTest : public WidgetFixture {
protected:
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
    EXPECT_NEAR(shot.At(Canvas::CanvasToScreen({90, 0})).r, 0.5f, 0.01f);
    EXPECT_EQ(shot.At(Canvas::CanvasToScreen({110, 0})).r, 0);
    EXPECT_EQ(shot.At(Canvas::CanvasToScreen({0, 0})), (Color{0, 1, 0, 1}));
    EXPECT_EQ(Fonts::Get().Atlas().GlyphCount(), 1u) << "the cell out of view was drawn";
}

}  // namespace
