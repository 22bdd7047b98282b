/*
 * Tests how a player's record is made, saved and loaded, also from damaged, partial or outdated
 * text. The tests change the live record or write one as JSON with Store(), reload it, and check
 * the player's view of it or the text that the next save writes. A load that cannot read the
 * record turns to a backup, and without one it starts a new player.
 */
#include "framework/scenes/SceneLoadManager.h"
#include "framework/storage/PlayerPrefsExt.h"
#include "player/PlayerFixture.h"
#include "tables/rows/ClipTables.h"

namespace {

class Loading : public PlayerFixture {
protected:
    static void DamageRecord() {
        // Plain text where an encrypted and compressed record belongs makes the load fail.
        PreferenceStore::Get().SetString(PlayerPrefsExt::PreferenceKey(PlayerPrefsExt::GameData), "damaged");
    }

    bool IsDamagedTextKept() const {
        // Skips the live store file, so that a copy kept elsewhere is what counts.
        return std::ranges::any_of(FilesBelow(data.Root()), [](const Path& file) {
            return file != PreferenceStore::Get().File() && ReadFile(file)->find("\"damaged\"") != std::string::npos;
        });
    }
};

TEST_F(Loading, MakesANewPlayer) {
    EXPECT_TRUE(Player().IsNewUser);
    EXPECT_EQ(Player().Gear(), 10);
    EXPECT_EQ(Player().Cash(), 0);
    EXPECT_EQ(Player().AdSkipCount(), 5);
    EXPECT_EQ(Player().BossKeyTotalCount(), 1);
    EXPECT_EQ(Player().OwnWeapons().size(), 2u);
    EXPECT_EQ(Player().OwnUnitCount(), 1);
    EXPECT_EQ(Player().GetLeaderUnitInfo()->SelectGun->TID(), 11);
    EXPECT_EQ(Player().GetLeaderUnitInfo()->SelectSubWeapon->TID(), 12);
    EXPECT_EQ(Player().CurStageTID(), 101);
    EXPECT_EQ(Player().BossStageInfo()->TID(), 11001);
    EXPECT_EQ(Record().MissionDatas.size(), 2u);
    EXPECT_EQ(Record().LastLogoutTime, 0);
}

TEST_F(Loading, StoresMapsInTheOrderOfTheRulesThatFilledThem) {
    tables->Load<GachaTableData>("ID,IsShop\n61,true\n62,false\n7,true");
    // The fixture's player was made before these gacha rows existed, so a new one is needed to get
    // values for them.
    NewPlayer();
    Player().OnSave(false, 0);
    EXPECT_THAT(
        StoredJson(),
        HasSubstr(R"("OwnCost":{"GEAR":10.0,"CRYSTAL":0.0,"AD_SKIP":5.0,"FREE_BOSS_KEY":1.0,"CASH_BOSS_KEY":0.0})"));
    // The shop rows 61 and 7 come in table order, not by number, and row 62 is left out because it
    // is not in the shop.
    EXPECT_THAT(StoredJson(),
                testing::ContainsRegex(R"("RndValues":\{"61":[0-9]+,"7":[0-9]+,"1":[0-9]+,"2":[0-9]+,"3":[0-9]+\})"));

    // A record read and written again keeps the order of its text, and what loading adds comes after it.
    Store(R"({"StageInfo":{"_TID":101},"OwnCost":{"CASH_BOSS_KEY":2.0,"AD_SKIP":1.0},"GachaCount_01":{"9":1,"2":3},
        "RndData":{"RndValues":{"3":5,"1":6}}})");
    Player().ReloadUserData();
    Player().OnSave(false, 0);
    const std::string stored = StoredJson();
    // The two stored entries stay in front, and GEAR, CRYSTAL and FREE_BOSS_KEY follow in the
    // order that a new player gets them.
    EXPECT_THAT(
        stored,
        HasSubstr(R"("OwnCost":{"CASH_BOSS_KEY":2.0,"AD_SKIP":1.0,"GEAR":10.0,"CRYSTAL":0.0,"FREE_BOSS_KEY":1.0})"));
    EXPECT_THAT(stored, HasSubstr(R"("GachaCount_01":{"9":1,"2":3})"));
    EXPECT_THAT(stored, HasSubstr(R"("RndValues":{"3":5,"1":6})"));

    // A text without a stage is a new player's, whose maps are made afresh.
    Store(R"({"OwnCost":{"CASH_BOSS_KEY":2.0,"GEAR":4.0},"PlayerSaveBox":{"Boss":[],"UnitTool":[],"Stage":[]}})");
    Player().ReloadUserData();
    ASSERT_TRUE(Player().IsNewUser);
    Player().OnSave(false, 0);
    // The stored 4 gear gives way to the default 10, and the stored order of the keys is gone as
    // well.
    EXPECT_THAT(
        StoredJson(),
        HasSubstr(R"("OwnCost":{"GEAR":10.0,"CRYSTAL":0.0,"AD_SKIP":5.0,"FREE_BOSS_KEY":1.0,"CASH_BOSS_KEY":0.0})"));
    EXPECT_THAT(StoredJson(), HasSubstr(R"("PlayerSaveBox":{"Stage":[],"Boss":[]})"));
}

