/*
 * Turns the steps of the battle's cycle into calls to UIManager and keeps no state of its own. The
 * functions that open a screen name its type and pack what it has to show. Those that need a place
 * on the lobby or battle screen look that screen up at each call, because it may not exist, and
 * have an answer ready for that case.
 */
#include "battle/flow/BattleScreens.h"

#include "engine/widgets/Canvas.h"
#include "player/stats/CarBoxInfo.h"
#include "screens/battle/UIBattle.h"
#include "screens/battle/UIPopupSelectEnhance.h"
#include "screens/lobby/UILobby.h"
#include "screens/results/UIPopupVictory.h"
#include "screens/roulette/UIRoulette.h"
#include "ui/UIManager.h"
#include "ui/hud/UIWeaponGroupSlot.h"
#include "units/car/BoxObject.h"

namespace BattleScreens {

void OpenWelcome() {
    UIManager::Instance().ActiveUI(eUIType::Welcome);
}

void OpenLobby(bool isBossPage) {
    Lobby::Data data;
    data.PageType = isBossPage ? ePartsType::BOSS : ePartsType::BATTLE;
    UIManager::Instance().ActiveUI(eUIType::Lobby, data);
}

void OpenBattle() {
    UIManager::Instance().ActiveUI(eUIType::Battle);
}

void OpenFail() {
    UIManager::Instance().ActiveUI(eUIType::Fail);
}

void OpenVictory(RewardList rewards) {
    UIManager::Instance().ActiveUI(eUIType::Victory, Victory::Data{.Items = std::move(rewards)});
}

void OpenEnhance(std::shared_ptr<CarBoxInfo> box) {
    // The screen's data takes a share in the box, so the record stays alive while the choice is
    // open.
    UIManager::Instance().ActiveUI(eUIType::Enhance, Enhance::Data{.Target = std::move(box)});
}

void OpenRoulette(RouletteObject& tapped) {
    UIManager::Instance().ActiveUI(eUIType::Roulette, Roulette::UIData{.Obj = tapped});
}

bool IsOverTrash(Vec2 screenPoint) {
    const UILobby* lobby = UIManager::Instance().Get<UILobby>();
    const Node* trash = lobby ? lobby->TrashObject() : nullptr;
    // Without a lobby or its trash no point is over it, so the answer is false rather than an
    // error.
    return trash && Canvas::Contains(*trash, screenPoint);
}

void CreateBoxWidget(const std::shared_ptr<CarBoxInfo>& box) {
    // The widget is attached to the box's node, so BoxObjects::CreateBox must have run for this
    // box before.
    UIManager::Instance().CreateHUD<UIWeaponGroupSlot>(box->BoxObj->GetNode(),
                                                       [&](UIWeaponGroupSlot& widget) { widget.BoxInfo = box; });
}

// A scene that is being torn down has no counter any more. What flies then lands where it started.

void FlyGold(float value, Vec2 from, bool isToLobby) {
    UIManager& screens = UIManager::Instance();
    Vec2 counter = from;
    // The flag alone decides which counter is used. A coin bound for a missing lobby does not turn
    // to the battle's counter: it flies from its start to its start, and still carries its value.
    if (const UILobby* lobby = screens.Get<UILobby>(); lobby && isToLobby) counter = lobby->GoldPos();
    if (const UIBattle* battle = screens.Get<UIBattle>(); battle && !isToLobby) counter = battle->GoldPos();
    screens.OnRunParticleImage(eActionCostType::GOLD, from, counter, value);
}

void FlyEnergy(float value, Vec2 from) {
    const UIBattle* battle = UIManager::Instance().Get<UIBattle>();
    // The flight runs even without a battle screen, since the energy is credited by the landing
    // and would otherwise be lost.
    UIManager::Instance().OnRunParticleImage(eActionCostType::ENERGY, from, battle ? battle->EnergyPos() : from, value);
}

void LandAll() {
    UIManager::Instance().OnStopAllParticleImages();
}

}  // namespace BattleScreens
