/*
 * Moves the player from stage to stage and derives the clip drop weights from the clear count.
 * `StageClearCount` caps that count, `SetDropTable` picks a row by the capped number, and `Rates`
 * reads the row.
 */
#include "player/stats/StageInfoData.h"

#include "framework/storage/StoredFields.h"

StageInfoData::StageInfoData(int tid) : RealStageClearCount(1) {
    Init(tid);
}

void StageInfoData::LoadDatas() {
    if (!Table) Init(TableManager::Instance().GetValueInt("StartStageTID"));
    // The count is repaired before `SetDropTable` compares it with the rows.
    RealStageClearCount = std::max(RealStageClearCount, 1);
    SetDropTable();
}

void StageInfoData::StoredFields(StoredFieldList& fields) {
    fields.Add("IsClearMiddle", IsClearMiddle);
    fields.Add("RealStageClearCount", RealStageClearCount);
    InfoTable::StoredFields(fields);
}

int StageInfoData::StageClearCount() const {
    // The blank is part of the constant's id.
    return std::min(RealStageClearCount, TableManager::Instance().GetValueInt("StageMax "));
}

void StageInfoData::SetDropTable() {
    auto rows = TableManager::Instance().GetListTableData<ClipDropTableData>();
    // The search needs rising difficulty. With rows for 5, 10 and 20, a count of 7 stops at 10,
    // and a count of 25 ends on 20.
    std::ranges::stable_sort(rows, {}, &ClipDropTableData::Difficulty);
    for (const ClipDropTableData* row : rows) {
        DropTable = row;
        if (row->Difficulty >= StageClearCount()) break;
    }
}

std::array<int, 6> StageInfoData::Rates() const {
    // Without a row all six weights are 0.
    if (!DropTable) return {};
    const ClipDropTableData& row = *DropTable;
    return {row.Normal_rate, row.Rare_rate, row.Magic_rate, row.Epic_rate, row.Regend_rate, row.Mythic_rate};
}

void StageInfoData::NextStage() {
    if (const auto* next = TableManager::Instance().GetTable<StageTableData>(Table->Next_ID)) Init(next);
    IsClearMiddle = false;
    // The count also rises when the last stage repeats.
    ++RealStageClearCount;
}
