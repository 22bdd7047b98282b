#pragma once

#include <map>

#include "tables/TableEnums.h"

/// The values of these kinds are SkillTable ids rather than amounts, so they are never added up.
constexpr bool IsSkillIdKind(eWeaponEnhanceType type) {
    using enum eWeaponEnhanceType;
    return type == ADD_ALL_SKILL || type == ADD_SKILL_10_PERCENT || type == ADD_SPAWN_SKILL_TWO ||
           type == CHANGE_SKILL_01;
}

/// Stacks `value` on what a kind has so far: amounts add up, and of several skill ids the last holds.
constexpr int StackEnhanceValue(eWeaponEnhanceType type, int total, int value) {
    return IsSkillIdKind(type) && value > 0 ? value : total + value;
}

/// The bonuses that a survivor brings to a seat, by kind.
class ClipStatMap {
public:
    /// 0 for a kind that has no entry.
    int Get(eWeaponEnhanceType type) const {
        const auto entry = _values.find(type);
        return entry == _values.end() ? 0 : entry->second;
    }

    void Add(eWeaponEnhanceType type, int value) { _values[type] = StackEnhanceValue(type, Get(type), value); }
    void Clear() { _values.clear(); }

private:
    std::map<eWeaponEnhanceType, int> _values;
};
