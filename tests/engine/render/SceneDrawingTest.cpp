/*
 * Draws small scenes through a camera and reads single pixels back, or checks the clips, rig limbs
 * and assets behind the picture. Tests spawn nodes from XML, let Shoot draw, and ask the
 * Screenshot for colours at points whose y grows upwards. The sprites are plain red, green or
 * blue, so one pixel tells which of them is in front. Window options and catalogue files take a
 * Restart before the engine works with them.
 */
#include "ArtFixture.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/sprites/ArtAssets.h"
#include "engine/render/sprites/Rig.h"
#include "engine/render/sprites/SpriteBank.h"
#include "engine/render/sprites/SpriteRenderer.h"

namespace {

using SceneDrawingTest = ArtFixture;

// Centre of the 90 by 160 picture, where a sprite at the camera's own position lands.
constexpr Vec2 Middle{45, 80};

TEST_F(SceneDrawingTest, CameraConvertsBothWaysAndDrawsWhereItSays) {
    // The picture is 90 wide in a window of 200, which leaves a bar of 55 on each side. Screen
    // points are counted from the picture's corner, not the window's.
    options.windowSize = {200, 160};  // with bars at the sides
    Restart();
    Camera& camera = *SpawnCamera().Get<Camera>();
    camera.GetNode().SetPosition({10, 1});
    const auto expectNear = [](Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3f); };
    // The plane at depth 0 lies 4 in front of the camera and shows 20 pixels per unit, so an
    // offset of (1, 2) gives (45 + 20, 80 + 40). At depth 4 the distance is 8 and the scale halves
    // to 10, which the next three lines rely on.
    expectNear(camera.WorldToScreenPoint({11, 3, 0}), {65, 120, 4});
    expectNear(camera.WorldToViewportPoint({10, 5, 4}), {0.5f, 0.75f, 8});
    expectNear(camera.ViewportToWorldPoint({1, 0.5f, 4}), {12.25f, 1, 0});
    expectNear({camera.ScreenToPlanePoint({55, 80}, 4), 0}, {11, 1, 0});

    // At 10 pixels per unit the centre lands on (65, 100). A sprite one unit wide ends at x = 70,
    // between the two points read below.
    Spawn("<SpriteRenderer Sprite='T/Red' pos='12 3' depth='4'/>");
    Spawn("<SpriteRenderer Sprite='T/Green' pos='10 1' depth='-5' scale='99'/>");  // behind the camera
    const Screenshot shot = Shoot();
    EXPECT_EQ(shot.width, 90);
    EXPECT_THAT(shot.At({69, 104}), IsRgb(1, 0, 0));
    EXPECT_THAT(shot.At({71, 104}), IsRgb(0, 0, 0));
}

TEST_F(SceneDrawingTest, ASpriteTrackShowsEachFrameForItsShareAndThenGivesTheSpriteBack) {
    Node& node = Spawn(R"(<Node><Animator>
        <Clip name="Idle" length="1" loop="true" fade="0"/>
        <Clip name="Flash" length="1" fade="0"><Track node="face" sprite="T/Green T/Blue"/></Clip>
        </Animator><SpriteRenderer name="face" Sprite="T/Red"/></Node>)");
    Animator& animator = *node.Get<Animator>();
    const auto shownAfter = [&](float seconds) {
        animator.Advance(seconds);
        return node.GetBelow<SpriteRenderer>()->Image;
    };
    // Two sprites share a clip of one second, half a second each: 0.45 still shows the first, 0.55
    // the second. Idle has no track for the face, so the sprite set in the template must return.
    animator.SetTrigger("Flash");
    EXPECT_EQ(shownAfter(0.45f), SpriteBank::Get().Find("T/Green"));
    EXPECT_EQ(shownAfter(0.1f), SpriteBank::Get().Find("T/Blue"));
    animator.SetTrigger("Idle");
    EXPECT_EQ(shownAfter(0.1f), SpriteBank::Get().Find("T/Red"));
}

