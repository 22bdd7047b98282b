#pragma once

#include <string>

#include "tables/InfoTable.h"
#include "tables/rows/ClipTables.h"

/// The owned copies of one clip at one grade.
class ClipData final : public InfoTable<ClipTableData> {
public:
    ClipData() = default;
    /// The first copy of a clip at this grade. It gets the "new" badge and joins the player's collection.
    ClipData(const ClipTableData* table, int grade);
    ClipData(int tid, int grade);
    /// The same clip with another count, for previews and results.
    ClipData(const ClipData& clip, int stack);

    void StoredFields(StoredFieldList& fields);

    /// What it adds to its row's kind of bonus.
    int StatValue() const { return Table->Stat + Table->StatP * (Grade - Table->StartGrade); }

    /// -1: never obtained. 1: obtained, and the reward for that is waiting. 0: the reward was taken.
    static int IsFirstGetClip(int tid);
    /// With `isSet`, notes that the clip was obtained; without, that the reward was taken.
    static void SetFirstGetClip(bool isSet, int tid);

    int StackCount = 0;   // the copies that nobody wears
    int Grade = 1;        // an eGradeType, NORMAL to MYTHIC
    bool IsLock = false;  // kept out of engrafting
    std::string UUID;     // how survivors' slots name it

private:
    std::string _newKey() const override;
};
