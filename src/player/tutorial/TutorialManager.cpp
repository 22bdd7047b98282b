/*
 * Watches for the moment when a tutorial is due and leads the player through its chain of steps.
 * StartScene lists the uncleared chains of the scene by their first step, and ManagerLateUpdate
 * starts the first one whose conditions hold. Play then runs a routine that finds the step's
 * target and shows it with the battle stopped. OnEndTutorial moves on to the next step or records
 * the chain as cleared, and CurTID keeps a second chain from starting meanwhile.
 */
#include "player/tutorial/TutorialManager.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/core/Core.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/links/BattleLink.h"
#include "player/links/ScreenLink.h"
#include "player/record/Records.h"
#include "services/MyAnalytics.h"
#include "ui/UIType.h"

namespace {

bool IsStageScene() {
    return BattleLink::CurSceneType() == eSceneType::Stage;
}

bool Holds(eTutorialConditionType type, int value) {
    using enum eTutorialConditionType;
    const UserDataManager& player = UserDataManager::Instance();
    switch (type) {
        case NONE: return true;
        case ENERGY: return player.PlayData()->CurValue >= value;
        case OWN_GOLD: return BattleLink::OwnGold() >= value;
        case BARRACK: return player.PlayData()->LastBarrackNumber >= value;
        case BOX_COUNT: return BattleLink::BoxCount() >= value;
        // Strictly greater, unlike the conditions above: a value of 3 holds from a count of 4.
        // Outside the stage scene, this and STAGE_CLEAR are false.
        case BOSS_CLEAR: return IsStageScene() && player.BossStageInfo()->Diffculty() > value;
        case STAGE_CLEAR: return IsStageScene() && player.StageInfo()->StageClearCount() > value;
        // NEXT ends up here, so a step with that condition does not start by itself; OnEndTutorial
        // plays it after its predecessor.
        default: return false;
    }
}

// Leaves CurTID alone, so the caller decides whether the chain goes on waiting or ends.
void ReportMissingTarget(const TutorialTableData& step) {
    Log::Error("targetTf not found error! {}", step.Target_Path);
    ScreenLink::Close(eUIType::Tutorial);
    MyAnalytics::ErrorLog(fmt::format("tutorial_not_found_ui_error_{}", step.ID));
}

void Show(const TutorialTableData& step, Node& target) {
    // The battle stays stopped across the steps of a chain until EndChain releases it.
    BattleLink::StopBattle(true);
    MyAnalytics::Log(fmt::format("Tutorial_Start_{}", step.ID));
    ScreenLink::ShowTutorialStep(step, target);
}

// Walks back along Prev, so step 3 of 1, 2, 3 yields 1. The comparison ends the walk if the links
// lead back to the step it began from.
const TutorialTableData& FirstStep(const TutorialTableData& step) {
    const TutorialTableData* first = &step;
    while (first->Prev && first->Prev != &step) first = first->Prev;
    return *first;
}

}  // namespace

void TutorialManager::StartScene(bool isLobby) {
    std::vector<TutorialData> pending;
    for (const TutorialTableData* row : AllRows<TutorialTableData>()) {
        // Just the first steps are listed, and the cleared ids are ids of first steps too, so one
        // lookup settles a whole chain.
        if (row->ConditionType_01 == eTutorialConditionType::NEXT || row->IsLobby() != isLobby) continue;
        if (!Contains(UserDataManager::Instance().ClearTutorials(), row->ID)) pending.emplace_back(row);
    }
    if (pending.empty()) return Core::Instance().DeleteManager<TutorialManager>();

    ScreenLink::PreloadTutorial();
    // The manager has to exist before Instance() is given the list.
    Core::Instance().CreateMonoManager<TutorialManager>();
    Instance().StartTutorial(std::move(pending));
}

void TutorialManager::StartTutorial(std::vector<TutorialData> tutorials) {
    TutorialList = std::move(tutorials);
    SetIsUpdate(true);
}

// Stops the search for new chains but does not touch CurTID or a step that is already running.
void TutorialManager::OnClearTutorials() {
    TutorialList.clear();
    SetIsUpdate(false);
}

bool TutorialManager::IsDoing() const {
    return ScreenLink::IsTutorialShown();
}