TEST_F(SceneDrawingTest, GreenEndsUpInFront) {
    // Each case sets a stronger rule against the weaker ones: a later sibling wins, but a smaller
    // depth beats that, Order beats depth, and Layer beats Order. A group with an Order competes
    // as a whole, so 2 beats 1 although its children have -1 and -2. A group without one is still
    // sorted as a whole: child by child, Red's -1 would beat Green's -5, yet Green wins, which
    // fits a group placed by its lowest child, -9.
    const std::pair<const char*, const char*> cases[] = {
        {"tree order", "<SpriteRenderer name='a' Sprite='T/Red'/><SpriteRenderer name='b' Sprite='T/Green'/>"},
        {"depth", "<SpriteRenderer name='a' Sprite='T/Green'/><SpriteRenderer name='b' Sprite='T/Red' depth='1'/>"},
        {"order", R"(<SpriteRenderer name='a' Sprite='T/Green' Order='-1' depth='1'/>
                     <SpriteRenderer name='b' Sprite='T/Red' Order='-40000'/>)"},
        {"layer", R"(<SpriteRenderer name='a' Sprite='T/Green' Order='-9'/>
                     <SpriteRenderer name='b' Sprite='T/Red' Layer='Back' Order='9'/>)"},
        {"placed group", R"(<SortingGroup name='g' Order='2'><SpriteRenderer name='a' Sprite='T/Green' Order='-1'/>
                            <SpriteRenderer name='b' Sprite='T/Blue' Order='-2'/></SortingGroup>
                            <SpriteRenderer name='c' Sprite='T/Red' Order='1'/>)"},
        {"following group", R"(<SortingGroup name='g'><SpriteRenderer name='a' Sprite='T/Red' Order='-1'/>
                               <SpriteRenderer name='b' Sprite='T/Blue' Order='-9'/></SortingGroup>
                               <SpriteRenderer name='c' Sprite='T/Green' Order='-5'/>)"},
        {"not shown", R"(<SpriteRenderer name='a' Sprite='T/Green'/>
                         <SpriteRenderer name='b' Sprite='T/Red' enabled='false'/>
                         <SpriteRenderer name='c' Sprite='T/Red' active='false'/>
                         <SpriteRenderer name='d' Sprite='T/Red' Fade='1'/>)"},
    };
    SpawnCamera();
    for (const auto& [reason, xml] : cases) {
        Node& node = Spawn(fmt::format("<Node>{}</Node>", xml));
        EXPECT_THAT(Shoot().At(Middle), IsRgb(0, 1, 0)) << reason;
        // The camera stays for all cases, but sprites left over from one would cover the next.
        node.Destroy();
    }
}

TEST_F(SceneDrawingTest, AnOverlayDrawsItsOwnTreeOverTheWorldWithRigsSorted) {
    struct Overlay : Drawable {
        // Draw takes Child(0), so the rig has to be under the overlay before a frame is drawn.
        Role GetRole() const override { return Role::Overlay; }
        void Draw(const DrawView& view) override { EXPECT_TRUE(DrawNode(GetNode().Child(0), view)); }
    };
    Node& overlay = Scene::Get().Create("Overlay");
    overlay.Add<Overlay>();
    Spawn("<Rig Art='T/Doll' scale='75'/>", &overlay);
    SpawnCamera();
    // Fills the whole view in the Front layer, and still the rig must cover it. Blue is left only
    // where the rig does not reach, as at (80, 20).
    Spawn("<SpriteRenderer Sprite='T/Blue' Layer='Front' scale='99'/>");

    const Screenshot shot = Shoot();
    EXPECT_THAT(shot.At({30, 60}), IsRgb(0, 1, 0));
    EXPECT_THAT(shot.At({30, 20}), IsRgb(1, 0, 0));
    EXPECT_THAT(shot.At({80, 20}), IsRgb(0, 0, 1));
}

