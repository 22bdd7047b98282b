#pragma once

#include <vector>

#include "engine/time/Routine.h"
#include "framework/core/Manager.h"
#include "tables/InfoTable.h"
#include "tables/rows/GuideTables.h"

/// The first step of a tutorial chain that has not been played yet.
class TutorialData : public InfoTable<TutorialTableData> {
public:
    bool IsPlaying = false;

    explicit TutorialData(int tid) { Init(tid); }
    explicit TutorialData(const TutorialTableData* table) { Init(table); }
};

/// Plays the guided tutorials: chains of steps, each pointing at a control or an object of the scene until the player
/// taps it. A battle stands still meanwhile. The manager exists only in a battle scene that has chains pending.
class TutorialManager final : public MonoManager<TutorialManager>, public IManagerLateUpdate {
public:
    static constexpr double ObjectSearchTime = 5;  // real seconds

    std::vector<TutorialData> TutorialList;
    int CurTID = 0;  // the step being shown

    /// Starts waiting for the pending chains of the lobby or of the battle; with none, removes the manager.
    static void StartScene(bool isLobby);

    void Delete() override {}
    void ManagerLateUpdate() override;

    void StartTutorial(std::vector<TutorialData> tutorials);
    void OnClearTutorials();
    const std::vector<TutorialData>& Datas() const { return TutorialList; }
    /// Whether the tutorial screen is up.
    bool IsDoing() const;

    bool Conditional(eTutorialConditionType type1, int value1, eTutorialConditionType type2, int value2) const;

    Routine PlayTargetUI(const TutorialTableData* step);
    Routine PlayTargetObject(const TutorialTableData* step);
    /// The player has tapped the step's target. True when the chain has ended, so that the screen closes.
    bool OnEndTutorial(const TutorialTableData* step);

private:
    void Play(const TutorialTableData* step);
    void Unlist(const TutorialTableData& step);
    void EndChain();
};
