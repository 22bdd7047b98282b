#pragma once

#include <array>

#include "tables/InfoTable.h"
#include "tables/rows/ClipTables.h"
#include "tables/rows/StageTables.h"

/// The player's progress through the stages, which also sets how strong the enemies are.
class StageInfoData final : public InfoTable<StageTableData> {
public:
    StageInfoData() = default;
    /// A new player's progress.
    explicit StageInfoData(int tid);

    /// A stored id that names no row gives way to the first stage's; the clear count is kept.
    void LoadDatas() override;
    void StoredFields(StoredFieldList& fields);

    /// `RealStageClearCount`, up to the count beyond which the game gets no harder.
    int StageClearCount() const;
    /// Picks the first drop row that covers the clear count, or past the last one the highest.
    void SetDropTable();
    /// The weights of the grades NORMAL to MYTHIC for a dropped clip.
    std::array<int, 6> Rates() const;
    /// Counts a clear. A stage without a successor is played again. The drop row waits for `SetDropTable`.
    void NextStage();

    bool IsClearMiddle = false;   // this stage's mid-stage reward has been given
    int RealStageClearCount = 0;  // the number of the stage reached, so 1 before any clear
    const ClipDropTableData* DropTable = nullptr;
};
