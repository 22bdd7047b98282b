/*
 * Draws a survivor for the cards, popups and the lobby tab, so that they look alike everywhere.
 * The caller owns the model handle: `Show` fills it from the pool when it is empty and redresses
 * the same model on later calls, and `Release` must end its use. The other functions keep no state
 * and just write into the widgets they are given.
 */
#include "screens/collection/survivors/SurvivorView.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/assets/Resource.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/stats/PlayerUnitInfo.h"
#include "tables/TableManager.h"
#include "units/survivors/UnitModel.h"

namespace SurvivorView {
namespace {

// Makes sure that `model` holds something to dress. False means that the pool gave nothing; `Show`
// then leaves the screen without a model, and a later call tries again.
bool Provide(Handle<UnitModel>& model, Node& parent) {
    if (model) return true;
    model = PoolManager::Instance().CreateObjectMono<UnitModel>("Units/Players/Prefabs", "Model",
                                                                eAssetBundlePathType::Common);
    if (!model) return false;
    model->GetNode().SetParent(&parent);
    model->GetNode().ResetPlacement();
    return true;
}

// The piece that a survivor wears without unlocking anything: the row must match the group, the
// body part and the `DEFAULT` unlock type.
const CostumTableData* DefaultPiece(const SurvivorTableData& survivor, eSkinPartType part) {
    return TableManager::Instance().GetSearchTable<CostumTableData>([&](const CostumTableData& row) {
        return row.GroupID == survivor.GroupID && row.SkinPart == part && row.UnlockType == eUnlockType::DEFAULT;
    });
}

}  // namespace

void Show(Handle<UnitModel>& model, Node& parent, const PlayerUnitInfo& unit) {
    if (!Provide(model, parent)) return;
    model->CreateUI(unit.Table, unit.HeadTable(), unit.BodyTable());
    // The gun is the player's equipped one, whichever survivor is shown.
    model->CreateWeaponUI(UserDataManager::Instance().GetEquipGunData());
}

void Show(Handle<UnitModel>& model, Node& parent, const SurvivorTableData& row) {
    if (!Provide(model, parent)) return;
    model->CreateUI(&row, DefaultPiece(row, eSkinPartType::HEAD), DefaultPiece(row, eSkinPartType::BODY));
}

// Accepts an empty handle. Clearing it matters, because `Provide` would otherwise go on using a
// model that is back in the pool.
void Release(Handle<UnitModel>& model) {
    if (model) model->Release();
    model = nullptr;
}

void SetPortrait(Image& image, const SurvivorTableData& row) {
    Resource::SetImage(image, eAtlasType::Common, row.Icon);
}

void SetCards(Slider& bar, Label& count, const PlayerUnitInfo& unit) {
    // At the highest level the bar runs from 0 to 1 with the value 1, and `ExpTable` is not read.
    // Below it, 3 cards of 10 give a range of 0 to 10, the value 3 and the text "3/10".
    const int needed = unit.IsMaxLv() ? 1 : unit.ExpTable->Need_Card;
    bar.SetRange(0, static_cast<float>(needed));
    bar.SetValue(static_cast<float>(unit.IsMaxLv() ? needed : unit.StackCount));
    count.SetText(unit.IsMaxLv() ? std::string() : fmt::format("{}/{}", unit.StackCount, needed));
}

void SetBonuses(Label& attackLabel, int attack, Label& hpLabel, int hp) {
    const TableManager& tables = TableManager::Instance();
    attackLabel.SetText(tables.GetString("SURVIVOR_STAT_01", Utility::ConvertToSmartPercentage(attack)));
    hpLabel.SetText(tables.GetString("SURVIVOR_STAT_02", Utility::ConvertToSmartPercentage(hp)));
}

std::string LevelText(int level) {
    return fmt::format("Lv.{}", level);
}

}  // namespace SurvivorView
