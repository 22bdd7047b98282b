#pragma once

#include <algorithm>

#include "tables/TableManager.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/SurvivorTables.h"

// Row look-ups that the stat records share.

/// The first row of a level. A level that has no row gets the highest one, where progress ends.
template <class Row>
const Row* RowOfLevel(int level) {
    const Row* highest = nullptr;
    for (const Row* row : TableManager::Instance().GetListTableData<Row>()) {
        if (row->Level == level) return row;
        if (!highest || row->Level > highest->Level) highest = row;
    }
    return highest;
}

/// What a survivor wears on that part when wearing no costume.
inline const CostumTableData* DefaultPiece(int groupID, eSkinPartType part) {
    return TableManager::Instance().GetSearchTable<CostumTableData>([&](const CostumTableData& row) {
        return row.GroupID == groupID && row.SkinPart == part && row.UnlockType == eUnlockType::DEFAULT;
    });
}

/// Null for an id that names no row, which includes 0 for "none".
inline const SkillTableData* FindSkill(int tid) {
    return TableManager::Instance().GetTable<SkillTableData>(tid);
}

/// The row, or in place of a missing one a row of zeros.
inline const SkillTableData& SkillOrZeros(const SkillTableData* skill) {
    static const SkillTableData zeros;
    return skill ? *skill : zeros;
}
