/*
 * Shows the damage a boss has taken as a bar with figures. `Init` finds the boss through the unit
 * controller and sets the slider's range; after each frame the slider follows the boss's health.
 * Without a boss `_bossInfo` stays null and the frame step does nothing.
 */
#include "screens/battle/UIBoss.h"

#include "battle/field/BossStageUnitController.h"
#include "battle/field/UnitManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/utility/ConvertMoney.h"
#include "player/UserDataManager.h"
#include "player/stats/BossStageInfoData.h"
#include "tables/TableManager.h"
#include "units/bosses/BossUnit.h"

namespace {

const RegisterComponent<UIBoss> UIBossType("UIBoss");

}  // namespace

void UIBoss::Init() {
    const auto* fight = dynamic_cast<UnitController::Boss::BossStageUnitController*>(UnitManager::Instance().Ctr.get());
    if (!fight || !fight->Boss) return;

    _bossInfo = fight->Boss->Info;
    HpSlider->SetRange(0, _bossInfo->MaxHp());
    // The bar counts lost health: 1000 at most and 700 left give 300. `ShowValue` reads the
    // slider, so it comes after.
    HpSlider->SetValue(_bossInfo->MaxHp() - _bossInfo->CurHp);
    ShowValue();
    ResetTexts();
}

void UIBoss::ResetTexts() {
    const BossStageInfoData& stage = *UserDataManager::Instance().BossStageInfo();
    Name->SetText(fmt::format("{}.{}", stage.RealDiffculty, TableManager::Instance().GetString(stage.Table->Name)));
}

void UIBoss::OnAfterFrame() {
    if (!_bossInfo) return;
    // Checked before the new value is set, so the text follows the bar one frame later and is
    // formatted only when the value has changed.
    if (HpSlider->Value() != _shownValue) ShowValue();
    HpSlider->SetValue(_bossInfo->MaxHp() - _bossInfo->CurHp);
}

void UIBoss::ShowValue() {
    _shownValue = HpSlider->Value();
    HpValue->SetText(ConvertMoney::Format(_shownValue) + "/" + ConvertMoney::Format(HpSlider->MaxValue()));
}

void UIBoss::Fields(FieldList& fields) {
    fields("Name", Name);
    fields("HpValue", HpValue);
    fields("HpSlider", HpSlider);
}
