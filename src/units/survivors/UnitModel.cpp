/*
 * Assembles a survivor's figure from pooled pieces and keeps them together. The battle and the
 * screens both swap a piece only when another is asked for, then ready it and attach it. The head
 * hangs from the body's neck, while the gun hangs from the model and is moved to the grip after
 * the frame. Clips go to the animators worn at that moment, so a piece put on after SetAttAni
 * needs another call for its attack clip.
 */
#include "units/survivors/UnitModel.h"

#include "battle/weapons/BasePlayerGun.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "framework/assets/Resource.h"
#include "framework/pool/PoolManager.h"
#include "player/stats/PlayerUnitInfo.h"
#include "player/stats/UserGunData.h"
#include "ui/widgets/Activate.h"
#include "units/survivors/UnitPart.h"

namespace {

const RegisterComponent<UnitModel> UnitModelType("UnitModel");

// An empty slot matches nothing, so the first request always builds a piece.
template <class Piece>
bool IsNamed(const Handle<Piece>& piece, const std::string& path) {
    return piece && piece->GetNode().Name() == path;
}

// The handle is cleared at once, since the piece may soon belong to another figure.
template <class Piece>
void GiveBack(Handle<Piece>& piece) {
    if (piece) piece->End();
    piece = nullptr;
}

template <class Piece>
Piece* Take(std::string_view folder, const std::string& path) {
    return PoolManager::Instance().CreateObject<Piece>(folder, path, eAssetBundlePathType::Common);
}

void Attach(Component& piece, Node& parent) {
    piece.GetNode().SetParent(&parent);
    piece.GetNode().ResetPlacement();
}

}  // namespace

// Handles one part per call, so a whole figure takes three. A missing costume row or gun leaves
// the present piece on.
void UnitModel::ChangeModel(eSkinPartType changeType, const PlayerUnitInfo& unitInfo) {
    ModelName = unitInfo.Table->Path;
    if (changeType == eSkinPartType::BODY) {
        const CostumTableData* body = unitInfo.BodyTable();
        if (body && !IsNamed(BodyObject, body->Path)) ChangeBody(body->Path, false);
    } else if (changeType == eSkinPartType::HEAD) {
        const CostumTableData* head = unitInfo.HeadTable();
        if (head && !IsNamed(HeadObject, head->Path)) ChangeHead(head->Path, false);
    } else if (changeType == eSkinPartType::WEAPON) {
        if (!unitInfo.SelectGun || IsNamed(Gun, unitInfo.SelectGun->Table->Path)) return;
        ChangeGun(unitInfo.SelectGun);
        if (Gun) Gun->ConvertOrigin();
    }
}

// Sets the clip type but not the name of the attack clip, which only SetAttAni composes.
void UnitModel::CreateUI(const SurvivorTableData* tableData, const CostumTableData* head, const CostumTableData* body) {
    ModelName = tableData->Path;
    GetNode().SetLocalScale(tableData->Size);
    if (body && !IsNamed(BodyObject, body->Path)) CreatePartForUI(body);
    if (head && !IsNamed(HeadObject, head->Path)) CreatePartForUI(head);
    _clips._attAniTypeName = EnumName(tableData->AniType);
    // Goes to the animators directly, so CurState keeps its former value.
    for (Animator* anim : PartAnimators()) anim->Play("Idle");
}

// The row's own SkinPart decides which piece is replaced; a row for another part does nothing.
void UnitModel::CreatePartForUI(const CostumTableData* tableData) {
    if (tableData->SkinPart == eSkinPartType::BODY) ChangeBody(tableData->Path, true);
    if (tableData->SkinPart == eSkinPartType::HEAD) ChangeHead(tableData->Path, true);
}

void UnitModel::CreateWeaponUI(const std::shared_ptr<UserGunData>& weapon) {
    // Compares the TID, where ChangeModel compares the prefab's name, so two guns that share a
    // Path still count as different here.
    if (!weapon || (Gun && Gun->GunData()->TID() == weapon->TID())) return;
    ChangeGun(weapon);
    if (Gun) Gun->ConvertUI();
}

void UnitModel::ChangeBody(const std::string& path, bool isUI) {
    // The head must not ride into the pool on the old body.
    if (HeadObject) Attach(*HeadObject, *HeadTf);
    GiveBack(BodyObject);
    BodyObject = Take<UnitPart>("Units/Players/Prefabs/Bodys", path);
    // If no body comes, the head already hangs from HeadTf and can stay there.
    if (!BodyObject) return;
    // Must come before SeatHead, because it looks up the neck that the head is attached to.
    BodyObject->Set(isUI, false);
    Attach(*BodyObject, *BodyTf);
    SeatHead();
}

void UnitModel::ChangeHead(const std::string& path, bool isUI) {
    GiveBack(HeadObject);
    HeadObject = Take<UnitPart>("Units/Players/Prefabs/Heads", path);
    if (HeadObject) HeadObject->Set(isUI, false);
    SeatHead();
}

