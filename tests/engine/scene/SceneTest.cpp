/*
 * Checks the node tree: when components get their callbacks, how long handles stay valid, and how
 * placement, anchors, paths and scene loading behave. Diary, a component that writes down its
 * callbacks, turns their order into a string to compare. Changes to the tree are made between
 * calls of RunFrames, or from inside a frame through Diary's hook.
 */
#include "engine/scene/Fields.h"
#include "support/EngineFixture.h"

namespace {

using testing::ElementsAre;

/// Writes its callbacks down.
class Diary final : public Component {
public:
    // Empties the record as well, so each check sees only what happened since the last one.
    std::string Take() { return std::exchange(_entries, {}); }
    std::function<void()> onFrame;

private:
    void OnCreate() override { _entries += "create "; }
    void OnEnable() override { _entries += "enable "; }
    void OnStart() override { _entries += "start "; }
    void OnAfterFrame() override { _entries += "after "; }
    void OnDisable() override { _entries += "disable "; }
    void OnDestroy() override { _entries += "destroy "; }
    void OnFrame() override {
        _entries += "frame ";
        // The entry is written before the hook runs, so a hook that takes the entries finds this
        // frame among them.
        if (onFrame) onFrame();
    }

    std::string _entries;
};

// Within a thousandth, since rotation leaves rounding errors. A NaN fails too, as it compares
// false.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 1e-3f;
}

using SceneTest = EngineFixture;

TEST_F(SceneTest, CallbacksFollowEffectiveActivity) {
    Node& parent = Scene::Get().Create("Parent");
    parent.SetActive(false);
    Diary& diary = parent.AddChild("Child").Add<Diary>();
    RunFrames();
    EXPECT_EQ(diary.Take(), "create ");

    parent.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(diary.Take(), "enable start frame after frame after ");

    // Switched off itself, then switched on under an inactive parent: no second "enable" may come
    // until both are active.
    diary.SetEnabled(false);
    RunFrames();
    parent.SetActive(false);
    diary.SetEnabled(true);
    EXPECT_EQ(diary.Take(), "disable ");

    // Leaving the inactive parent is enough to enable it. "start" does not come again, as it runs
    // once in a component's life.
    diary.GetNode().SetParent(nullptr);
    RunFrames();
    EXPECT_EQ(diary.Take(), "enable frame after ");
}

TEST_F(SceneTest, ANodeMayDestroyItselfAndIsFreedWithTheFrame) {
    Node& screen = Scene::Get().Create("Screen");
    const Handle<Diary> diary = screen.AddChild("Button").Add<Diary>();
    std::string entries;
    diary->onFrame = [&] {
        screen.Destroy();
        // The handle tests false as soon as Destroy returns, yet it can still be followed until
        // the frame ends, which the next line uses to collect "disable destroy".
        EXPECT_FALSE(diary);
        entries = diary->Take();
    };
    // If the component outlived its frame, the second one would run the hook again and overwrite
    // `entries`.
    RunFrames(2);
    EXPECT_EQ(entries, "create enable start frame disable destroy ");

    // The freed slot is used again, and the old handle must not come back to life with it.
    Scene::Get().Create("Other").AddChild("Button").Add<Diary>();
    EXPECT_FALSE(diary);
    EXPECT_DEATH(diary->Take(), "empty handle");
}

TEST_F(SceneTest, ATargetHandleEndsWithTheTermOfService) {
    Node& zombie = Scene::Get().Create("Zombie");
    const Handle<Node> handle = zombie;
    const TargetHandle<Node> firstLife = zombie;
    // Ends the handles that were taken as targets before, while the node and plain handles to it
    // live on.
    zombie.EndTerm();
    const TargetHandle<Node> secondLife = zombie;
    EXPECT_TRUE(handle && secondLife);
    EXPECT_FALSE(firstLife);
    zombie.Destroy();
    EXPECT_FALSE(secondLife);
}

TEST_F(SceneTest, ReparentingKeepsTheLocalOrTheWorldPlacement) {
    Node& arm = Spawn(R"(<Node pos="10 0" rot="90" scale="2"/>)");
    Node& flat = Spawn(R"(<Node scale="0"/>)");
    Node& node = Spawn(R"(<Node pos="1 0"/>)");

    node.SetParent(&arm);
    // (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by the arm's (10, 0).
    EXPECT_THAT(node.Position(), IsAt(10, 2));
    node.SetParent(nullptr, Keep::World);
    EXPECT_THAT(node.LocalPosition(), IsAt(10, 2));
    EXPECT_THAT(node.LocalScale(), IsAt(2, 2));
    EXPECT_FLOAT_EQ(node.LocalRotation(), 90);

    // A parent of scale 0 cannot be divided out, so the world placement is lost. Setting the scale
    // to 1 afterwards shows that the local position became 0 and not NaN.
    node.SetParent(&flat, Keep::World);
    flat.SetLocalScale(1);
    EXPECT_THAT(node.Position(), IsAt(0, 0));
    // Would close a circle, as `node` is already a child of `flat`, so the call has no effect.
    flat.SetParent(&node);
    EXPECT_EQ(flat.Parent(), nullptr);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    Node& panel = Spawn(R"(<Node size="400 200">
        <Node name="Corner" anchor="top-right" pos="-10 -10" size="40"/>
        <Node name="Body" inset="10 20 30 40"/></Node>)");
    panel.SetSize({600, 400});
    // The panel now spans (-300, -200) to (300, 200). The corner's own top right sits at (290,
    // 190), and the insets count left, top, right, bottom.
    EXPECT_EQ(panel.Find("Corner")->WorldRect(), (Rect{{250, 150}, {290, 190}}));
    EXPECT_EQ(panel.Find("Body")->WorldRect(), (Rect{{-290, -160}, {270, 180}}));
}

TEST_F(SceneTest, SiblingOrderAndPaths) {
    Node& list = Spawn(R"(<Node name="List"><Repeat each="n" in="A,B,C"><Node name="$n"/></Repeat></Node>)");
    list.Find("A")->MoveToLast();
    list.Find("C")->MoveToFirst();
    EXPECT_THAT((std::array{list.Child(0).Name(), list.Child(1).Name(), list.Child(2).Name()}),
                ElementsAre("C", "B", "A"));
    EXPECT_EQ(Scene::Get().Find("List/B/../A")->FullPath(), "List/A");
    // A path goes from child to child, so a sibling of B is not found below it.
    EXPECT_EQ(list.Find("B/A"), nullptr);
}

TEST_F(SceneTest, LoadingASceneSparesPersistentNodes) {
    content.Write("templates/scenes/Next.xml", "<Node/>");
    const Handle<Node> kept = Scene::Get().PersistentRoot().AddChild("Kept"), dropped = Scene::Get().Create("Dropped");
    Scene::Get().Load("Next");
    // The template's root has no name and takes that of the scene.
    EXPECT_TRUE(kept && Scene::Get().Find("Next"));
    EXPECT_FALSE(dropped);
}

}  // namespace
