/*
 * Checks the camera by where things appear on the screen, and the touches that depend on it.
 * OnScreen projects nodes to screen points, which the tests compare or hand to `finger` as the
 * start and end of a gesture. Frames have to run after a gesture or a change of window before the
 * result can be read.
 */
#include "battle/effects/RouletteObject.h"
#include "battle/field/CameraObject.h"
#include "engine/host/Display.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/options/LocalGameData.h"
#include "framework/utility/Utility.h"
#include "player/record/BattlePlayData.h"
#include "player/stats/StageInfoData.h"
#include "support/BattleFixture.h"
#include "units/car/BoxObject.h"

namespace {

using testing::ElementsAre;

class CameraObjectTest : public BattleFixture {
protected:
    static Vec2 OnScreen(const Node& node) {
        return Play().MainCam()->WorldToScreenPoint(Vec3(node.Position(), node.Depth()));
    }
    static Vec2 OnScreen(const std::shared_ptr<CarBoxInfo>& box) { return OnScreen(box->BoxObj->GetNode()); }
};

TEST_F(CameraObjectTest, TheViewKeepsItsWidthOnAnyScreenAndFollowsTheCar) {
    EnterStage();
    const float edge = Utility::CameraEdge;
    // The car halts StopDistance short of a barrack, so the view must reach further than that for
    // the barrack to show.
    EXPECT_GT(edge, LocalGameData::Value().StopDistance + 2);
    // Kept as a fraction of the width, so that it can be compared after the window changes size.
    const float share = OnScreen(Car().GetNode()).x / Display::Size().x;

    Display::Get().SetWindowSize({540, 1170});
    RunFor(2);
    EXPECT_NEAR(Utility::CameraEdge, edge, 0.01f);
    // A viewport x of 1 is the right border, so CameraEdge lies one unit outside the view.
    EXPECT_NEAR(Play().MainCam()->WorldToViewportPoint({edge - 1, 0, 0}).x, 1, 0.01f);

    StartBattle();
    Hurt(Barrack(), 1e9f);
    RunFor(4);
    // Without this, a car that never moved would pass the next check too.
    EXPECT_GT(Car().Pos().x, 4);
    EXPECT_NEAR(OnScreen(Car().GetNode()).x / Display::Size().x, share, 0.03f);
}

TEST_F(CameraObjectTest, OverlappingShakesLeaveTheCameraWhereItWas) {
    EnterStage();
    const Node& camera = Play().MainCam()->GetNode();
    const Vec2 place = camera.LocalPosition();
    // The second shake starts while the first still displaces the camera. If it took that place
    // for its home, the camera would end up off `place`.
    for (int shake = 0; shake < 2; ++shake) {
        Play().Cam->OnShake();
        RunFrames(3);
        EXPECT_NE(camera.LocalPosition(), place);
    }
    RunFor(1);
    EXPECT_LT(glm::distance(camera.LocalPosition(), place), 1e-4f);
}

TEST_F(CameraObjectTest, BoxesAreDraggedAlongTheColumnButOnlyInTheLobby) {
    EnterStage();
    const auto saw = AddBox(Saw), flamer = AddBox(Flamer), gatling = AddBox(Gatling);
    RunFor(0.5);
    const CarBoxList& boxes = Car().Info->BoxInfos;
    // These points stand for the three slots from here on, whichever box sits in them.
    const Vec2 bottom = OnScreen(saw), middle = OnScreen(flamer), top = OnScreen(gatling);

    finger.Drag(bottom, top);
    RunFrames();
    EXPECT_THAT(boxes, ElementsAre(flamer, gatling, saw));
    // BoxNumber counts from 0 at the bottom, so the third slot is 2.
    EXPECT_EQ(saw->SelectWeapon->BoxNumber, 2);
    EXPECT_LT(glm::distance(OnScreen(saw), top), 1);

    // Held on the seam between two slots, it must not swap back and forth; let go in the open, it snaps back.
    for (const float seconds : {0.4f, 0.4f + static_cast<float>(FrameSeconds)}) {
        // The durations differ by one frame, so a box that swapped on every frame would be caught
        // out of place by one of them. The finger ends 300 to the side of the column.
        finger.Drag(bottom, (bottom + middle) * 0.5f + Vec2(300, 0), seconds);
        RunFrames();
        EXPECT_THAT(boxes, ElementsAre(flamer, gatling, saw));
        EXPECT_LT(glm::distance(OnScreen(flamer), bottom), 1);
    }

    StartBattle();
    finger.Drag(bottom, top);
    // The same gesture reordered the boxes in the lobby; here the order stays as it was.
    EXPECT_THAT(boxes, ElementsAre(flamer, gatling, saw));
}

TEST_F(CameraObjectTest, TheRouletteStandsOnTheRoadAndOpensAtATap) {
    EnterStage();
    User().StageInfo()->RealStageClearCount = 3;
    Play().PlayData()->FaileCount = 9;
    // The record is arranged before the battle starts, and felling the barrack then brings out the
    // roulette.
    Play().PlayData()->LastBarrackNumber = 1;
    StartBattle();
    Hurt(Barrack(), 1e9f);
    RunFrames(3);
    const auto* roulette = Scene::Get().FindComponent<RouletteObject>();
    ASSERT_TRUE(roulette);
    // Lets the car drive until the roulette is less than 9 units ahead, near enough to be tapped.
    RunUntil([&] { return roulette->GetNode().Position().x - Car().Pos().x < 9; });
    Shot("roulette");

    const Collider& body = *roulette->GetNode().GetBelow<Collider>();
    // The collider may sit off its node, so the tap aims at the node's position plus the offset.
    finger.Tap(Play().MainCam()->WorldToScreenPoint(Vec3(body.GetNode().Position() + body.Offset(), 0)));
    Settle();
    EXPECT_TRUE(IsOpen(eUIType::Roulette));
}

}  // namespace
