/*
 * Finds a costume piece's wearer by a fresh search on the shared GroupID.
 */
#include "tables/rows/SurvivorTables.h"

#include "tables/TableManager.h"

const SurvivorTableData* CostumTableData::Wearer() const {
    return TableManager::Instance().GetSearchTable<SurvivorTableData>(
        [this](const SurvivorTableData& row) { return row.GroupID == GroupID; });
}
