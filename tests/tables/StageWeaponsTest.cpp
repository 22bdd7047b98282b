/*
 * Checks which weapons a stage offers and in what order. StageTableData::Weapons works this out
 * from the stage's three ids, the weapon table and the weapons the player owns. The fixture sets
 * up the last two, and Offered fills in the ids and returns those of the result.
 */
#include "player/UserDataManager.h"
#include "player/record/UserDatas.h"
#include "player/stats/UserWeaponData.h"
#include "support/EngineFixture.h"
#include "support/TestTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/WeaponTables.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StageWeaponsTest : public EngineFixture {
protected:
    StageWeaponsTest() {
        tables.Load<WeaponTableData>(R"(ID,Type,NeedGold
                                        1,MELEE,200
                                        2,MELEE,50
                                        3,LONGRANGE,100
                                        4,LONGRANGE,200
                                        5,MIDRANGE,10)");
        // Only the base's Init: the list needs the record, and none of the manager's services.
        player.DataManager::Init();
        player.UserData = std::make_shared<UserDatas>();
        // Weapons 2 and 5 are not owned. The class of 2 has an owned weapon, 1, while 5 is alone
        // in its class.
        for (const int id : {1, 3, 4}) {
            const auto* row = TableManager::Instance().GetTable<WeaponTableData>(id);
            player.UserData->OwnWeapons.push_back(std::make_shared<UserWeaponData>(row));
        }
    }

    static std::vector<int> Offered(int first, int second, int third) {
        StageTableData stage;
        stage.Weapon_ID_01 = first;
        stage.Weapon_ID_02 = second;
        stage.Weapon_ID_03 = third;
        std::vector<int> ids;
        for (const WeaponTableData* weapon : stage.Weapons()) ids.push_back(weapon->ID);
        return ids;
    }

    // Declared before the player, so the rows outlive the owned weapons made from them.
    TestTables tables;
    UserDataManager player;
};

}  // namespace

TEST_F(StageWeaponsTest, ListsEachNamedWeaponOnceByPriceThenByHigherId) {
    // Weapon 3 costs 100 and leads; 4 and 1 both cost 200, so the higher id goes first.
    EXPECT_THAT(Offered(1, 3, 4), ElementsAre(3, 4, 1));
    EXPECT_THAT(Offered(3, 3, 99), ElementsAre(3));
}

TEST_F(StageWeaponsTest, AWeaponThatIsNotOwnedGivesWayToOneOfItsClassOrIsLeftOut) {
    // Weapon 1 takes the place of 2 and is also named itself, so it is listed twice: a replacement
    // is not merged with a named weapon.
    EXPECT_THAT(Offered(1, 2, 3), ElementsAre(3, 1, 1));
    EXPECT_THAT(Offered(1, 5, 3), ElementsAre(3, 1));
    EXPECT_THAT(log.TakeErrors(), HasSubstr("CanNotFound Type Error! MIDRANGE"));
}