TEST_F(Loading, BringsBackWhatWasSavedAndOwnsTheStagesWeapons) {
    // The clear leads to stage 102, whose weapon 4 is still locked by its unlock stage of 9. The
    // player owns it only after a load, which grants the current stage's weapon. The clear also
    // drops the clip 41 that is equipped next.
    Player().ClearStage();
    Player().EquipClip(1, Player().GetOwnClipData(41, 1));
    Player().UpdateMission(eMissionType::GET_GOLD, 30);
    EXPECT_FALSE(Player().IsOwnWeapons(4));
    SaveAndReload();
    EXPECT_FALSE(Player().IsNewUser);
    EXPECT_TRUE(Player().IsOwnWeapons(4));
    EXPECT_EQ(Player().CurMissionData()->Value, 30);
    EXPECT_TRUE(Player().IsEquipClip(1, Player().GetOwnClipData(41, 1)));

    SetOnline(false);  // holds the logout time still
    Player().OnSave(false, 0);
    const std::string saved = StoredJson();
    SaveAndReload();
    Player().OnSave(false, 0);
    // Saving, loading and saving again must give the same text, or a record would drift without
    // any play.
    EXPECT_EQ(StoredJson(), saved);
}

TEST_F(Loading, StoresFlyingGoldInTheCopyOnly) {
    Record().StageGold = 0.1f;
    // The text gets 0.1 + 30 = 30.1 while the record keeps 0.1. If the 30 went into the record
    // here, they would count twice once the gold lands.
    Player().OnSave(true, 30);
    EXPECT_EQ(Record().StageGold, 0.1f);
    EXPECT_THAT(StoredJson(), HasSubstr(R"("StageGold":30.1,"BossGold":0.0)"));
    EXPECT_THAT(Shown(), testing::ContainsRegex("QuitStage_1.*QuitBoss_1.*QuitMission_1"));

    // In the boss scene the 30 go to the boss gold instead. This save passes false, and then no
    // Quit event is logged.
    SetScene(eSceneType::Boss);
    Player().OnSave(false, 30);
    EXPECT_THAT(StoredJson(), HasSubstr(R"("StageGold":0.1,"BossGold":30.0)"));
    EXPECT_THAT(Shown(), Not(HasSubstr("Quit")));
}

TEST_F(Loading, TakesAnUnreadableRecordFromABackup) {
    SetBalance(eCostType::CRYSTAL, 77);
    Player().OnSave(false, 0);
    PreferenceStore& store = PreferenceStore::Get();
    // The backup is copied from the file, so the save has to be on disk first.
    store.Flush();
    copy_file(store.File(), store.BackupFile(1), std::filesystem::copy_options::overwrite_existing);
    DamageRecord();

    Player().ReloadUserData();
    EXPECT_FALSE(Player().IsNewUser);
    EXPECT_EQ(Player().Cash(), 77);
    EXPECT_TRUE(IsDamagedTextKept());
    EXPECT_THAT(log.TakeErrors(), HasSubstr("LoadData"));
}

TEST_F(Loading, WithoutABackupStartsOnAFreshRecord) {
    // The reader fails only after it has taken in the costumes.
    Store(R"({"OwnCostumes":[33],"StageInfo":{"_TID":102},"SubGunLevel":"many"})");
    Player().ReloadUserData();
    EXPECT_TRUE(Player().IsNewUser);
    // Costume 33 and stage 102 stand before the bad value in the text, yet neither may reach the
    // new player's record.
    EXPECT_THAT(Record().OwnCostumes, IsEmpty());
    EXPECT_EQ(Player().CurStageTID(), 101);
    EXPECT_THAT(log.TakeErrors(), HasSubstr("LoadData"));
}

TEST_F(Loading, GivesWhatIsMissingItsDefault) {
    Store(R"({"StageInfo":{"RealStageClearCount":4,"_TID":101},"OwnWeapons":null,"OwnGuns":[null],"BuyProducts":[null],
        "OwnUnits":[{"TID":22,"Level":2,"EquipClipUUIDs":["lost",null]}],"OwnCost":{"CRYSTAL":7.5},"RndData":null,
        "StagePlayData":null,"PlayerSaveBox":{"Stage":[null]},"FirstGetClips":[null],"LastLogoutTime":1})");
    Player().ReloadUserData();

    EXPECT_FALSE(Player().IsNewUser);
    EXPECT_EQ(Player().Cash(), 7);
    EXPECT_EQ(Player().Gear(), 10);
    EXPECT_EQ(Player().OwnWeapons().size(), 2u);
    EXPECT_EQ(Player().GetLeaderUnitInfo()->TID, 21);
    // The stored survivor 22 names no gun and is given gun 11.
    EXPECT_EQ(Player().GetUnitInfo(22)->SelectGun->TID(), 11);
    EXPECT_EQ(Player().BossStageInfo()->RealDiffculty, 1);
    EXPECT_EQ(Player().PlayData()->EnergyLevel, 0);
    EXPECT_THAT(*Player().CarBoxes(), IsEmpty());
    // Survivor 22 is at level 2, which has places for two clips. Both calls can succeed only if
    // the lost and the null entry take up no place.
    EXPECT_TRUE(Player().EquipClip(2, GiveClips(41, 1, 1)));
    EXPECT_TRUE(Player().EquipClip(2, GiveClips(42, 2, 1)));
}

