// Buying, upgrading, scrapping and healing boxes.

#include "battle/effects/EffectObject.h"
#include "battle/field/UnitManager.h"
#include "battle/flow/BattleScreens.h"
#include "battle/flow/BoxObjects.h"
#include "battle/flow/PlayManager.h"
#include "framework/events/ObserverManager.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/links/ScreenLink.h"
#include "player/record/UserDatas.h"
#include "player/stats/PlayerCarInfo.h"
#include "tables/rows/StageTables.h"
#include "units/car/BoxObject.h"
#include "units/car/CarObject.h"
#include "units/car/PlayerCar.h"

namespace {

constexpr int RefundCoinCount = 5;
constexpr int CarBoxNum = -1;  // stands for the car itself

// Levels are looked up within the group that the stage names, so the same level can cost something
// else in another stage. The callers take null to mean that there is no such level.
const BoxTableData* FindBoxTable(const IStageTableData& stage, int level) {
    return TableManager::Instance().GetSearchTable<BoxTableData>(
        [&](const BoxTableData& row) { return row.GroupID == stage.Box_ID && row.Level == level; });
}

/// Takes a box out of its list for good, and returns its refund.
float Scrap(CarBoxList& boxes, CarBoxList::iterator place) {
    CarBoxInfo& box = **place;
    // Read before the box is released and erased. Erasing may drop the last share in the record,
    // so the reference must not be used after that.
    const float refund = box.BuyCostValue();
    box.CurHp = 0;
    box.Release(true);
    boxes.erase(place);
    // Closes the gap in the numbers. A box number kept from before a scrapping may therefore mean
    // another box afterwards.
    RenumberBoxes(boxes);
    return refund;
}

void PlayHealEffect(const Node& at) {
    EffectObject::Show("HealOnce", at.Position(), eAssetBundlePathType::InGame);
}

}  // namespace

void PlayManager::OnAddBox() {
    if (PlayerInfo->BoxInfos.size() >= PlayerCarInfo::MaxBoxCount) return;
    const BoxTableData* table = FindBoxTable(*StageTable, 1);
    // CanPay only asks, where OnUpgradeBox uses TryPay to ask and pay in one step. Here the box
    // has to join the list between the two.
    if (!table || !CanPay(table->NeedGold)) return;

    // The box first: those who hear of the payment count the boxes.
    const std::shared_ptr<CarBoxInfo> box = PlayerInfo->AddBox(table);
    AddGold(static_cast<float>(-table->NeedGold));
    BoxObjects::CreateBox(*box);
    // The flag is true here and in OnMoveToTrash, where the list of boxes changes, and false for
    // an upgrade, which keeps it. The widget comes after CreateBox because it needs the box's
    // node.
    UnitManager::Instance().Player->RefreshResources(true);
    BattleScreens::CreateBoxWidget(box);
}

void PlayManager::OnUpgradeBox(const std::shared_ptr<CarBoxInfo>& boxInfo) {
    const BoxTableData* table = FindBoxTable(*StageTable, boxInfo->Table->Level + 1);
    // Either limit ends the upgrades: the stage has no row for the next level, or the box has
    // reached its own maximum. At level 3 of 3 a row for level 4 does not help. Both are checked
    // before the payment, so this refusal costs nothing.
    if (!table || boxInfo->Table->Level >= boxInfo->MaxLv) return ShowAtMaximum();
    if (!TryPay(table->NeedGold)) return;

    boxInfo->Upgrade(table);
    UnitManager::Instance().Player->RefreshResources(false);
    PlayUpgradeSound();
}

void PlayManager::OnMoveToTrash(const BoxObject* selectBoxObj) {
    if (!IsLobby()) return;
    CarBoxList& boxes = PlayerInfo->BoxInfos;
    const auto place = std::ranges::find_if(boxes, [&](const auto& box) { return box->BoxObj.Get() == selectBoxObj; });
    if (place != boxes.end()) {
        // The place on the screen is taken first, because Scrap releases the object whose position
        // it is.
        const Vec2 uiPos = Utility::ConvertWorldToUIPos(Vec3(selectBoxObj->GetNode().Position(), 0));
        const float refund = Scrap(boxes, place);
        Log::Debug("Sell Total Gold {}", refund);
        // The refund is credited as the coins land, not here, so own gold does not rise at once.
        AddGetGoldByUI(refund, uiPos, RefundCoinCount);
    }

    // From here on everything also runs when no box matched, so listeners must not take the event
    // as proof that one is gone.
    GameSoundManager::Instance().Play2D(GameSoundManager::Btn_01);
    UnitManager::Instance().Player->RefreshResources(true);
    ObserverManager::Instance().OnEvent<eObserverType::MoveToTrash>(PlayerInfo);
}

void PlayManager::OnTrashByBossScene(std::shared_ptr<CarBoxInfo> boxInfo) {
    UserDatas& record = *UserDataManager::Instance().UserData;
    CarBoxList& boxes = record.PlayerSaveBox[eSceneType::Boss];
    // By identity: after a scrapping, another box has taken over the number.
    const auto place = std::ranges::find(boxes, boxInfo);
    if (place == boxes.end()) return;

    // These boxes belong to the stored car of the other mode, so the refund goes straight into its
    // gold, with no coins to fly and no car to refresh.
    record.BossGold += Scrap(boxes, place);
    ScreenLink::ShowToast("SUCCESS_TRASH");
}

void PlayManager::OnAddEnhanceHpBox(int boxNum, float hpRecover) {
    if (boxNum == CarBoxNum) {
        PlayerInfo->AddHp(hpRecover);
        PlayHealEffect(*PlayerInfo->CarObj->TopTf);
        return;
    }
    // The number is looked up at the time of the call. If no box carries it, nothing is healed and
    // no effect is shown.
    const auto place = std::ranges::find(PlayerInfo->BoxInfos, boxNum, &CarBoxInfo::BoxNum);
    if (place == PlayerInfo->BoxInfos.end()) return;
    (*place)->AddHp(hpRecover);
    PlayHealEffect((*place)->BoxObj->GetNode());
}
