/*
 * Builds the game state that the player tests start from and lets them change it: restart, reload,
 * scene, network and time. The constructor starts the managers, publishes constants, loads tables
 * and connects before it loads the record, because the record is bound to table rows. Stored
 * records are encrypted and compressed, and the helpers here let tests write and read them as
 * JSON.
 */
#include "player/PlayerFixture.h"

#include "engine/assets/Settings.h"
#include "framework/options/LocalGameData.h"
#include "framework/scenes/SceneLoadManager.h"
#include "framework/storage/AES128.h"
#include "framework/storage/PlayerPrefsExt.h"
#include "tables/rows/ETCTableData.h"

namespace {

AES128 Cipher() {
    return AES128(Settings::Get().Text("passphrase"));
}

}  // namespace

// GoogleTest calls this to print a reward when a comparison fails.
void PrintTo(const RewardData& reward, std::ostream* out) {
    *out << fmt::format("{} {} of grade {} x{}", EnumName(reward.RewardType), reward.TID, reward.Grade, reward.Value);
}

PlayerFixture::PlayerFixture() {
    RestartGame();
    Connect();
    Player().LoadUserData();
    // Drops the lines logged during the start, so that a test's first Shown() returns what the
    // test itself caused.
    Shown();
}

PlayerFixture::~PlayerFixture() {
    // The switch is static and outlives the fixture, so it is turned off for tests that run
    // without one.
    Log::SetVerbose(false);
}

void PlayerFixture::RestartGame() {
    StartManagers();
    Log::SetVerbose(true);

    // Changes a copy and publishes it whole; constants not named here keep their values.
    LocalGameData constants = LocalGameData::Value();
    constants.DefaultGearValue = constants.DefaultBossGearValue = 10;
    constants.DefaultBossKey = constants.DefaultBossCardValue = 1;
    constants.MaxWeaponsForGearValue = 5;
    constants.EnergyValueADS = 45;
    LocalGameData::Publish(constants);
    LoadTables();
    SetScene(eSceneType::Stage);
}

void PlayerFixture::NewPlayer() {
    // With its stored text gone, the reload finds no record and makes a new player.
    PreferenceStore::Get().DeleteKey(PlayerPrefsExt::PreferenceKey(PlayerPrefsExt::GameData));
    Player().ReloadUserData();
    RunFrames();
}

void PlayerFixture::SaveAndReload() {
    Player().OnSave(false, 0);
    Player().ReloadUserData();
    RunFrames();
}

// Encrypts first and compresses after; StoredJson() undoes the two in reverse. A failed assertion
// here leaves this function but does not stop the calling test.
void PlayerFixture::Store(std::string_view json) {
    ASSERT_TRUE(
        PlayerPrefsExt::SetObject(PlayerPrefsExt::GameData, PlayerPrefsExt::CompressString(Cipher().Encrypt(json))));
}

std::string PlayerFixture::StoredJson() {
    const std::string text = PreferenceStore::Get().GetString(PlayerPrefsExt::PreferenceKey(PlayerPrefsExt::GameData));
    return Cipher().Decrypt(PlayerPrefsExt::DecompressString(text));
}

void PlayerFixture::Connect() {
    Routines::Start(Player(), ServerTime::Connect());
    RunFrames();
}

void PlayerFixture::SetOnline(bool isOnline) {
    Http::Get().SetOffline(!isOnline);
}

void PlayerFixture::Pass(std::chrono::seconds time) {
    engine->Idle(time.count());
}

void PlayerFixture::SetScene(eSceneType type) {
    SceneLoadManager::Instance().CurSceneType = type;
}

std::shared_ptr<ClipData> PlayerFixture::GiveClips(int tid, int grade, int count) {
    // Appends a new stack without looking for one of the same ID and grade. Record and caller
    // share the clip, so the count set below reaches both.
    const auto clip = Record().OwnClipDatas.emplace_back(std::make_shared<ClipData>(tid, grade));
    clip->StackCount = count;
    return clip;
}

void PlayerFixture::LoadTables() {
    TableManager::Instance().Delete();
    tables.emplace();
    // The space inside the quotes belongs to the key "StageMax ".
    tables->Load<ETCTableData>(R"(ID,Value
        StartStageTID,101
        "StageMax ",100
        BossMax,100
        MaxDropWeaponCount,9
        MaxDropSurvivorCount,9
        DailyMissionCount,2
        OpenReviewStage,50
        Gun_MaxLv,3
        Gun_Need_Gear,4)");
    tables->Load<SkillTableData>("ID\n1");
    // Weapons 1 and 2 are owned from the start and 3 comes with the first clear. Weapon 4 asks for
    // nine clears, but it is also the weapon of stage 102.
    tables->Load<WeaponTableData>(R"(ID,Type,UnlockStage
        1,MELEE,0
        2,MIDRANGE,0
        3,LONGRANGE,1
        4,LONGRANGE,9)");
    tables->Load<WeaponEnchantTableData>(R"(ID,Level,Need_card,Need_gear,Need_crystal
        1,1,2,3,5
        2,2,2,3,5
        3,3,0,3,5)");
    tables->Load<GunTableData>(R"(ID,SlotType,Skill,UnlockStage
        11,1,1,0
        12,2,1,0
        13,2,1,1)");
    tables->Load<SurvivorTableData>(R"(ID,GroupID,Add_Attack,Attack_UP,UnlockType,UnlockValue
        21,1,100,10,DEFAULT,0
        22,2,100,10,STAGE_CLEAR,1
        23,3,100,10,STAGE_CLEAR,2)");
    // Levels 1 to 3 need 1 + 2 + 3 = 6 cards together, which tests use to bring a survivor to
    // level 4.
    tables->Load<SurvivorEXPTableData>(R"(ID,Level,Need_Card,MountClipCount
        1,1,1,2
        2,2,2,2
        3,3,3,3
        4,4,0,4)");
    tables->Load<CostumTableData>(R"(ID,GroupID,SkinPart,StatType_02,StatValue_02,UnlockType,UnlockValue
        31,1,HEAD,NONE,0,DEFAULT,0
        32,1,BODY,NONE,0,DEFAULT,0
        33,1,BODY,ENEGY_RECOVER,500,CRYSTAL,40
        34,1,HEAD,NONE,0,STAGE_CLEAR,1)");
    tables->Load<ClipTableData>(R"(ID,Type,StartGrade
        41,MELEE,1
        42,MELEE,2
        43,ALL,2
        44,LEADER,2)");
    tables->Load<ClipDropTableData>(R"(ID,Difficulty,Box_01,Box_02,Normal_rate,Rare_rate,Gear,Crystal
        1,1,1,2,1,0,7,9
        2,100,1,1,0,1,0,0)");
    // The two stages lead to each other, so a test can go on clearing without reaching an end.
    tables->Load<StageTableData>(R"(ID,Next_ID,Weapon_ID_01
        101,102,1
        102,101,4)");
    tables->Load<BossStageTableData>("ID,Next_ID,DropGear,DropWeapon,DropSurvivor\n11001,11001,5,5,5");
    tables->Load<MissionTableData>(R"(ID,NumberMin,Type,Need,Reward
        51,1,GET_GOLD,100,100
        52,2,WATCH_AD,2,20)");
    tables->Load<AttendTableData>(R"(ID,Day,RewardType,Amount
        1,1,CASH,1
        3,3,GEAR,3
        7,7,CASH,7
        70,7,BOSS_KEY,2
        8,8,CASH,8
        14,14,CASH,14)");
}
