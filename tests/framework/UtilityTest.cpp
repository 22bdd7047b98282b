/*
 * Checks the helper functions for number texts, versions, geometry, scrolling, unlock conditions
 * and the support mail. The plain functions are called with tables of inputs and results; the
 * others need an engine with spawned nodes, or started managers with small tables loaded by the
 * test. Many expected values look odd but are the rules the game relies on, such as hit areas
 * larger than their colliders.
 */
#include "engine/host/Host.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/ScrollView.h"
#include "framework/utility/CheckCollider.h"
#include "framework/utility/ConvertMoney.h"
#include "framework/utility/RaycastUtility.h"
#include "framework/utility/ScrollRect.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/record/BattlePlayData.h"
#include "player/stats/BossStageInfoData.h"
#include "player/stats/StageInfoData.h"
#include "support/EngineFixture.h"
#include "support/GameFixture.h"
#include "support/TestTables.h"
#include "tables/rows/GuideTables.h"

namespace {

TEST(NumberTextTest, MoneyIsCutNeverRoundedUp) {
    // A letter stands for a factor of 1000, and what lies past the first decimal is dropped: 1049
    // is 1.0a. Negative numbers go down, so -5.5 gives -6. Infinity is taken as the largest float,
    // about 3.402e38, which is 340.2 times 1000^12 and so ends in l.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},        {-5.5, "-6"},        {999.99, "999"},     {1000, "1.0a"},     {1049, "1.0a"},
        {1100, "1.1a"},  {999'999, "999.9a"}, {1e6, "1.0b"},       {12.35e6, "12.3b"}, {999'999'999, "999.9b"},
        {1.5e9, "1.5c"}, {NAN, "0"},          {INFINITY, "340.2l"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(ConvertMoney::Format(number), text);
}

TEST(NumberTextTest, DecimalsAreShownOnlyWhereThereAreSome) {
    // In float, 0.1f * 3 is not exactly 0.3, and the noise must not show.
    const std::pair<float, const char*> decimals[] = {{3, "3"}, {0.1f * 3, "0.3"}, {1.25f, "1.25"}, {1.267f, "1.3"}};
    for (const auto& [value, text] : decimals) EXPECT_EQ(ConvertMoney::ToDecimalString(value, 1), text);

    // Values are hundredths of a percent: 1234 is 12.34 and shows as 12.3. Rounding can remove the
    // decimal, as 12.96 becomes 13, and -4 rounds to 0 without a minus sign.
    const std::pair<int, const char*> percentages[] = {{1250, "12.5"}, {1200, "12"}, {1234, "12.3"},
                                                       {1296, "13"},   {-4, "0"},    {100'000'000, "1000000"}};
    for (const auto& [value, text] : percentages) EXPECT_EQ(Utility::ConvertToSmartPercentage(value), text);
}

TEST(NumberTextTest, MRoundTakesHalvesToEvenAndSaturates) {
    // 25 / 10 is 2.5, which goes to the even 2, while 3.5 goes to 4.
    EXPECT_EQ(Utility::MRound(25, 10), 20);
    EXPECT_EQ(Utility::MRound(35, 10), 40);
    // A step of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(Utility::MRound(7, 0), 0);
    // Rounding up would give 2147483650, which is more than an int holds.
    EXPECT_EQ(Utility::MRound(INT_MAX, 10), INT_MAX);
}

TEST(VersionTest, ComparesComponentsAsNumbers) {
    const std::pair<const char*, int> cases[] = {
        {"1.0.12", 0}, {"1.0.13", 1}, {"1.0.9", -1}, {"1.0", -1}, {"1.0.12.1", 1}};
    for (const auto& [own, result] : cases) EXPECT_EQ(Utility::CompareVersions(own, "1.0.12"), result) << own;
    for (const char* bad : {"", "1.x", "1..2"})
        EXPECT_THROW(Utility::CompareVersions("1.0", bad), std::invalid_argument);
}

using GeometryTest = EngineFixture;

TEST_F(GeometryTest, SkillAreasKeepTheirGenerousShapes) {
    struct Case {
        const char* collider;
        Vec2 inside, outside;
    };
    // A box reaches its full size to either side, not half: at 10 with width 2 it ends at 12.
    // Turned and scaled by 2, it ends at 2 * 2 plus the unscaled offset of 1, so 5. A circle takes
    // its scale from x alone. Capsules and polygons ignore scale, but the polygon does follow its
    // rotation.
    const Case cases[] = {
        {R"(<BoxCollider Size="2 1" pos="10 0"/>)", {11.9f, 0.9f}, {12.1f, 0}},
        {R"(<BoxCollider Size="2 1" Offset="1 0" rot="90" scale="2"/>)", {0, 4.9f}, {0, 5.1f}},
        {R"(<CircleCollider Radius="1" scale="2 5"/>)", {0, 1.9f}, {0, 2.1f}},
        {R"(<CapsuleCollider Size="1 4"/>)", {0, 1.9f}, {0.45f, 1.9f}},
        {R"(<CapsuleCollider Size="1 4" scale="2"/>)", {0.4f, 0}, {0.6f, 0}},
        {R"(<PolygonCollider Points="0 0, 4 0, 0 4" rot="180" scale="9"/>)", {-1, -1}, {-3, -3}},
    };
    for (const Case& test : cases) {
        const Collider* collider = Spawn(test.collider).Get<Collider>();
        EXPECT_TRUE(CheckCollider::Check(collider, test.inside)) << test.collider;
        EXPECT_FALSE(CheckCollider::Check(collider, test.outside)) << test.collider;
    }
    EXPECT_FALSE(CheckCollider::Check(nullptr, Vec2()));
}

TEST_F(GeometryTest, DistanceIsToTheSegmentNotTheLine) {
    EXPECT_FLOAT_EQ(RaycastUtility::DistancePointToLine({1, 2}, {0, 0}, {4, 0}), 2);
    // The line through the segment is 4 away, but the nearest point is the end at (4, 0), a 3-4-5
    // triangle away.
    EXPECT_FLOAT_EQ(RaycastUtility::DistancePointToLine({7, 4}, {0, 0}, {4, 0}), 5);
    // Both ends coincide, so the result is the distance to that one point.
    EXPECT_FLOAT_EQ(RaycastUtility::DistancePointToLine({3, 4}, {0, 0}, {0, 0}), 5);
}

TEST_F(GeometryTest, CentringGlidesToTheItemAndLeavesContentThatFits) {
    // The view is 200 high. Content of 1000 can scroll and brings the item from -50 to the centre
    // at 0; content of 200 fits, so its item stays at -50.
    for (const auto& [height, expectedY] : {std::pair(1000, 0.0f), {200, -50.0f}}) {
        Node& view = Spawn(fmt::format(R"(<ScrollView size="200 200" Content="Content">
            <Node name="Content" anchor="top" size="200 {}"><Node name="Item" pos="0 -50"/></Node></ScrollView>)",
                                       height));
        const Node& item = *view.FindBelow("Item");
        ScrollRectEnsureVisible::CenterOnItem(*view.Get<ScrollView>(), item);
        // Gives the glide time to finish before the position is read.
        RunFor(0.2);
        EXPECT_NEAR(item.Position().y, expectedY, 0.01f) << height;
    }
}

class UtilityTest : public GameFixture {
protected:
    UtilityTest() { StartManagers(); }
};

TEST_F(UtilityTest, TheBarrackConditionHoldsOnlyOnTheNeededStage) {
    UserDataManager& user = UserDataManager::Instance();
    user.LoadUserData();
    TestTables().Load<UnlockTableData>("ID,NeedStage,NeedBarrack,NeedBoss\n1,3,2,0\n2,0,0,2");

    // Below stage 3 the barrack number does not help, on stage 3 it has to reach 2, and beyond
    // that it no longer matters.
    const std::tuple<int, int, bool> cases[] = {{2, 5, false}, {3, 1, false}, {3, 2, true}, {4, 0, true}};
    for (const auto& [clears, barrack, isUnlocked] : cases) {
        user.StageInfo()->RealStageClearCount = clears;
        user.PlayData()->LastBarrackNumber = barrack;
        EXPECT_EQ(Utility::Unlock(1), isUnlocked) << clears << " " << barrack;
    }
    // Row 2 still lacks its boss difficulty, and 99 has no row at all, which counts as locked.
    EXPECT_FALSE(Utility::Unlock(2) || Utility::Unlock(99));
    user.BossStageInfo()->RealDiffculty = 2;
    EXPECT_TRUE(Utility::Unlock(2));
}

TEST_F(UtilityTest, PricesAndEnhancementTextsComeFromTheTables) {
    TestTables tables;
    tables.SetValue("Gun_Need_Gear", 10);
    tables.SetValue("Gun_Need_GearP", 3);
    EXPECT_EQ(Utility::CalGunNeedGear(5), 10);
    // One step past 5 adds the 3 of the second table value to the base of 10.
    EXPECT_EQ(Utility::CalGunNeedGear(6), 13);

    tables.LoadTexts("TEST_GAIN,+{0}");
    EXPECT_EQ(Utility::GetConvertEnhanceValue("TEST_GAIN", eWeaponEnhanceType::PIERCE_01, 30000), "+3");
    // The enhancement type decides the scale: 30000 becomes 3 for piercing, -1250 becomes 12.5 for
    // the cool time. The minus is dropped, since the text brings its own sign.
    EXPECT_EQ(Utility::GetConvertEnhanceValue("TEST_GAIN", eWeaponEnhanceType::COOLTIME, -1250), "+12.5");
}

TEST_F(UtilityTest, TheSupportMailIsEscaped) {
    data.Write("settings.json", R"({"support_addresses": "help@scrapline.example,bugs@scrapline.example"})");
    // The managers already run from the constructor; they are started again now that the settings
    // file holds the addresses.
    StartManagers();
    Utility::OpenEmailClient();
    // The comma between the addresses stays as it is, while subject and body may hold nothing but
    // unreserved characters and percent escapes. The %20 after the platform's name shows that
    // spaces are escaped and not turned into plus signs.
    EXPECT_THAT(
        Host::Get().SimulatedLinks(),
        testing::ElementsAre(testing::MatchesRegex(
            R"(mailto:[^,?]+,[^,?]+\?subject=[-%._~[:alnum:]]+&body=[-%._~[:alnum:]]*Linux%20[-%._~[:alnum:]]+)")));
}

}  // namespace