void TutorialManager::ManagerLateUpdate() {
    // Waits while a step is being looked for or shown, and while another screen covers the main
    // one.
    if (CurTID > 0 || !ScreenLink::IsMainScreenOnTop()) return;

    // The list's order decides when several chains are due; the others wait until CurTID is 0
    // again.
    const auto due = std::ranges::find_if(TutorialList, [this](const TutorialData& chain) {
        const TutorialTableData& step = *chain.Table;
        return Conditional(step.ConditionType_01, step.ConditionValue_01, step.ConditionType_02,
                           step.ConditionValue_02);
    });
    if (due != TutorialList.end()) Play(due->Table);
}

bool TutorialManager::Conditional(eTutorialConditionType type1, int value1, eTutorialConditionType type2,
                                  int value2) const {
    using enum eTutorialConditionType;
    if (type1 == STAGE_CLEAR && type2 == BARRACK) {
        // At or past that barrack of that stage.
        return Holds(STAGE_CLEAR, value1) || (Holds(STAGE_CLEAR, value1 - 1) && Holds(BARRACK, value2));
    }
    return Holds(type1, value1) && Holds(type2, value2);
}

void TutorialManager::Play(const TutorialTableData* step) {
    Routines::Start(*this, step->IsTargetUI() ? PlayTargetUI(step) : PlayTargetObject(step));
}

Routine TutorialManager::PlayTargetUI(const TutorialTableData* step) {
    // Claims the manager before the first wait, so that ManagerLateUpdate does not start a chain
    // while the control is awaited. That wait has no time limit.
    CurTID = step->ID;
    while (!ScreenLink::IsControlReady(step->Target_Path)) co_await NextFrame();
    co_await NextFrame();

    Node* target = ScreenLink::FindControl(step->Target_Path);
    // Reports once and then keeps looking each frame; the chain is not given up, unlike in
    // PlayTargetObject.
    if (!target) ReportMissingTarget(*step);
    while (!target) {
        co_await NextFrame();
        target = ScreenLink::FindControl(step->Target_Path);
    }
    Show(*step, *target);
}

Routine TutorialManager::PlayTargetObject(const TutorialTableData* step) {
    CurTID = step->ID;
    // The search is limited, since an object may not turn up in this scene, and the lookup is
    // repeated after the loop to tell success from timeout.
    const double deadline = Time::Real() + ObjectSearchTime;
    while (!Scene::Get().Find(step->Target_Path) && Time::Real() < deadline) co_await NextFrame();

    if (Node* target = Scene::Get().Find(step->Target_Path)) {
        Show(*step, *target);
    } else {
        // The chain is not marked as cleared, so a later scene offers it again.
        ReportMissingTarget(*step);
        // Must be done before CurTID is cleared, or ManagerLateUpdate would find the same chain
        // due and start it again.
        Unlist(*step);
        EndChain();
    }
}

// Returns true when the chain is over or there was no step, and false when the next step has been
// started.
bool TutorialManager::OnEndTutorial(const TutorialTableData* step) {
    if (!step) return true;
    Unlist(*step);

    // The tap may have removed this manager, by starting the battle or leaving the scene. The chain ends there.
    if (step->Next && !IsDestroyed()) {
        Play(step->Next);
        MyAnalytics::Log(fmt::format("Tutorial_Next_{}", step->Next->ID));
        return false;
    }

    // The first step's id is stored because StartScene looks for that one: ending 1, 2, 3 at step
    // 3 stores 1. A chain cut short by the manager's removal is stored as well.
    std::vector<int>& cleared = UserDataManager::Instance().ClearTutorials();
    if (const int chain = FirstStep(*step).ID; !Contains(cleared, chain)) cleared.push_back(chain);
    MyAnalytics::Log(fmt::format("Tutorial_End_{}", step->ID));
    EndChain();
    return true;
}

// The list holds first steps, so for a later step whose condition is NEXT this finds nothing.
void TutorialManager::Unlist(const TutorialTableData& step) {
    std::erase_if(TutorialList, [&](const TutorialData& chain) { return chain.TID() == step.ID; });
}

void TutorialManager::EndChain() {
    // Lets ManagerLateUpdate look for the next chain.
    CurTID = 0;
    BattleLink::StopBattle(false);
}
