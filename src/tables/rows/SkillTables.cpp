/*
 * Resolves a skill's DebuffTID to its row when linked.
 */
#include "tables/rows/SkillTables.h"

#include "tables/TableManager.h"

void SkillTableData::LoadData() {
    Debuff = TableManager::Instance().GetTable<DebuffTableData>(DebuffTID);
}