TEST_F(Loading, CutsNumbersThatPlayCannotReach) {
    Store(R"({"StageInfo":{"RealStageClearCount":2147483647,"_TID":101},"StageGold":"NaN","GunLevel":-5,
        "OwnClipDatas":[{"StackCount":2147483647,"Grade":99,"_TID":41}]})");
    Player().ReloadUserData();
    // On an uncut count of 2147483647 one more clear would overflow, so the limits have to be in
    // force before play goes on.
    Player().ClearStage();

    EXPECT_GT(Player().StageInfo()->StageClearCount(), 1);
    EXPECT_EQ(Record().StageGold, 0);
    EXPECT_EQ(Player().GunLevel(), 1);
    EXPECT_EQ(Record().OwnClipDatas[0]->Grade, 6);
    EXPECT_LT(Record().OwnClipDatas[0]->StackCount, 1'000'000);
}

TEST_F(Loading, KeepsEntriesWithUnknownIdsStoredButUnused) {
    // None of the IDs 901 to 908 has a table row. The selected gun and leader are unknown too, so
    // the player falls back on gun 11 and a default survivor.
    Store(R"({"StageInfo":{"RealStageClearCount":1,"_TID":101},"SelectLeaderTID":903,"SelectGunTID":902,
        "OwnWeapons":[{"EnchantLv":2,"_TID":901}],"OwnGuns":[{"_TID":902}],"OwnUnits":[{"TID":903}],
        "OwnClipDatas":[{"StackCount":9,"_TID":904}],"MissionDatas":[{"_TID":905}],"EventMission":{"_TID":906},
        "ActivePopupPackage":{"_TID":907},"MissionPassData":{"_TID":908}})");
    Player().ReloadUserData();

    EXPECT_FALSE(Player().IsOwnWeapons(901));
    EXPECT_EQ(Player().GetEquipGunData()->TID(), 11);
    EXPECT_EQ(Player().OwnUnitCount(), 1);
    EXPECT_THAT(Player().OwnSortClipDatas(eClipPartType::ALL), IsEmpty());
    EXPECT_FALSE(Player().CurMissionData() || Player().CurPopupPackage() || Player().MissionPassData());
    // Plays on with the unknown entries in the record; the clear, the reload and the saves may
    // neither drop nor double them.
    Player().ClearStage();

    SaveAndReload();
    Player().OnSave(false, 0);
    const std::string stored = StoredJson();
    for (int id = 901; id <= 908; ++id) {
        // The closing "}}" prints one brace, so the pattern asks for the ID at the end of its
        // entry. The selected IDs do not match where another field follows them.
        const std::string entry = fmt::format("TID\":{}}}", id);
        EXPECT_THAT(stored, HasSubstr(entry));
        // The first and the last match are at the same place, so the entry is stored once.
        EXPECT_EQ(stored.find(entry), stored.rfind(entry));
    }
}

TEST_F(Loading, FromTheCloudKeepsTheOldSceneOutOfTheNewRecord) {
    Record().StageGold = 500;
    const std::string cloudText = Player().GetSaveDatas();
    Record().StageGold = 1;
    // A weak pointer, so that the test itself does not keep the old record alive.
    const std::weak_ptr<UserDatas> old = Player().UserData;

    // This text is already in its stored form. Store() would encrypt and compress it a second
    // time.
    PlayerPrefsExt::SetObject(PlayerPrefsExt::GameData, cloudText);
    Player().ReloadUserData();
    // While the scene changes, the flying 30 belong to the old scene and the save writes 500.
    // After the change the old record is freed and the save writes 500 + 30 = 530.
    SceneLoadManager::Instance().IsChangeScene = true;
    RunFrames(3);
    Player().OnSave(true, 30);
    EXPECT_FALSE(old.expired());
    EXPECT_THAT(StoredJson(), HasSubstr(R"("StageGold":500.0)"));

    SceneLoadManager::Instance().IsChangeScene = false;
    RunFrames();
    Player().OnSave(true, 30);
    EXPECT_TRUE(old.expired());
    EXPECT_THAT(StoredJson(), HasSubstr(R"("StageGold":530.0)"));
}

TEST_F(Loading, CouponKeysMatchWholeEntries) {
    // Despite the name, true means that the key has been used.
    EXPECT_FALSE(Record().CanCouponKey(""));
    Record().AddCouponKeys("SPRING");
    Record().AddCouponKeys("SUMMER27");
    for (const char* used : {"SPRING", "SUMMER27"}) EXPECT_TRUE(Record().CanCouponKey(used)) << used;
    // RING is part of SPRING and SUMMER is part of SUMMER27, so a plain substring search would
    // report both as used.
    for (const char* fresh : {"RING", "SUMMER", ""}) EXPECT_FALSE(Record().CanCouponKey(fresh)) << fresh;
}

}  // namespace
