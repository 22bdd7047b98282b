/*
 * Health bars that read their record each frame through `CurHp` and `MaxHp`. The record must be
 * set before `RefreshUI`, which already reads it. The bar stays hidden until health differs from
 * the maximum, and `IsStopUpdate` ends its updates at zero.
 */
#include "ui/hud/HealthBars.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/utility/ConvertMoney.h"
#include "player/stats/CarBoxInfo.h"
#include "player/stats/PlayerCarInfo.h"
#include "units/car/BoxObject.h"

namespace {

const RegisterComponent<UIHUD_PlayerCarHp> CarBarType("UIHUD_PlayerCarHp");
const RegisterComponent<UIHUD_PlayerBoxHP> BoxBarType("UIHUD_PlayerBoxHP");
const RegisterComponent<UIHUD_EnemyHP> EnemyBarType("UIHUD_EnemyHP");
const RegisterComponent<UIHUD_BossHP> BossBarType("UIHUD_BossHP");
const RegisterComponent<UIHUD_BarrackHP> BarrackBarType("UIHUD_BarrackHP");

}  // namespace

void HealthBar::RefreshUI(const OpenData& data) {
    _Slider->SetMaxValue(MaxHp());
    // Hidden before the base refresh, because that calls `MyUpdate`, which at once reveals the bar
    // of a unit already hurt, say at 80 of 100.
    HiddenPart().SetActive(false);
    UIBaseHUD::RefreshUI(data);
}

void HealthBar::MyUpdate() {
    _Slider->SetValue(CurHp());
    // Once shown, the bar stays even if health returns to full; only the next `RefreshUI` hides
    // it.
    if (!HiddenPart().IsActive() && CurHp() != MaxHp()) HiddenPart().SetActive(true);
}

Node& HealthBar::HiddenPart() const {
    return _Slider->GetNode();
}

void HealthBar::Fields(FieldList& fields) {
    UIBaseHUD::Fields(fields);
    fields("Slider", _Slider);
}

float UIHUD_PlayerCarHp::CurHp() const {
    return Info->CurHp;
}

float UIHUD_PlayerCarHp::MaxHp() const {
    return Info->MaxHp();
}

void UIHUD_PlayerBoxHP::RefreshUI(const OpenData& data) {
    // Without a weapon, or with a count of zero, the skill slider is hidden.
    const int threshold = BoxInfo->SelectWeapon ? BoxInfo->SelectWeapon->GetAutoSkillCount() : 0;
    _skillSlider->SetMaxValue(static_cast<float>(threshold));
    _skillSlider->SetValue(0);
    _skillSlider->GetNode().SetActive(threshold > 0);
    HealthBar::RefreshUI(data);
}

bool UIHUD_PlayerBoxHP::IsTargetGone() const {
    return !BoxInfo->BoxObj || !BoxInfo->BoxObj->GetNode().IsActiveInScene();
}

void UIHUD_PlayerBoxHP::MyUpdate() {
    // Taken anew each frame, in case the box gets another object. `HUDUpdate` calls this before
    // `FollowTarget`, so the bar moves to it in the same frame.
    if (BoxInfo->BoxObj) TargetTf = BoxInfo->BoxObj->GetNode();
    HealthBar::MyUpdate();
    if (BoxInfo->SelectWeapon) _skillSlider->SetValue(static_cast<float>(BoxInfo->SelectWeapon->AutoSkillCount));
}

float UIHUD_PlayerBoxHP::CurHp() const {
    return BoxInfo->CurHp;
}

float UIHUD_PlayerBoxHP::MaxHp() const {
    return BoxInfo->MaxHp();
}

void UIHUD_PlayerBoxHP::Fields(FieldList& fields) {
    HealthBar::Fields(fields);
    fields("SkillSlider", _skillSlider);
}

float UIHUD_EnemyHP::CurHp() const {
    return UnitInfo->CurHp;
}

float UIHUD_EnemyHP::MaxHp() const {
    return UnitInfo->MaxHp();
}

void UIHUD_BossHP::MyUpdate() {
    UIHUD_EnemyHP::MyUpdate();
    _Value->SetText(ConvertMoney::Format(CurHp()));
}

void UIHUD_BossHP::Fields(FieldList& fields) {
    UIHUD_EnemyHP::Fields(fields);
    fields("Value", _Value);
    fields("Hide", _Hide);
}
