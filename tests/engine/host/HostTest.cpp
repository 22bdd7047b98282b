/*
 * Feeds the host's display, input and link handling from test code and checks their answers, along
 * with the float-to-int conversions.
 */
#include "engine/host/Display.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "support/EngineFixture.h"

namespace {

using HostTest = EngineFixture;

TEST_F(HostTest, TheViewIsLetterboxedToPortrait) {
    // The view's height stays between 16/9 and 21/9 of its width. At 1280 high it is 720 wide,
    // which leaves (1920 - 720) / 2 = 600 at each side; at 450 wide it is 1050 high, which leaves
    // 475 above and below.
    const std::pair<Vec2, Rect> cases[] = {
        {{1080, 2340}, {{0, 0}, {1080, 2340}}},
        {{1920, 1280}, {{600, 0}, {1320, 1280}}},
        {{450, 2000}, {{0, 475}, {450, 1525}}},
    };
    for (const auto& [window, view] : cases) {
        Display::Get().SetWindowSize(window);
        EXPECT_EQ(Display::Get().View(), view) << window.x << "x" << window.y;
    }
}

TEST_F(HostTest, ATapBetweenTwoFramesIsSeenDownAndThenUp) {
    // Both events wait before the first frame. The release has to hold over to the second, or the
    // press would never be seen.
    Input::Get().Post({Input::Kind::Press, {5, 5}});
    Input::Get().Post({Input::Kind::Release, {6, 6}});
    RunFrames();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && Input::Pointer() == Vec2(5));
    RunFrames();
    EXPECT_TRUE(!Input::PointerHeld() && !Input::PointerPressed() && Input::Pointer() == Vec2(6));
}

TEST_F(HostTest, OnlyWebAndMailLinksAreOpened) {
    for (const char* link : {"--help", "file:///etc/passwd", "", "https://example.org/a b;c"})
        Host::Get().OpenLink(link);
    EXPECT_THAT(Host::Get().SimulatedLinks(), testing::ElementsAre("https://example.org/a b;c"));
}

TEST(MathTest, ConversionsToIntSaturate) {
    EXPECT_EQ(FloorToInt(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(CeilToInt(-std::numeric_limits<float>::infinity()), std::numeric_limits<int>::min());
    EXPECT_EQ(ToInt(std::nanf("")), 0);
    // Rounds down, not towards zero.
    EXPECT_EQ(FloorToInt(-0.5f), -1);
}

}  // namespace
