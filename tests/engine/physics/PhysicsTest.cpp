/*
 * Builds small scenes from node markup, advances the physics and checks positions, velocities,
 * contact events and casts. PhysicsTest sets up the layers and the helpers that place floors and
 * walkers, and a Witness records what a collider reports. Steps advances the physics alone by a
 * counted number of fixed steps, while RunFrames and RunFor run whole engine frames. Tests that
 * compare exact speeds or count contacts use Steps for that reason.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Every bit set, so that a cast meets colliders whatever their layer.
constexpr LayerMask AllLayers = ~LayerMask(0);

/// Writes down a collider's contacts: "+Name" for an enter and "-Name" for an exit.
struct Witness : Object {
    // GetBelow also finds a collider on a child, as in the trigger test. The listeners capture
    // `this`, so a Witness has to stay at one address while its collider can report.
    explicit Witness(Node& node) {
        Collider& collider = *node.GetBelow<Collider>();
        collider.entered.Add(*this, [this](Collider& other) { seen.push_back("+" + other.GetNode().Name()); });
        collider.exited.Add(*this, [this](Collider& other) { seen.push_back("-" + other.GetNode().Name()); });
        collider.stayed.Add(*this, [this](Collider&) { ++stays; });
    }

    std::vector<std::string> seen;
    int stays = 0;
};

class PhysicsTest : public EngineFixture {
protected:
    // Default is named in no list of contacts, so a body on it falls through the floor. Unit meets
    // Unit and Floor, and Car meets Unit and Floor but not another Car.
    PhysicsTest()
        : EngineFixture(R"({"layers": ["Default", "Floor", "Unit", "Car"],
                            "layer_contacts": {"Unit": ["Unit", "Floor"], "Car": ["Unit", "Floor"]}})") {}

    Node& Place(std::string_view name, std::string_view layer, Vec2 at, std::string_view parts) {
        Node& node = Spawn(fmt::format(R"(<Node layer="{}" pos="{} {}">{}</Node>)", layer, at.x, at.y, parts));
        node.SetName(std::string(name));
        return node;
    }
    /// Its top is at y = 0.
    Node& Floor() { return Place("Floor", "Floor", {0, -1}, R"(<BoxCollider Size="200 2"/>)"); }
    /// One unit tall, around its node.
    Node& Walker(Vec2 at, std::string_view name = "Walker") {
        // With its rotation frozen the capsule cannot tip over, so its height at rest is half its
        // scaled size above the floor.
        return Place(name, "Unit", at, R"(<Body FreezeRotation="true"/><CapsuleCollider Size="0.4 1"/>)");
    }
    // A step is 0.02 seconds, longer than a frame of 1/60, so some frames hold no step at all.
    // Counting steps avoids that.
    static void Steps(int count) {
        while (count-- > 0) Physics::Get().Advance(Physics::StepSeconds);
    }
    static std::vector<std::string> Names(const std::vector<CastHit>& hits) {
        std::vector<std::string> names;
        for (const CastHit& hit : hits) names.push_back(hit.collider->GetNode().Name());
        return names;
    }
};

TEST_F(PhysicsTest, BodiesRestAtTheirScaledSizeOnLayersTheyMeet) {
    Floor();
    Node& big = Walker({0, 3});
    // The negative x mirrors the capsule and must not spoil its size: it is 2 units tall and rests
    // with its middle at 1, where the unscaled one rests at 0.5.
    big.SetLocalScale({-2, 2});
    Node& ghost = Walker({5, 3});
    RunFor(2);
    EXPECT_NEAR(big.Position().y, 1, 0.02);
    EXPECT_NEAR(ghost.Position().y, 0.5, 0.02);

    // Layer 0 is Default, which meets nothing, and a scale of zero leaves no shape to rest on.
    // Each then falls about 4.9 units in the second, from 0.5 and from 1, and so ends below -3.
    ghost.SetLayer(0);
    big.SetLocalScale(0);
    RunFor(1);
    EXPECT_LT(ghost.Position().y, -3);
    EXPECT_LT(big.Position().y, -3);
}

TEST_F(PhysicsTest, MovingANodeKeepsVelocityAndReactivationZeroesIt) {
    Node& still = Walker({0, 0});
    Node& walking = Walker({5, 0});
    for (int frame = 0; frame < 60; ++frame) {
        // There is no floor, so both walkers fall freely. Setting the position each frame moves x
        // by 60 * 0.1 = 6 in all and must leave the fall as it is: the same y as the untouched
        // walker, and about -9.81 after one second.
        walking.SetPosition(walking.Position() + Vec2(0.1f, 0));
        RunFrames();
    }
    EXPECT_NEAR(walking.Position().x, 11, 1e-3);
    EXPECT_NEAR(walking.Position().y, still.Position().y, 1e-3);
    EXPECT_NEAR(walking.Get<Body>()->Velocity().y, -9.81, 0.25);

    // Had the old velocity survived, it would still be near -10. One step from rest gives only
    // -9.81 * 0.02, about -0.2.
    walking.SetActive(false);
    walking.SetPosition({20, 20});
    walking.SetActive(true);
    Steps(1);
    EXPECT_NEAR(walking.Get<Body>()->Velocity().y, -9.81 * 0.02, 1e-3);
    EXPECT_NEAR(walking.Position().y, 20, 0.01);
}

TEST_F(PhysicsTest, EveryFrameShowsTheSameTravel) {
    Node& node = Place("Shot", "Default", {}, R"(<Body GravityScale="0"/>)");
    node.Get<Body>()->SetVelocity({6, 0});
    // At speed 6 a frame of 1/60 second should show 0.1 of travel. The bare result of the steps
    // would show 0.12 in a frame with a step and 0 in one without.
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = node.Position().x;
        RunFrames();
        EXPECT_NEAR(node.Position().x - before, 0.1, 1e-3);
    }
}

TEST_F(PhysicsTest, MassAndGravityScaleSurviveChangesOfTypeAndShape) {
    Node& heavy = Walker({0, 0});
    Node& light = Walker({1, 0});
    light.Get<Body>()->SetGravityScale(0);
    Body& body = *heavy.Get<Body>();
    body.SetMass(9);
    body.SetGravityScale(0);
    // A new scale changes the shape, and the type goes to Kinematic and back. Neither may reset
    // the mass of 9 or the gravity scale of 0 set above.
    heavy.SetLocalScale(1.1f);
    Steps(1);
    body.SetType(BodyType::Kinematic);
    body.SetType(BodyType::Dynamic);

    // 18 / 9 gives a speed of 2. After the hit on the other walker the two move on together at 18
    // / (9 + 1) = 1.8. With its mass reset the body would end at another speed.
    body.AddImpulse({18, 0});
    Steps(50);
    EXPECT_NEAR(body.Velocity().x, 1.8, 0.01);  // the momentum is shared with a mass of 1
    EXPECT_NEAR(heavy.Position().y, 0, 0.05);
}

TEST_F(PhysicsTest, ASharedMaterialReachesExistingContacts) {
    content.Write("Grip.xml", R"(<PhysicsMaterial Friction="0.9"/>)");
    content.Write("catalogue.xml",
                  R"(<Catalogue><Rule address="*" kind="physics-material" source="*.xml"/></Catalogue>)");
    // The restart comes after both files are written, so that the new engine starts with the
    // catalogue and can find "Grip" by its address.
    Restart();
    const auto material =
        std::make_shared<PhysicsMaterial>(dynamic_cast<const PhysicsMaterial&>(*Assets::Get().LoadNow("Grip")));
    Floor();
    Body& body = *Walker({0, 0.5f}).Get<Body>();
    body.material = material;
    Steps(5);
    body.SetVelocity({2, 0});
    Steps(10);
    // Ten steps last 0.2 seconds. With 0.6 as the friction between the two surfaces, the speed
    // falls from 2 to about 0.82.
    const float slowed = 2 - 0.6f * 9.81f * 0.2f;
    EXPECT_NEAR(body.Velocity().x, slowed, 0.02);

    // The walker never leaves the floor, so the contact is an old one. If it kept its friction,
    // ten more steps would bring the body to rest.
    material->friction = 0;
    Steps(10);
    EXPECT_NEAR(body.Velocity().x, slowed, 0.02);
}

TEST_F(PhysicsTest, OnlyAContinuousBodyIsStoppedByWhatItWouldCrossInOneStep) {
    Place("Wall", "Car", {5, 0}, R"(<Body GravityScale="0" Mass="1000"/><BoxCollider Size="0.1 20"/>)");
    for (const bool continuous : {false, true}) {
        Node& shot = Place("Shot", "Unit", {}, R"(<Body GravityScale="0"/><CircleCollider Radius="0.1"/>)");
        shot.Get<Body>()->SetContinuous(continuous);
        // 95 * 0.02 is 1.9 a step, so the shot is at 3.8 and then at 5.7, and touches the wall at
        // 5 in neither place. The wall is a body too, but so heavy that a hit hardly shifts it.
        shot.Get<Body>()->SetVelocity({95, 0});
        Steps(10);
        EXPECT_EQ(shot.Position().x < 5.5f, continuous);
    }
}

TEST_F(PhysicsTest, TheBouncierSurfaceDecidesTheRebound) {
    Floor();
    Node& ball =
        Place("Ball", "Unit", {0, 1}, R"(<Body GravityScale="0"/><CircleCollider Radius="0.2" Bounciness="0.5"/>)");
    // Without gravity the ball arrives at 4 and leaves at 2, so its own bounciness of 0.5 counts
    // in full and is not averaged with the floor's.
    ball.Get<Body>()->SetVelocity({0, -4});
    Steps(25);
    EXPECT_NEAR(ball.Get<Body>()->Velocity().y, 2, 0.05);
}

TEST_F(PhysicsTest, ContactsComeOncePerPairToBothSides) {
    Node& floor = Floor();
    Node& lying = Place("Log", "Unit", {0, 0.2f}, R"(<Body/><CapsuleCollider Size="2 0.4" Direction="Horizontal"/>)");
    Witness below(floor), above(lying);
    Steps(5);
    // Switched there and back between two steps, the type must cause neither an exit nor a second
    // enter.
    lying.Get<Body>()->SetType(BodyType::Kinematic);
    lying.Get<Body>()->SetType(BodyType::Dynamic);
    Steps(5);
    lying.SetPosition({0, 5});
    Steps(2);
    EXPECT_THAT(below.seen, ElementsAre("+Log", "-Log"));
    EXPECT_THAT(above.seen, ElementsAre("+Floor", "-Floor"));
    // The first of the ten steps reports the enter and the other nine a stay. The steps after the
    // move report the exit.
    EXPECT_EQ(below.stays, 9);
    EXPECT_EQ(above.stays, 9);
}

TEST_F(PhysicsTest, AColliderThatStopsBeingLiveExitsAtOnce) {
    Node& floor = Floor();
    Node& disabled = Walker({0, 0.5f}, "A");
    Node& deactivated = Walker({2, 0.5f}, "B");
    Node& destroyed = Walker({4, 0.5f}, "C");
    Witness witness(floor), own(disabled);
    RunFrames(3);
    // No step runs between these three calls and the checks, so the exits have to be reported by
    // the calls themselves, in their order and to both sides.
    disabled.Get<Collider>()->SetEnabled(false);
    deactivated.SetActive(false);
    destroyed.Destroy();
    EXPECT_THAT(witness.seen, ElementsAre("+A", "+B", "+C", "-A", "-B", "-C"));
    EXPECT_THAT(own.seen, ElementsAre("+Floor", "-Floor"));
    EXPECT_TRUE(disabled.Get<Collider>()->Contains(disabled.Position()));

    witness.seen.clear();
    // Only B comes back: A's collider is still disabled and C is destroyed.
    deactivated.SetActive(true);
    RunFrames(3);
    EXPECT_THAT(witness.seen, ElementsAre("+B"));
}

TEST_F(PhysicsTest, AListenerMayDestroyWhatIsStillToBeReported) {
    Node& floor = Floor();
    Node& first = Walker({0, 0.5f}, "A");
    Node& second = Walker({2, 0.5f}, "B");
    Witness witness(floor);
    // Runs after the witness's own listener, which has already noted "+A". Destroying A brings its
    // exit at once. B's enter was still to come and is dropped, and without an enter B gets no
    // exit either.
    floor.Get<Collider>()->entered.Add(witness, [&](Collider&) {
        first.Destroy();
        second.Destroy();
    });
    RunFrames(5);
    EXPECT_THAT(witness.seen, ElementsAre("+A", "-A"));
}

TEST_F(PhysicsTest, ATriggerBelowAKinematicBodyFollowsItAndNoticesEveryKind) {
    Floor();
    Place("Flyer", "Unit", {10, 5}, R"(<Body Type="Kinematic"/><CircleCollider/>)");
    Node& walker = Walker({20, 0.5f});
    Node& car = Place("Car", "Default", {0, 5}, R"(<Body Type="Kinematic"/>
        <BoxCollider name="Trigger" layer="Car" Size="2 2" IsTrigger="true"/>)");
    Witness witness(car);
    // The trigger meets a kinematic body, then the floor, which has no body, then a dynamic
    // walker. At y = 1.5 its lower edge is at 0.5, clear of the floor but within the walker, whose
    // top is at 1.
    for (const Vec2& place : {Vec2(10, 5), Vec2(0, 0.5f), Vec2(20, 1.5f)}) {
        car.SetPosition(place);
        Steps(3);
    }
    // Moves only the child that carries the trigger. The body above it stays, yet the exit must
    // come.
    car.Child(0).SetLocalPosition({0, 4});
    Steps(1);
    EXPECT_THAT(witness.seen, ElementsAre("+Flyer", "-Flyer", "+Floor", "-Floor", "+Walker", "-Walker"));
    EXPECT_NEAR(walker.Position().x, 20, 1e-3);
}

TEST_F(PhysicsTest, AStackFallsWhenItsBaseGoes) {
    Floor();
    Node& base = Walker({0, 0.5f});
    Node& top = Walker({0, 1.5f});
    RunFor(3);
    EXPECT_NEAR(top.Position().y, 1.5, 0.03);
    // The upper walker has lain still for a long time and must start to fall although nothing
    // pushes it. One unit takes about 0.45 seconds, so it has landed when the second is over.
    base.Get<Collider>()->SetEnabled(false);
    RunFor(1);
    EXPECT_NEAR(top.Position().y, 0.5, 0.03);
}

TEST_F(PhysicsTest, CastsGiveEachColliderOnceNearestFirstAndSeeMovesAtOnce) {
    Node& far = Walker({50, 50}, "Far");
    Walker({2, 0}, "Near");
    Node& start = Walker({0, 0}, "Start");
    Place("Other", "Car", {1, 0}, "<BoxCollider/>");
    Walker({3, 0.9f}, "High");
    Walker({6, 0}, "Beyond");
    Physics& physics = Physics::Get();
    const LayerMask units = Physics::MaskOf({"Unit"});
    // The ray runs from x = 3 to 5 and finds nothing: Near is behind it, High starts at y = 0.4
    // and Beyond at x = 5.8. Far is then moved to 4, and the next cast must see it there without a
    // step.
    EXPECT_FALSE(physics.Raycast({3, 0}, {1, 0}, 2, units));
    far.SetPosition({4, 0});

    // The direction's length of 3 must not stretch the reach of 5, or Beyond would be hit. The
    // last arguments leave out a layer, as with Other, or one node, as with Start.
    EXPECT_THAT(Names(physics.RaycastAll({}, {3, 0}, 5, units)), ElementsAre("Start", "Near", "Far"));
    const CastHit hit = physics.Raycast({}, {1, 0}, 5, units, &start);
    EXPECT_NEAR(hit.point.x, 1.8, 0.02);
    EXPECT_NEAR(hit.distance, 1.8, 0.02);

    // Both shapes reach half a unit ahead of their middle, so they meet Near's side at 1.8 after
    // 1.3. They also reach up to 0.5 and so touch High. Start is overlapped from the beginning, at
    // distance 0.
    for (const auto& hits :
         {physics.CircleCastAll({}, 0.5f, {1, 0}, 5, units), physics.BoxCastAll({}, {1, 1}, 0, {1, 0}, 5, units)}) {
        ASSERT_THAT(Names(hits), ElementsAre("Start", "Near", "High", "Far"));
        EXPECT_EQ(hits[0].distance, 0);
        EXPECT_NEAR(hits[1].distance, 1.3, 0.03);
    }
    // Turned by 90 degrees the box is 4 wide and 0.2 high, so it spans x from -2 to 2 and touches
    // Near. With no travel the hits have no order by distance.
    EXPECT_THAT(Names(physics.BoxCastAll({}, {0.2f, 4}, 90, {}, 0, units)),
                testing::UnorderedElementsAre("Start", "Near"));
    EXPECT_THAT(Names(physics.RaycastAll({}, {}, 5, units)), ElementsAre("Start"));
}

TEST_F(PhysicsTest, AConcavePolygonTurnsWithItsNode) {
    Node& cup = Place("Cup", "Floor", {10, 0}, R"(<PolygonCollider Points="0 0, 0 3, 1 3, 1 1, 2 1, 2 3, 3 3, 3 0"/>)");
    // Between the arms the ray must fall to the cup's floor at 1. An outline filled in to be
    // convex would stop it at 3.
    EXPECT_NEAR(Physics::Get().Raycast({11.5f, 5}, {0, -1}, 9, AllLayers).point.y, 1, 0.02);
    cup.SetLocalRotation(90);
    // The turn takes a local (x, y) to (10 - y, x). The gap now opens to the left, for y from 1 to
    // 2, and ends at x = 9.
    EXPECT_NEAR(Physics::Get().Raycast({0, 1.5f}, {1, 0}, 20, AllLayers).point.x, 9, 0.02);
    EXPECT_TRUE(cup.Get<Collider>()->Contains({8, 0.5f}));
    EXPECT_FALSE(cup.Get<Collider>()->Contains({8, 1.5f}));
}

TEST_F(PhysicsTest, PickMeetsEachColliderAtItsOwnDepth) {
    Place("Back", "Unit", {4, 0}, "<BoxCollider/>").SetDepth(10);
    Node& front = Place("Front", "Unit", {4, 0}, "<BoxCollider/>");
    // The ray is at x = 2 when it reaches depth 0 and at x = 4 at depth 10. It therefore passes
    // Front at x = 4 and hits Back, until Front moves to x = 2. A reach of 15 ends before Back.
    const auto pick = [](float reach) { return Physics::Get().Pick({0, 0, -10}, {0.2f, 0, 1}, reach, AllLayers); };
    EXPECT_THAT(Names({pick(100)}), ElementsAre("Back"));
    EXPECT_FALSE(pick(15));
    front.SetPosition({2, 0});
    EXPECT_THAT(Names({pick(100)}), ElementsAre("Front"));
}

TEST_F(PhysicsTest, AnUnknownLayerInTheSettingsIsReported) {
    content.Write("settings.json", "{\"layers\": [\"Default\"],\n\"layer_contacts\": {\"Default\": [\"Flor\"]}}");
    Restart();
    EXPECT_THAT(log.TakeErrors(), testing::AllOf(HasSubstr("settings.json:2"), HasSubstr("Flor")));
}

}  // namespace
