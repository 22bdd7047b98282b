#pragma once

#include <memory>
#include <string>

#include "framework/pool/PoolObject.h"
#include "tables/TableEnums.h"
#include "units/base/AnimationObject.h"

class PlayerUnitInfo;
class UnitPart;
class UserGunData;
struct CostumTableData;
struct SurvivorTableData;
namespace Weapon::Player {
class BasePlayerGun;
}

/// A survivor's figure, put together from a pooled body, head and gun. Its origin is between the feet. A piece carries
/// the name of the row's `Path`, and is kept for as long as that one is asked for.
///
/// It is measured in world units on a screen too, so its parent there needs a scale of 75 or more.
class UnitModel final : public IPoolObject {
public:
    /// Builds one piece for the battle.
    void ChangeModel(eSkinPartType changeType, const PlayerUnitInfo& unitInfo);

    /// Builds the figure for a screen, and starts its idling.
    void CreateUI(const SurvivorTableData* tableData, const CostumTableData* head, const CostumTableData* body);
    void CreatePartForUI(const CostumTableData* tableData);
    void CreateWeaponUI(const std::shared_ptr<UserGunData>& weapon);

    /// Where `Resource` finds a clip of the heads or of the bodies (`folder` "Heads" or "Bodys"), such as an attack.
    static std::string ClipPath(std::string_view folder, std::string_view clipName);
    /// Loads the attack clips that go with the selected gun.
    void SetAttAni(const PlayerUnitInfo& unitInfo);
    void SetAnimator(std::string_view folder, std::string_view modelPath, Animator& anim);
    /// `speed` is the seconds that the clip is to take.
    void PlayAnim(eStateType state, float speed = AnimationObject::NaturalSpeed);
    std::string GetAniName(eStateType type) const { return _clips.GetAniName(type); }
    /// Seconds of the longer of the body's and the head's clips.
    float GetAnimTime(eStateType type) const;
    eStateType CurState() const { return _curState; }

    void SetIsSick(bool isSick);
    /// Degrees, counter-clockwise.
    void TurnHead(float angle);

    /// Returns the pieces and the model to their pools.
    void Release();

    void Fields(FieldList& fields) override;

    Handle<Node> BodyTf;
    Handle<Node> HeadTf;  // holds the head while there is no body
    Handle<UnitPart> BodyObject;
    Handle<UnitPart> HeadObject;
    Handle<Weapon::Player::BasePlayerGun> Gun;
    std::string ModelName;  // the `Path` of the survivor last built

private:
    /// The names of a survivor's clips.
    struct Clips final : AnimationObject {
        std::string GetAniName(eStateType type) const override;

        std::string _attAniName;
        std::string _attAniTypeName;
    };

    void OnAfterFrame() override;

    void ChangeBody(const std::string& path, bool isUI);
    void ChangeHead(const std::string& path, bool isUI);
    void ChangeGun(const std::shared_ptr<UserGunData>& gunData);
    void SeatHead();
    std::vector<Animator*> PartAnimators() const;

    Clips _clips;
    eStateType _curState = eStateType::None;
};
