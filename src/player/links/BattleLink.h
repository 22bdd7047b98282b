#pragma once

#include <memory>

#include "framework/scenes/SceneType.h"

class CarBoxInfo;
struct RouletteTableData;

/// All that the player's rules ask of the scene and its battle. Without a battle manager there is no lobby and no car.
namespace BattleLink {

eSceneType CurSceneType();
bool IsChangingScene();

bool IsLobby();
/// Stops or resumes a battle. In the lobby it does nothing.
void StopBattle(bool isStop);

/// The gold on hand in the current battle mode.
float OwnGold();
void AddOwnGold(int gold);

int BoxCount();
std::shared_ptr<CarBoxInfo> BoxSeating(int survivorTID);
/// Copies the car's boxes into the record that the car was built from.
void SaveBoxes();

void PlaceRoulette(int barrackNumber, const RouletteTableData& roulette);

}  // namespace BattleLink
