/*
 * Tests the bars, damage numbers and flying crystals of the HUD over nodes placed in a scene.
 * SetUp starts the screens, gives them a camera and opens UIHUD; Follow then ties a bar to a node
 * and a Dummy unit. The tests change the unit or the node, run frames and read what the widgets
 * show.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "player/stats/BaseUnitInfo.h"
#include "support/ScreenFixture.h"
#include "ui/hud/DamageNumber.h"
#include "ui/hud/HealthBars.h"
#include "ui/hud/ParticleImage.h"

namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

// An enemy of 2000 health that does not move. The tests set CurHp directly to wound or kill it.
class Dummy final : public BaseUnitInfo {
public:
    // In a base constructor a virtual call could not yet reach the overrides below; here it does.
    Dummy() { Reset(); }

    float MaxHp() const override { return 2000; }
    eUnitType UnitType() const override { return eUnitType::ENEMY; }
    float Size() const override { return 1; }
    float MoveSpeed() const override { return 0; }
    bool IsLongAtt() const override { return false; }
};

/// A world unit is 75 canvas units, and the origin is in the middle of the view.
class HudTest : public ScreenFixture {
protected:
    void SetUp() override {
        StartScreens();
        Node& eye = Scene::Get().Create("Eye");
        eye.SetDepth(-22.17f);
        Screens().ChangeUICamera(&eye.Add<Camera>());
        hud = Open<UIHUD>();
    }

    template <class Bar>
    Bar& Follow(Node& target, const std::shared_ptr<Dummy>& unit) {
        return *Screens().CreateHUD<Bar>(target, [&](Bar& bar) { bar.UnitInfo = unit; });
    }

    // Keeps only the live numbers, so one that has run out does not count even if its node is
    // still there.
    std::vector<std::string> Numbers() const {
        std::vector<std::string> texts;
        for (const DamageNumber* number : hud->GetNode().AllBelow<DamageNumber>()) {
            if (number->IsLive()) texts.push_back(number->Text());
        }
        return texts;
    }

    // The amount still on its way: a flight adds to it and the landings take it off again.
    static float InFlight() { return User().DummyOwnCost[eCostType::CRYSTAL]; }
    static void FlyCrystals(int count) {
        User().StartUI_AddGetCostValue(eCostType::CRYSTAL, {0, -500}, {400, 400}, static_cast<float>(count), count);
    }

    Handle<UIHUD> hud;
};

TEST_F(HudTest, ABarFollowsItsUnitFromTheFirstWoundAndIsReusedAfterItsDeath) {
    Node& target = Scene::Get().Create("Zombie");
    const auto unit = std::make_shared<Dummy>();
    auto& bar = Follow<UIHUD_EnemyHP>(target, unit);
    const Slider& slider = *bar.GetNode().GetBelow<Slider>();
    RunFrames();
    // The unit is not wounded yet, so the slider stays hidden although the bar exists.
    EXPECT_FALSE(slider.IsLive());

    unit->CurHp = 500;
    target.SetPosition({2, 0});
    RunFrames();
    EXPECT_TRUE(slider.IsLive());
    // 500 of 2000 health is a quarter. The target stands 2 world units to the right, so the bar
    // belongs at 2 * 75 = 150.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
    EXPECT_NEAR(bar.GetNode().LocalPosition().x, 150, 0.5);

    unit->CurHp = 0;
    RunFrames();
    EXPECT_FALSE(bar.IsActive());
    // The dead unit's bar must be handed out again, hence the comparison of addresses. Its slider
    // must be hidden once more, as the new unit is unhurt.
    EXPECT_EQ(&Follow<UIHUD_EnemyHP>(target, std::make_shared<Dummy>()), &bar);
    EXPECT_FALSE(slider.IsLive());
}

TEST_F(HudTest, ABarStopsWhenItsTargetIsDestroyedPooledOrHidden) {
    // The three bars share one unit, which stays at 1200 health, so a bar can end only because of
    // its own target.
    const auto unit = std::make_shared<Dummy>();
    unit->CurHp = 1200;
    Node &boss = Scene::Get().Create("Boss"), &barrack = Scene::Get().Create("Barrack");
    Node& zombie = Scene::Get().Create("Zombie");
    boss.SetPosition({-3, 3});
    barrack.SetPosition({3, 3});
    EXPECT_EQ(Follow<UIHUD_BossHP>(boss, unit).GetNode().GetBelow<Label>()->Text(), "1.2a");
    Follow<UIHUD_BarrackHP>(barrack, unit);
    Follow<UIHUD_EnemyHP>(zombie, unit);
    Screens().CreateDamage({1, -1, 0}, 412);
    Screens().CreateDamage({-2, -1, 0}, -35);
    FlyCrystals(8);
    Settle();
    Shot("hud");
    EXPECT_EQ(hud->Widgets().size(), 3u);

    boss.Destroy();
    barrack.SetActive(false);
    zombie.EndTerm();
    RunFrames();
    EXPECT_THAT(hud->Widgets(), IsEmpty());
}

TEST_F(HudTest, ANumberIsNotRepeatedOnTheSameSpot) {
    hud->PreloadFonts({});
    Screens().CreateDamage({}, 120);
    Screens().CreateDamage({0.6f, 0, 0}, 120);
    Screens().CreateDamage({0.7f, 0, 0}, 120);
    Screens().CreateDamage({}, 121);
    Screens().CreateDamage({}, 0);
    // Of the three 120s only two may show. The 121 on the spot of the first is a different value
    // and so is shown.
    EXPECT_THAT(Numbers(), UnorderedElementsAre("120", "120", "121", "<color=#FF5656>0</color>"));
    RunFor(1);
    Screens().CreateDamage({}, 120);
    // After a second the old numbers are gone and no longer hold back a new 120 on that spot.
    EXPECT_THAT(Numbers(), UnorderedElementsAre("120"));
}

TEST_F(HudTest, EveryFlyLandsOnceByItselfOrWhenStopped) {
    // No effect has been loaded yet. The spare hundred would show a second landing.
    FlyCrystals(3);
    // This makes 103. The stop lands the three and leaves 100; if they landed again later, 97
    // would remain.
    User().DummyOwnCost[eCostType::CRYSTAL] += 100;
    Screens().OnStopAllParticleImages();
    EXPECT_EQ(InFlight(), 100);
    RunFor(1.5);
    EXPECT_EQ(InFlight(), 100);

    FlyCrystals(10);
    RunFrames(3);
    EXPECT_EQ(InFlight(), 110);
    RunFor(1.5);
    EXPECT_EQ(InFlight(), 100);

    Screens().OnLoadUIs(nullptr);
    FlyCrystals(70);
    EXPECT_EQ(Screens().CanvaseTf()->AllBelow<ParticleImage>().size(), 70u);
    // With 70 in flight the sum is 170, and the stop must bring it back to 100 without running a
    // frame.
    Screens().OnStopAllParticleImages();
    EXPECT_EQ(InFlight(), 100);
}

}  // namespace