TEST_F(SceneDrawingTest, ParallaxLayerLagsAndNeverEnds) {
    SpawnCamera().SetPosition({4002, 0});
    Spawn("<ParallaxLayer Sprite='T/Red' Gap='1' Parallax='0.5' Below='#0000ff'/>");
    const Screenshot shot = Shoot();  // the layer has passed by 2001 units: a gap is in the middle
    // Sprite and gap repeat every 2 units, so an odd offset of 2001 centres a gap. The
    // neighbouring sprites are one unit away, 20 pixels to each side, at x = 25 and 65.
    EXPECT_THAT(shot.At(Middle), IsRgb(0, 0, 0));
    for (float x : {25, 65}) EXPECT_THAT(shot.At({x, 80}), IsRgb(1, 0, 0));
    EXPECT_THAT(shot.At({45, 2}), IsRgb(0, 0, 1));
}

TEST_F(SceneDrawingTest, RigMakesLimbsThatTemplatesCanEditAndKeepsTheirPoseInANewSkin) {
    // The limbs must exist by the time Edit is applied, or its path would find nothing.
    Node& doll = Spawn(R"(<Node><Rig Art='T/Doll' Order='10'/><Edit path='arm' pos='1.5 0'/></Node>)");
    Node &body = *doll.Find("body"), &arm = *doll.Find("body/arm");
    EXPECT_EQ(arm.Position(), Vec2(1.5f, 1));
    EXPECT_EQ(body.Get<SpriteRenderer>()->SortingOrder, 11);
    EXPECT_FALSE(doll.Find("hat")->IsActive());
    EXPECT_EQ(doll.Find("hp")->Position(), Vec2(0, 2));
    EXPECT_EQ(doll.Find("hp")->Get<SpriteRenderer>(), nullptr);

    // `body` and `arm` are references kept across both changes of skin, so SetArt must reuse the
    // limb nodes and not rebuild them. A limb that the new art lacks keeps its node and loses only
    // its image.
    doll.Get<Rig>()->SetArt(SpriteBank::Get().FindRig("T/Giant"));
    EXPECT_EQ(body.Position(), Vec2(0, 2));
    EXPECT_EQ(body.Get<SpriteRenderer>()->Image->path, "T/Giant/body");
    EXPECT_EQ(arm.Get<SpriteRenderer>()->Image, nullptr);

    doll.Get<Rig>()->SetArt(SpriteBank::Get().FindRig("T/Doll"));
    EXPECT_EQ(arm.Position(), Vec2(1.5f, 1));
    // Body, hat and hp: going back to the first skin adds no second set.
    EXPECT_EQ(doll.ChildCount(), 3);
}

TEST_F(SceneDrawingTest, AtlasesAndSpritesLoadByAddressAndLabel) {
    content.Write("catalogue.xml", R"(<Catalogue><Rule address="*.atlas" kind="atlas" source="*"/>
        <Rule address="doll.png[*]" kind="sprite" source="T/Doll/*"/><Label name="all" address="*"/></Catalogue>)");
    Restart();
    const Assets& assets = Assets::Get();
    EXPECT_THAT(assets.Addresses("all"),
                testing::ElementsAre("T.atlas", "doll.png[arm]", "doll.png[body]", "doll.png[hat]"));
    // Compares addresses, not contents: the atlas and the sprite's own address must lead to the
    // same object.
    EXPECT_EQ(dynamic_cast<const AtlasAsset&>(*assets.LoadNow("T.atlas")).Find("Doll/arm"),
              &dynamic_cast<const SpriteAsset&>(*assets.LoadNow("doll.png[arm]")).Get());
    EXPECT_EQ(assets.LoadNow("doll.png[tail]"), nullptr);
}

TEST_F(SceneDrawingTest, UnknownNamesAreTemplateErrors) {
    for (const char* xml : {"<SpriteRenderer Sprite='T/Nope'/>", "<Rig Art='Nope'/>", "<SortingGroup Layer='Nope'/>"}) {
        EXPECT_EQ(Build(xml), nullptr);
        // The message has to name both the place in the XML and the unknown name.
        EXPECT_THAT(log.TakeErrors(), testing::ContainsRegex("xml:1: .*Nope"));
    }
}

}  // namespace
