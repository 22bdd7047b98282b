/*
 * Sorts tutorial steps by where they run, chains them both ways and overwrites unlock needs.
 */
#include "tables/rows/GuideTables.h"

#include "tables/TableManager.h"

bool TutorialTableData::IsLobby() const {
    // A range test, so it depends on the declaration order of eTutorialConditionType.
    return ConditionType_01 >= eTutorialConditionType::OWN_GOLD &&
           ConditionType_01 <= eTutorialConditionType::STAGE_CLEAR;
}

bool TutorialTableData::IsTargetUI() const {
    return Target_Path.find("Canvas_") != std::string::npos;
}

void TutorialTableData::LoadData() {
    Next = TableManager::Instance().GetTable<TutorialTableData>(Next_ID);
    // If several steps name one successor, the last linked becomes its Prev.
    if (Next) Next->Prev = this;
}

void UnlockTableData::Change(short stage, short barrack, short boss) {
    NeedStage = stage;
    NeedBarrack = barrack;
    NeedBoss = boss;
}
