/*
 * Checks how an Animator turns clips, states and triggers into poses and events, and how a Curve
 * runs between its keys. The fixture writes one shared set of clips, restarts the engine on it and
 * spawns a small model whose fired events are collected in a list. Tests set a trigger, advance
 * the animator by hand for exact times or run frames for approximate ones, and compare the nodes
 * with their rest pose. The last test needs no engine and works on curves alone.
 */
#include "engine/animation/Animator.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The node pointers belong to the scene, and events gathers the names in the order they fire.
// Tests that look at several stretches empty the list with std::exchange in between.
class AnimatorTest : public EngineFixture {
protected:
    AnimatorTest() {
        content.Write("animations/Shared.xml", R"(<Animations>
          <Clip name="*_RUN" state="Run" length="1" loop="true" fade="0">
            <Track node="leg tail" rot="0 40" ease="linear"/>
            <Track node="arm" rot="0 40" ease="linear" phase="0.25"/>
            <Event at="0" name="Left"/><Event at="0.5" name="Right"/>
          </Clip>
          <Clip name="Idle" length="2" loop="true" fade="0"/>
          <Clip name="*_ATK" state="Attack" length="0.5" fade="0">
            <Track node="arm" x="0 75" scale="1 2" alpha="1 0" tint="#ffffff #ff0000" ease="linear"/>
            <Track node="leg" active="0:1 0.25:0"/>
            <Event at="0.1" name="A"/><Event at="0.2" name="B"/><Event at="0.5" name="C"/>
          </Clip>
          <State name="Once" clip="*_ATK" next="Idle" fade="0"/>
          <State name="Soft" clip="Idle" fade="0.2"/>
          <State name="Legs" clip="*_RUN" layer="1" speed="pace" only="leg"/>
        </Animations>)");
        content.Write("Kick.xml", R"(<Clip length="2" ><Track node="body" rot="90"/></Clip>)");
        content.Write("catalogue.xml", R"(<Catalogue><Rule address="*.anim" kind="clip" source="*.xml"/></Catalogue>)");
        // The files have to be in place before the restart and the model is spawned after it, so
        // that the animator finds the shared clips.
        Restart();
        model = &Model();
        animator = model->Get<Animator>();
        arm = model->FindBelow("arm");
        leg = model->FindBelow("leg");
        animator->eventFired.Add(*model, [this](std::string_view name) { events.emplace_back(name); });
    }

