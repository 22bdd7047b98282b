#pragma once

#include "tables/BaseTableData.h"
#include "tables/TableEnums.h"

/// One step of a tutorial sequence. A sequence starts when both conditions of its first step hold.
struct TutorialTableData : TableDataOf<TutorialTableData, eTableType::TutorialTable> {
    mutable const TutorialTableData* Prev = nullptr;  // set by the link step of the step that names this one
    const TutorialTableData* Next = nullptr;          // linked from Next_ID

    short Group_ID = 0;  // not read
    int Next_ID = 0;
    eTutorialConditionType ConditionType_01{};
    int ConditionValue_01 = 0;
    eTutorialConditionType ConditionType_02{};
    int ConditionValue_02 = 0;
    eTutorialCursorType Cursor{};
    std::string Target_Path;  // the node to tap, with "/" between names

    /// Whether the step is offered in the lobby rather than in battle.
    bool IsLobby() const;
    /// Whether the target is part of a screen rather than of the scene.
    bool IsTargetUI() const;
    void LoadData() override;
};
BOOST_DESCRIBE_STRUCT(TutorialTableData, (),
                      (ID, Group_ID, Next_ID, ConditionType_01, ConditionValue_01, ConditionType_02, ConditionValue_02,
                       Cursor, Target_Path))

/// The progress that opens one content of the lobby.
struct UnlockTableData : TableDataOf<UnlockTableData, eTableType::UnlockTable> {
    eContentType ContentType{};
    short NeedStage = 0;    // clear count
    short NeedBarrack = 0;  // barracks destroyed, while the clear count equals NeedStage
    short NeedBoss = 0;     // boss difficulty
    eContentsUnlockType UnlockType{};
    std::string UnlockPopupType;  // what the unlock popup shows; empty: not announced

    /// Overwrites the needs for the rest of the run. See TableManager::EditUnlockTable.
    void Change(short stage, short barrack, short boss);
};
BOOST_DESCRIBE_STRUCT(UnlockTableData, (),
                      (ID, ContentType, NeedStage, NeedBarrack, NeedBoss, UnlockType, UnlockPopupType))