// Needs a gun, which both callers check for. They also choose between ConvertOrigin and ConvertUI
// afterwards, as this part is the same for both.
void UnitModel::ChangeGun(const std::shared_ptr<UserGunData>& gunData) {
    GiveBack(Gun);
    Gun = Take<Weapon::Player::BasePlayerGun>("Guns/Prefabs", gunData->Table->Path);
    if (!Gun) return;
    Gun->Init(gunData);
    Attach(*Gun, GetNode());
}

void UnitModel::SeatHead() {
    // Works whichever piece is changed first: a head without a body goes to HeadTf, and the next
    // ChangeBody moves it to the neck.
    if (HeadObject) Attach(*HeadObject, BodyObject && BodyObject->HeaderTf ? *BodyObject->HeaderTf : *HeadTf);
}

// Needs a selected gun. If its Ani were "Rifle" and the type's name "A", the clip would be
// "Rifle_A", loaded once from the Heads folder and once from Bodys.
void UnitModel::SetAttAni(const PlayerUnitInfo& unitInfo) {
    _clips._attAniTypeName = EnumName(unitInfo.Table->AniType);
    _clips._attAniName = fmt::format("{}_{}", unitInfo.SelectGun->Table->Ani, _clips._attAniTypeName);
    if (HeadObject) SetAnimator("Heads", _clips._attAniName, *HeadObject->Anim);
    if (BodyObject) SetAnimator("Bodys", _clips._attAniName, *BodyObject->Anim);
}

std::string UnitModel::ClipPath(std::string_view folder, std::string_view clipName) {
    return Resource::ArtPath(fmt::format("Units/Players/Ani_Clip/{}/Bundles/{}.anim", folder, clipName));
}

// `modelPath` is a clip's bare name, which ClipPath turns into a path. The clip takes the place of
// the one in the state "ATK".
void UnitModel::SetAnimator(std::string_view folder, std::string_view modelPath, Animator& anim) {
    const std::string path = ClipPath(folder, modelPath);
    _clips.ReplaceClipInState(anim, "ATK",
                              Resource::LoadAssetAtPath<AnimationClip>(eAssetBundlePathType::Common, path));
}

void UnitModel::PlayAnim(eStateType state, float speed) {
    _curState = state;
    for (Animator* anim : PartAnimators()) _clips.PlayAnim(*anim, state, speed);
}

// A body clip of 0.8 seconds and a head clip of 1 give 1; a figure without animators gives 0.
float UnitModel::GetAnimTime(eStateType type) const {
    float longest = 0;
    for (const Animator* anim : PartAnimators()) longest = std::max(longest, _clips.GetAnimTime(*anim, type));
    return longest;
}

// Leaves out missing pieces and those without an animator, so callers can use each pointer
// unchecked.
std::vector<Animator*> UnitModel::PartAnimators() const {
    std::vector<Animator*> animators;
    for (const UnitPart* part : {BodyObject.Get(), HeadObject.Get()}) {
        if (part && part->Anim) animators.push_back(part->Anim);
    }
    return animators;
}

// A type named "A" idles with "IDLE_A", also between attacks. The attack name is returned whole
// because it depends on the gun as well.
std::string UnitModel::Clips::GetAniName(eStateType type) const {
    switch (type) {
        case eStateType::IDLE:
        case eStateType::ATTACK_DELAY: return "IDLE_" + _attAniTypeName;
        case eStateType::JUMP: return "JUMP_" + _attAniTypeName;
        case eStateType::ATTACK: return _attAniName;
        case eStateType::MOVE_BACK: return "BACKSTEP_" + _attAniTypeName;
        case eStateType::DEATH: return "DIE_" + _attAniTypeName;
        case eStateType::READY: return "READY_" + _attAniTypeName;
        default: return {};
    }
}

void UnitModel::SetIsSick(bool isSick) {
    if (HeadObject && HeadObject->IsSick) HeadObject->IsSick->SetValue(isSick);
}

// Turns the neck and the head follows as its child, so a head without a body does not turn.
void UnitModel::TurnHead(float angle) {
    if (BodyObject && BodyObject->HeaderTf) BodyObject->HeaderTf->SetLocalRotation(angle);
}

void UnitModel::Release() {
    // The head goes first because it hangs from the body, and the model ends last, once its slots
    // are empty.
    GiveBack(HeadObject);
    GiveBack(BodyObject);
    GiveBack(Gun);
    End();
}

void UnitModel::OnAfterFrame() {
    // The gun outlasts a change of body, so it follows the hands without being their child.
    if (Gun && BodyObject && BodyObject->GripTf) Gun->GetNode().SetPosition(BodyObject->GripTf->Position());
}

void UnitModel::Fields(FieldList& fields) {
    fields("BodyTf", BodyTf);
    fields("HeadTf", HeadTf);
}
