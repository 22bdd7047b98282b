/*
 * Passes what happens to a survivor on to its model, and cuts the two apart at the end. A null
 * model marks a released survivor, so calls that arrive late do nothing.
 */
#include "units/survivors/Survivor.h"

#include "battle/weapons/AngleStep.h"
#include "units/survivors/UnitModel.h"

void Survivor::PlayAnim(eStateType type, float duration) {
    if (_unitModel) _unitModel->PlayAnim(type, duration);
}

void Survivor::ChangeState(eStateType type, const IStateData* data) {
    if (!_unitModel) return;
    BaseUnitOf::ChangeState(type, data);
    // A survivor knocked off looks straight ahead again.
    if (type == eStateType::DEATH) _unitModel->TurnHead(0);
}

void Survivor::Release() {
    StateCtr.Clear();
    if (_unitModel) _unitModel->Release();
    // The pool may hand the model to somebody else.
    _unitModel = nullptr;
}

void Survivor::OnEndDie() {
    // Also makes a second call harmless: the first one has dropped the model.
    if (!_unitModel) return;
    Release();
    GetNode().SetActive(false);
}

void Survivor::SetIsSick(bool isSick) {
    if (_unitModel) _unitModel->SetIsSick(isSick);
}

void Survivor::LookAlong(const Node& barrel, bool isMirrored) {
    const float angle = std::clamp(WrapAngle(barrel.LocalRotation()), _minHeadValue, _maxHeadValue);
    // Clamped before it is mirrored: a barrel at 50 degrees turns the head by 32, or by -32 when
    // mirrored.
    if (_unitModel) _unitModel->TurnHead(isMirrored ? -angle : angle);
}

void Survivor::SetModel(UnitModel& model) {
    _unitModel = model;
    ModelObj = model.GetNode();
    ModelObj->SetParent(&GetNode());
    ModelObj->SetLocalPosition({0, 0});
}

void Survivor::Dress() {
    ModelObj->SetLocalScale(Info->Table->Size);
    _unitModel->ChangeModel(eSkinPartType::HEAD, *Info);
    _unitModel->ChangeModel(eSkinPartType::BODY, *Info);
}
