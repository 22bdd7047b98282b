#pragma once

#include "battle/effects/BaseSkillObject.h"
#include "engine/scene/Scene.h"
#include "framework/pool/PoolManager.h"
#include "player/record/BattlePlayData.h"
#include "player/stats/WeaponData.h"
#include "support/BattleFixture.h"
#include "tables/TableManager.h"

/// A quiet battle in which the car's box weapons and their shots are all that happens.
class WeaponFixture : public BattleFixture {
protected:
    static constexpr int Tough = 1204;  // a slow walker that outlasts a few hits of anything

    /// Starts the battle with these weapons from the lowest box up, and gives the lowest one's record.
    std::shared_ptr<WeaponData> Arm(std::initializer_list<int> weapons) {
        EnterStage();
        for (const int weapon : weapons) AddBox(weapon);
        StartQuietBattle();
        return weapons.size() ? Car().Info->BoxInfos.front()->SelectWeapon : nullptr;
    }

    /// A weapon's record whose object never attacks, for shots that the test fires itself.
    std::shared_ptr<WeaponData> Figures(int weapon) {
        std::shared_ptr<WeaponData> data = Arm({weapon});
        data->WeaponObj = nullptr;
        return data;
    }

    static void UseSkill(int weapon) {
        Play().OnAddEnergyByUI(50);
        Play().OnUseBoxSkill(weapon);
    }

    static float Lost(const BaseUnit& unit) { return unit.MaxHp() - unit.CurHp(); }
    static const SkillTableData* Skill(int tid) { return TableManager::Instance().GetTable<SkillTableData>(tid); }

    template <class T>
    static T& Take(const std::string& source, Vec2 position = {}) {
        return *PoolManager::Instance().CreateObject<T>(*Template::Load(source), position);
    }

    /// The pooled objects of a kind that are out of the pool.
    template <class T>
    static std::vector<T*> Out() {
        std::vector<T*> objects = PoolManager::Instance().PoolTf->AllBelow<T>();
        std::erase_if(objects, [](const T* object) { return object->IsPooled(); });
        return objects;
    }

    /// Takes a zombie off the field and brings the same object back at once, as a new one.
    void Recycle(EnemyUnit& zombie) {
        const int tid = zombie.TID();
        const float x = zombie.Pos().x;
        zombie.OnEndDie();
        ASSERT_EQ(&PlaceDummy(tid, x), &zombie);
    }
};
