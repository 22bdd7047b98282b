/*
 * Plays particle systems and trails on the engine's clock and checks how many particles live, or
 * which pixels they colour. Switching a node off and on stands for its reuse from a pool, after
 * which an effect must start afresh.
 */
#include "ArtFixture.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"

namespace {

class EffectsTest : public ArtFixture {
protected:
    ParticleSystem& SpawnParticles(std::string_view fields) {
        return *Spawn(fmt::format("<ParticleSystem Sprites='T/Red' {}/>", fields)).Get<ParticleSystem>();
    }
};

TEST_F(EffectsTest, ABurstPlaysOutAndAgainWhenReused) {
    ParticleSystem& burst = SpawnParticles("Burst='5' Delay='0.2' Duration='0' Life='0.5'");
    for (int use = 0; use < 2; ++use) {
        RunFor(0.1);
        EXPECT_EQ(burst.ParticleCount(), 0u);
        RunFor(0.2);
        EXPECT_EQ(burst.ParticleCount(), 5u);
        burst.GetNode().SetActive(false);
        burst.GetNode().SetActive(true);
    }
    // The delay of 0.2 and the life of 0.5 are over after 0.7 seconds.
    RunFor(0.8);
    EXPECT_FALSE(burst.IsAlive());
}

TEST_F(EffectsTest, AStoppedStreamLivesOutItsParticles) {
    ParticleSystem& stream = SpawnParticles("Rate='20' Loop='true' Duration='0.3' Life='1' AutoPlay='false'");
    RunFor(0.5);
    EXPECT_FALSE(stream.IsAlive());
    stream.Play();
    RunFor(3);
    // 20 a second, each living one second, keep about 20 alive. Half a second after the stop the
    // older half is gone.
    EXPECT_NEAR(stream.ParticleCount(), 20, 1);
    stream.Stop();
    RunFor(0.5);
    EXPECT_NEAR(stream.ParticleCount(), 10, 1);
    RunFor(0.6);
    EXPECT_FALSE(stream.IsAlive());
}

TEST_F(EffectsTest, OnlyLocalParticlesFollowTheirNode) {
    SpawnCamera();
    for (const bool isLocal : {false, true}) {
        // Half a second at speed 4 is 2 units up, or 40 pixels: (45, 120). A local particle then
        // moves 20 pixels right with its node.
        Node& node =
            SpawnParticles(fmt::format("Burst='1' Speed='4' Direction='90' Spread='0' Local='{}'", isLocal)).GetNode();
        RunFor(0.5);
        node.SetPosition({1, 0});
        const Screenshot shot = Shoot();
        EXPECT_THAT(shot.At({45, 120}), IsRgb(!isLocal, 0, 0));
        EXPECT_THAT(shot.At({65, 120}), IsRgb(isLocal, 0, 0));
        node.Destroy();
    }
}

TEST_F(EffectsTest, ATrailCoversThePathAndIsForgottenInThePool) {
    SpawnCamera();
    Node& node = Spawn("<TrailRenderer Time='1' Width='1' Colors='#00ff00' scale='0.1'/>");
    for (float x = -2; x < 2; x += 0.25f) {
        node.SetPosition({x, 0});
        RunFrames();
    }
    const Screenshot shot = Shoot();
    // The width of 1 spans 10 pixels to each side of y = 80, whatever the node's scale of 0.1.
    EXPECT_THAT(shot.At({20, 88}), IsRgb(0, 1, 0));
    EXPECT_THAT(shot.At({20, 92}), IsRgb(0, 0, 0));

    node.SetActive(false);
    node.SetActive(true);
    EXPECT_THAT(Shoot().At({20, 88}), IsRgb(0, 0, 0));
}

}  // namespace
