/*
 * Gives a box record its visible parts: the box, the weapon's model and the seated survivor.
 * CreateBox comes first, because the other two hang their models on nodes of the box object.
 * MountWeapon and SeatSurvivor also need a chosen weapon in the record. LoadWeaponModels is a
 * routine to wait for before weapons are mounted whose models may not be loaded yet.
 */
#include "battle/flow/BoxObjects.h"

#include "battle/weapons/BaseWeapon.h"
#include "framework/assets/Resource.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/Utility.h"
#include "player/stats/CarBoxInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "units/car/BoxObject.h"
#include "units/survivors/BoxBatchUnit.h"
#include "units/survivors/UnitModel.h"

namespace BoxObjects {
namespace {

constexpr std::string_view WeaponFolder = "Guns/Prefabs";

}  // namespace

Routine LoadWeaponModels(const Object& owner, RecordList<CarBoxInfo> boxes) {
    // Shared with the callbacks, so the counter outlives this routine if that is dropped while
    // loads are still running. If no box has a weapon it stays 0 and the routine ends without
    // waiting a frame.
    const auto loadCount = std::make_shared<int>(0);
    for (const auto& box : boxes) {
        if (!box->SelectWeapon) continue;
        const WeaponTableData& row = *box->SelectWeapon->Table();
        for (const std::string& model : {row.Path_01, row.Path_02, row.Path_03}) {
            // Counted before the request, so that a callback which runs at once finds its load
            // included. Each weapon adds three, one for each model path, so two armed boxes wait
            // for six.
            ++*loadCount;
            // The callback counts down whether or not it was given a model, so one that could not
            // be loaded does not hold up the rest.
            Resource::AsyncLoadByInGameArt(owner, fmt::format("{}/{}.prefab", WeaponFolder, model),
                                           [loadCount](const TemplatePtr&) { --*loadCount; });
        }
    }
    while (*loadCount > 0) co_await NextFrame();
}

void CreateBox(CarBoxInfo& box) {
    box.BoxObj = PoolManager::Instance().CreateObject<BoxObject>("Car/Prefabs", "Box", eAssetBundlePathType::Common);
}

void MountWeapon(CarBoxInfo& box) {
    PoolManager& pools = PoolManager::Instance();
    WeaponData& weapon = *box.SelectWeapon;
    // The old model must go back before the next statement overwrites the only handle used here to
    // reach it.
    pools.OnAddPool(weapon.WeaponObj);
    weapon.WeaponObj =
        pools.CreateObject<Weapon::BaseWeapon>(WeaponFolder, weapon.ModelPath(), eAssetBundlePathType::InGame);
    // Without a model the weapon's data stays in the box, but nothing is shown or initialised.
    if (!weapon.WeaponObj) return;

    Utility::SetParent(weapon.WeaponObj->GetNode(), box.BoxObj->WeaponTf);
    weapon.WeaponObj->Init(box.SelectWeapon);
}

void SeatSurvivor(CarBoxInfo& box, const std::shared_ptr<PlayerUnitInfo>& survivor) {
    // The survivor's stats are worked out against this weapon first and then handed to it; the
    // other way round it would get the old ones. Both happen before any model is fetched, so the
    // bonuses hold even if the figure cannot be shown.
    survivor->RefreshClipStats(box.SelectWeapon);
    box.SelectWeapon->SetClipStat(survivor->ClipStats);

    PoolManager& pools = PoolManager::Instance();
    box.SheetObj = pools.CreateObject<PoolObject_01>("Car/Prefabs", "Car01_Handrail", eAssetBundlePathType::Common);
    auto* model = pools.CreateObjectMono<UnitModel>("Units/Players/Prefabs", "Model", eAssetBundlePathType::Common);
    if (!box.SheetObj || !model) return;
    Node& figure = model->GetNode();
    Utility::SetParent(figure, box.BoxObj->SurvivorTf);
    Utility::SetParent(box.SheetObj->GetNode(), box.BoxObj->SurvivorTf);

    // A model from the pool may have sat in a box before.
    box.BatchUnit = figure.Get<BoxBatchUnit>();
    if (!box.BatchUnit) box.BatchUnit = figure.Add<BoxBatchUnit>();
    box.BatchUnit->Init(survivor, box.SheetObj, box.SelectWeapon, *model);
    box.BatchUnit->Refresh(eStateType::IDLE);
}

}  // namespace BoxObjects
