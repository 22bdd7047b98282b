/*
 * Exercises what a player collects: weapons, guns, survivors, costumes and clips, with the costs
 * and refusals of improving or wearing them. Most tests set balances or grant items through the
 * fixture, call one Player() action, then compare levels, remaining stock and the message shown.
 * Unit actions take a unit's number, 1 for the first survivor, whereas GetUnitInfo takes its table
 * id, 21 for the same one. A clip's StackCount holds only spare copies, so wearing one lowers it
 * and taking it off restores it.
 */
#include "player/PlayerFixture.h"

namespace {

using Weapons = PlayerFixture;

TEST_F(Weapons, AnEnchantNamesTheFirstThingLackingAndThenPaysInFull) {
    const auto weapon = Player().GetUserWeaponData(1);
    const auto expectRefusal = [&](const char* key) {
        // Both calls must refuse; the enchant runs first, so a wrongly accepted one would also
        // spend the balances that the next step relies on.
        EXPECT_FALSE(Player().OnEnchantWeapon(1) || Player().IsCanWeaponEnchant());
        EXPECT_THAT(Shown(), HasSubstr(key));
    };
    SetBalance(eCostType::GEAR, 2.9f);
    expectRefusal("MESSAGE_12");
    SetBalance(eCostType::GEAR, 3);
    expectRefusal("MESSAGE_13");
    weapon->StackCount = 2;
    expectRefusal("MESSAGE_02");
    // The step costs 3 gear, 2 copies and 5 crystals. Each is supplied in turn, so the message
    // moves on to the next shortage, and the exact amounts leave zero of all three.
    SetBalance(eCostType::CRYSTAL, 5);

    EXPECT_EQ(Player().OnEnchantWeapon(1), weapon);
    EXPECT_EQ(weapon->EnchantLv, 2);
    EXPECT_THAT((std::array{Player().Gear(), Player().Cash(), weapon->StackCount}), testing::Each(0));
    weapon->OnEnchant();
    expectRefusal("MESSAGE_06");
}

TEST_F(Weapons, EnchantingAllPaysForEachStepInListOrder) {
    for (const auto& weapon : Player().OwnWeapons()) weapon->StackCount = 10;
    SetBalance(eCostType::GEAR, 100);
    // Gear and copies are plentiful, so crystals set the limit: 19 pay for three steps at 5 each
    // and leave 4, too little for a fourth.
    SetBalance(eCostType::CRYSTAL, 19);
    Player().OnAllEnchantWeapons();
    EXPECT_EQ(Player().GetUserWeaponData(1)->EnchantLv, 3);
    EXPECT_EQ(Player().GetUserWeaponData(2)->EnchantLv, 2);
    EXPECT_EQ(Player().Cash(), 4);
}

TEST_F(Weapons, GunsShareTheLevelOfTheirSlot) {
    EXPECT_FALSE(Player().EquipGun(RowOf<GunTableData>(13)));
    Player().AddRewardItems({{eRewardType::GUN, 13, 0, 1}}, false);
    EXPECT_TRUE(Player().EquipGun(RowOf<GunTableData>(13)));
    EXPECT_EQ(Player().GetLeaderUnitInfo()->SelectSubWeapon->TID(), 13);
    EXPECT_EQ(Player().GetLeaderUnitInfo()->SelectGun->TID(), 11);

    // Guns 12 and 13 raise the same sub gun level, from 1 through 2 to 3, where the next attempt
    // is refused. Gun 11 belongs to the other slot, whose level stays at 1.
    EXPECT_TRUE(Player().GunLevelup(12) && Player().GunLevelup(13));
    EXPECT_FALSE(Player().GunLevelup(13));
    EXPECT_THAT(Shown(), HasSubstr("MESSAGE_06"));
    EXPECT_FALSE(Player().GunLevelup(11));
    EXPECT_THAT(Shown(), HasSubstr("short of GEAR"));
    EXPECT_EQ(Player().SubGunLevel(), 3);
    EXPECT_EQ(Player().GunLevel(), 1);
    EXPECT_EQ(Player().Gear(), 2);
}

using Survivors = PlayerFixture;

TEST_F(Survivors, ALevelUpSpendsEveryCardAndIsRefusedAtTheTop) {
    UnitLvupData before;
    EXPECT_FALSE(Player().UnitLevelup(1, before));
    EXPECT_THAT(Shown(), HasSubstr("MESSAGE_11"));

    // One call spends six of the seven cards. The seventh stays in stock, so the second refusal
    // comes from the level and not from a lack of cards.
    Player().AddSurvivorUnit(21, 7);
    EXPECT_TRUE(Player().UnitLevelup(1, before));
    EXPECT_EQ(before.PrevLv, 1);
    EXPECT_EQ(before.PrevATK, 100);
    EXPECT_EQ(Player().GetUnitInfo(21)->StackCount, 1);
    EXPECT_THAT(Shown(), HasSubstr("SurvivorLvup_21_4"));

    EXPECT_FALSE(Player().UnitLevelup(1, before));
    EXPECT_THAT(Shown(), HasSubstr("MESSAGE_06"));
}

TEST_F(Survivors, ACostumeIsBoughtOnceAndToggles) {
    const auto* costume = RowOf<CostumTableData>(33);
    EXPECT_FALSE(Player().EquipCostume(1, costume) || Player().BuyCostume(costume));
    SetBalance(eCostType::CRYSTAL, 100);
    EXPECT_TRUE(Player().BuyCostume(costume));
    EXPECT_FALSE(Player().BuyCostume(costume));
    EXPECT_THAT(log.TakeErrors(), HasSubstr("owned already"));
    EXPECT_EQ(Player().Cash(), 60);
    EXPECT_EQ(Player().PlayData()->AddPer, 500);

    // The same call twice: the first puts costume 33 on, the second takes it off and brings back
    // body 32.
    for (const int worn : {33, 32}) {
        EXPECT_TRUE(Player().EquipCostume(1, costume));
        EXPECT_EQ(Player().GetUnitInfo(21)->SelectPartBody, worn);
    }
}

class Clips : public PlayerFixture {
protected:
    // Lists the worn clips in slot order as id times ten plus grade, so clip 41 of grade 2 reads
    // 412. Slots that lead to no owned clip are skipped.
    static std::vector<int> Worn() {
        std::vector<int> ids;
        for (const std::string& slot : Player().GetUnitInfo(21)->EquipClipUUIDs) {
            if (const auto clip = Player().GetOwnClipData(slot)) ids.push_back(clip->TID() * 10 + clip->Grade);
        }
        return ids;
    }
};

TEST_F(Clips, ADrawKeepsToItsPartAndGrade) {
    RewardList rewards;
    Player().AddGachaClips(eClipPartType::MELEE, 60, std::array{1, 1}, rewards, 61);
    std::set<std::pair<int, int>> drawn;
    for (const RewardData& reward : rewards) {
        drawn.emplace(reward.TID, reward.Grade);
        EXPECT_EQ(Player().GetOwnClipData(reward.TID, reward.Grade)->StackCount, reward.Value);
    }
    EXPECT_EQ(drawn, (std::set<std::pair<int, int>>{{41, 1}, {41, 2}, {42, 2}}));
    // Sixty draws collapse into one reward per clip and grade, each with its total in Value.
    EXPECT_EQ(rewards.size(), 3u);
}

TEST_F(Clips, EquippingPutsOnSwapsAndTakesOff) {
    const auto normal = GiveClips(41, 1, 1);
    const auto rare = GiveClips(41, 2, 1);
    EXPECT_TRUE(Player().EquipClip(1, normal));
    EXPECT_TRUE(Player().IsEquipChangeClip(1, rare));
    EXPECT_TRUE(Player().EquipClip(1, rare) && Player().EquipClip(1, GiveClips(42, 2, 1)));
    // Clip 41 of grade 2 replaced grade 1 of the same clip instead of taking a second slot, which
    // left room for clip 42. With both slots full, clip 43 is refused.
    EXPECT_THAT(Worn(), ElementsAre(412, 422));
    EXPECT_EQ(normal->StackCount, 1);

    EXPECT_FALSE(Player().EquipClip(1, GiveClips(43, 2, 1)));
    EXPECT_THAT(Shown(), HasSubstr("CAN_NOT_EMPTY"));
    EXPECT_TRUE(Player().EquipClip(1, rare));
    EXPECT_THAT(Worn(), ElementsAre(422));
    EXPECT_EQ(rare->StackCount, 1);
}

TEST_F(Clips, OneWithoutASpareCopyCannotBePutOnOrSwappedIn) {
    Player().AddSurvivorUnit(22, 1);
    const auto only = GiveClips(41, 2, 1);
    EXPECT_TRUE(Player().EquipClip(2, only));
    EXPECT_FALSE(Player().EquipClip(1, only));
    EXPECT_TRUE(Player().EquipClip(1, GiveClips(41, 1, 1)));
    // Unit 2 wears the only copy, so a swap fails just as putting it on did, although unit 1
    // already wears clip 41 in a lower grade.
    EXPECT_FALSE(Player().EquipClip(1, only));
    EXPECT_EQ(only->StackCount, 0);
}

TEST_F(Clips, AutoEquipTakesTheBestThatFit) {
    Player().AddSurvivorUnit(21, 6);
    Player().AllUnitLevelup();
    const auto unit = Player().GetUnitInfo(21);
    const auto leaderClip = GiveClips(44, 5, 2);
    Player().EquipClip(1, leaderClip);
    EXPECT_FALSE(Player().AutoEquipClips(unit, eClipPartType::MELEE));
    EXPECT_THAT(Shown(), HasSubstr("MESSAGE_15"));
    EXPECT_THAT(Worn(), ElementsAre(445));

    GiveClips(43, 6, 1);
    GiveClips(41, 1, 1);
    GiveClips(42, 3, 1);
    GiveClips(41, 2, 1);
    EXPECT_TRUE(Player().AutoEquipClips(unit, eClipPartType::MELEE));
    // Only the better grade of clip 41 is worn, and clip 44 comes off although its grade 5 beats
    // two of the chosen ones. The slots are not ordered by grade.
    EXPECT_THAT(Worn(), ElementsAre(423, 412, 436));
    EXPECT_EQ(leaderClip->StackCount, 2);
}

TEST_F(Clips, EngraftMergesFivesOfSpareUnlockedCopiesOnce) {
    const auto worn = GiveClips(41, 1, 3);
    Player().EquipClip(1, worn);
    GiveClips(42, 1, 1);
    const auto remainder = GiveClips(43, 1, 4);
    GiveClips(44, 1, 9)->IsLock = true;
    GiveClips(41, 2, 4);
    GiveClips(41, 5, 10);
    GiveClips(42, 6, 5);

    std::map<int, int> madeByGrade;
    for (const auto& clip : Player().EngraftClip()) madeByGrade[clip->Grade] += clip->StackCount;
    // Grade 1 has 2 + 1 + 4 = 7 spare unlocked copies, as one of clip 41 is worn and clip 44 is
    // locked. Five of them make one of grade 2 and leave two of clip 43. The ten of grade 5 make
    // two of grade 6, and grade 6 itself is not merged.
    EXPECT_EQ(madeByGrade, (std::map<int, int>{{2, 1}, {6, 2}}));
    EXPECT_EQ(Player().GetOwnClipData(41, 1), worn);
    EXPECT_EQ(worn->StackCount, 0);
    EXPECT_FALSE(Player().GetOwnClipData(42, 1) || Player().GetOwnClipData(41, 5));
    EXPECT_EQ(remainder->StackCount, 2);

    // The copy made by the first call joined the four of grade 2. These five merge only now,
    // because a call does not reuse what it has just made.
    EXPECT_EQ(Player().EngraftClip().at(0)->Grade, 3);
    EXPECT_FALSE(Player().IsCanClipEngraft());
}

TEST_F(Clips, EngraftConsumesNothingWhenTheNextGradeHasNoClip) {
    tables->Load<ClipTableData>("ID,StartGrade\n41,3");
    const auto clip = GiveClips(41, 1, 5);
    EXPECT_THAT(Player().EngraftClip(), IsEmpty());
    EXPECT_EQ(clip->StackCount, 5);
}

}  // namespace
