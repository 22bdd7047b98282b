#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "player/record/RecordsFwd.h"
#include "player/record/RewardData.h"

class RouletteObject;

/// What the battle's cycle shows to the player.
namespace BattleScreens {

void OpenWelcome();
/// On the boss tab, or else on the battle tab.
void OpenLobby(bool isBossPage);
void OpenBattle();
void OpenFail();
void OpenVictory(RewardList rewards);
/// The choice of an enhancement for the box's weapon.
void OpenEnhance(std::shared_ptr<CarBoxInfo> box);
void OpenRoulette(RouletteObject& roulette);
/// The lobby's trash lies under that point of the screen.
bool IsOverTrash(Vec2 screenPoint);
/// The buttons that follow a box in the lobby.
void CreateBoxWidget(const std::shared_ptr<CarBoxInfo>& box);

/// One coin to the lobby's or the battle's counter. Its landing calls `PlayManager::AddGold`.
void FlyGold(float value, Vec2 from, bool isToLobby);
/// One spark to the battle's counter. Its landing calls `PlayManager::OnAddEnergyByUI`.
void FlyEnergy(float value, Vec2 from);
/// Lands, and so credits, everything that is flying.
void LandAll();

}  // namespace BattleScreens