    // The rest pose matters to the expected numbers: the arm at (1, 2) with scale 3, the leg
    // turned by 10. Extra clips given here go inside the Animator element and belong to that model
    // alone.
    Node& Model(std::string_view clips = "") {
        return Spawn(fmt::format(R"(<Node><Animator Clips="Shared">{}</Animator>
            <Node name="body"><SpriteRenderer name="arm" pos="1 2" scale="3"/></Node><Node name="leg" rot="10"/></Node>)",
                                 clips));
    }
    // The trigger is taken up at the start of the advance, so the whole time counts for the new
    // state.
    void Trigger(std::string_view trigger, float seconds) {
        animator->SetTrigger(trigger);
        animator->Advance(seconds);
    }

    Node *model, *arm, *leg;
    Animator* animator;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, KeysAreRelativeToTheRestPoseWhichReturnsAfterwards) {
    // Halfway through the clip the x key is 37.5, which moves the arm by 0.5, so 75 in a clip is
    // one unit of the scene. The scale key of 1.5 multiplies the rest scale of 3 to 4.5.
    Trigger("Attack", 0.25f);
    EXPECT_EQ(arm->LocalPosition(), Vec2(1.5f, 2));
    EXPECT_EQ(arm->LocalScale(), Vec2(4.5f));
    EXPECT_EQ(arm->Get<SpriteRenderer>()->Tint, (Color{1, 0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(leg->IsActive());

    // A position set from outside survives the change of state, since Run has no key for it, while
    // tint and activity go back to rest. Run loops, so 1.875 is 0.875 into a round: the leg gets
    // 10 + 35 = 45. The arm's phase makes that 1.125, which wraps to 0.125 and gives 5.
    arm->SetLocalPosition({7, 2});
    Trigger("Run", 1.875f);
    EXPECT_EQ(arm->LocalPosition(), Vec2(7, 2));
    EXPECT_EQ(arm->Get<SpriteRenderer>()->Tint, Color());
    EXPECT_TRUE(leg->IsActive());
    EXPECT_FLOAT_EQ(leg->LocalRotation(), 45);
    EXPECT_FLOAT_EQ(arm->LocalRotation(), 5);
}

TEST_F(AnimatorTest, TriggersWaitForTheNextTurnAndRestartTheirState) {
    EXPECT_EQ(animator->StateName(), "Idle");
    animator->SetTrigger("Run");
    animator->ResetTrigger("Run");
    animator->SetTrigger("Unknown");
    EXPECT_FALSE(animator->IsInTransition());

    // A trigger that is waiting already counts as a transition; the state itself changes at the
    // next turn.
    animator->SetTrigger("Attack");
    EXPECT_TRUE(animator->IsInTransition());
    RunFor(1);
    EXPECT_FALSE(animator->IsInTransition());
    // Time runs on past the end of a clip that does not loop: 1 second over a length of 0.5 is 2.
    EXPECT_NEAR(animator->NormalizedTime(), 2, 1e-4);

    // With speed 0 the restart is all that can bring the time from 2 back to 0.
    animator->speed = 0;
    Trigger("Attack", 1);
    EXPECT_EQ(animator->NormalizedTime(), 0);

    // At double speed 0.2 seconds reach 0.4 of the clip's 0.5, and 0.1 more passes the end and
    // leads on to Idle.
    animator->speed = 2;
    Trigger("Once", 0.2f);
    EXPECT_EQ(animator->StateName(), "Once");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, ReactivationStartsAfresh) {
    Trigger("Attack", 0.4f);
    // This trigger is still waiting when the model is switched off, and must be forgotten: Idle
    // runs afterwards, at 0.5 of its 2 seconds.
    animator->SetTrigger("Run");
    model->SetActive(false);
    RunFrames(2);
    model->SetActive(true);
    EXPECT_EQ(arm->LocalPosition(), Vec2(1, 2));
    EXPECT_TRUE(leg->IsActive());
    RunFor(0.5);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_NEAR(animator->NormalizedTime(), 0.25, 1e-4);
}

TEST_F(AnimatorTest, EventsFireOncePerCrossing) {
    // An event right at the end of the clip fires too, and the second long advance repeats none of
    // them.
    Trigger("Attack", 9);
    animator->Advance(9);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("A", "B", "C"));

    // The steps end at 0.5, 1 and 2.25. An event on the end of a step fires in that step and not
    // again in the next, so the rounds give Left at 0, 1 and 2 and Right at 0.5 and 1.5.
    Trigger("Run", 0.5f);
    animator->Advance(0.5f);
    animator->Advance(1.25f);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("Left", "Right", "Left", "Right", "Left"));

    // Starting at the end shows the last pose but skips the events before it, and the one at the
    // end as well.
    animator->Play("Attack", 1);
    animator->Advance(0);
    EXPECT_EQ(arm->LocalPosition().x, 2);
    animator->Advance(1);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(AnimatorTest, RenamingIsPerAnimatorAndAListenerMayEndTheTurn) {
    Animator& other = *Model().Get<Animator>();
    other.eventFired.Add(other, [&](std::string_view name) {
        events.emplace_back(name);
        // Destroying the node at the first event must also silence B and C, which the same advance
        // would reach.
        other.GetNode().Destroy();
    });
    // Two names for three events are used in turn, X, Y, X, while the other animator still hears A
    // from the same shared clip.
    animator->RenameEvents(*animator->FindClip("Walker_ATK"), {"X", "Y"});
    other.SetTrigger("Attack");
    other.Advance(1);
    Trigger("Attack", 1);
    RunFrames(2);
    EXPECT_THAT(events, ElementsAre("A", "X", "Y", "X"));
}

TEST_F(AnimatorTest, TheSecondLayerCoversItsNodesByWeightAtItsParametersRate) {
    animator->SetLayerWeight(1, 0.9f);
    animator->SetFloat("pace", -1);
    animator->Advance(0.25f);
    // A pace of -1 takes the loop from 0 back to 0.75, where the key is 30; the weight of 0.9
    // leaves 27 of it over the rest of 10.
    EXPECT_FLOAT_EQ(leg->LocalRotation(), 10 + 0.9f * 30);
    EXPECT_EQ(arm->LocalRotation(), 0);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(AnimatorTest, AStateFadesInFromThePoseThatWasShowing) {
    Trigger("Attack", 1);
    Trigger("Soft", 0.05f);
    // A quarter of the fade has passed, so the arm is a quarter of the way from 2 to its rest at
    // 1.
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 1.75f);
    animator->Advance(0.2f);
    EXPECT_EQ(arm->LocalPosition().x, 1);
}

TEST_F(AnimatorTest, ClipsAreFoundByBestFitAndOverriddenPerAnimator) {
    Animator& other = *Model(R"(<Clip name="*_SKILL_ATK" length="3"/>)").Get<Animator>();
    // Both *_ATK and *_SKILL_ATK fit this name and the closer one wins. No clip fits Boss_LATK,
    // which gives a length of 0.
    EXPECT_EQ(other.ClipLength("Boss_SKILL_ATK"), 3);
    EXPECT_EQ(other.ClipLength("Boss_LATK"), 0);

    Trigger("Attack", 0.25f);
    EXPECT_TRUE(animator->OverrideClip(
        "ATK", std::dynamic_pointer_cast<const AnimationClip>(Assets::Get().LoadNow("Kick.anim"))));
    Trigger("Attack", 1);
    EXPECT_EQ(model->Find("body")->LocalRotation(), 90);
    EXPECT_EQ(arm->LocalPosition().x, 1);
    EXPECT_EQ(animator->ClipLength("Kick"), 2);
    EXPECT_EQ(other.ClipLength("Boss_ATK"), 0.5f);
}

TEST_F(AnimatorTest, NodesOfANestedAnimatorAreLeftToIt) {
    Node& head = Spawn(R"(<Node><Animator/><Node name="tail"/></Node>)", model);
    Trigger("Run", 0.5f);
    // Run's track names tail as well, and would have turned it to 20 by now.
    EXPECT_EQ(head.Child(0).LocalRotation(), 0);
}

TEST_F(AnimatorTest, MistakesFailTheTemplateWithTheirLine) {
    for (const std::string_view mistake :
         {R"(<Clip name="A"/>)", R"(<Clip name="A" length="1" next="B"/>)", R"(<State name="A" clip="B"/>)",
          R"(<Clip name="A" length="1"><Track rot="0.5:1 0.2:2"/></Clip>)",
          R"(<Clip name="A" length="1"><Track rot="0:1 2:2"/></Clip>)",
          R"(<Clip name="A" length="1"><Track angle="1"/></Clip>)",
          R"(<Clip name="A" length="1"><Track sprite="No/Such"/></Clip>)",
          R"(<Clip name="A" length="1"><Event at="2" name="Late"/></Clip>)"}) {
        EXPECT_FALSE(Build(fmt::format("<Node><Animator>\n{}</Animator></Node>", mistake))) << mistake;
        EXPECT_THAT(log.TakeErrors(), HasSubstr(".xml:2")) << mistake;
    }
}

TEST(CurveTest, ASmoothCurveStaysBetweenItsKeysAndKeepsItsPaceThroughTheSeam) {
    const Curve steep({{0, 0}, {0.1f, 9}, {1, 10}, {2, 10}}, Curve::Blend::Smooth, false);
    // The steep first key tempts a smooth curve to overshoot 10 and come back, which a curve that
    // never falls rules out.
    for (float time = 0; time < 2; time += 0.01f) EXPECT_LE(steep.At(time), steep.At(time + 0.01f) + 1e-5f);

    const Curve wave({{0, 0}, {1, 1}, {3, -1}, {4, 0}}, Curve::Blend::Smooth, true);
    // The slope is 1 on both sides of the seam. A curve that came to rest there would give almost
    // 0 at these two points.
    EXPECT_NEAR(wave.At(0.01f), 0.01, 1e-3);
    EXPECT_NEAR(wave.At(3.99f), -0.01, 1e-3);
    EXPECT_NEAR(wave.At(1.01f), 1, 1e-3);
}

}  // namespace
