#include "battle/flow/BattleScreens.h"

#include "ui/UIManager.h"

namespace BattleScreens {

void OpenWelcome() {
    UIManager::Instance().ActiveUI(eUIType::Welcome);
}

void OpenLobby(bool) {
    UIManager::Instance().ActiveUI(eUIType::Lobby);
}

void OpenBattle() {
    UIManager::Instance().ActiveUI(eUIType::Battle);
}

void OpenFail() {
    UIManager::Instance().ActiveUI(eUIType::Fail);
}

void OpenVictory(RewardList) {
    UIManager::Instance().ActiveUI(eUIType::Victory);
}

void OpenEnhance(std::shared_ptr<CarBoxInfo>) {
    UIManager::Instance().ActiveUI(eUIType::Enhance);
}

void OpenRoulette(RouletteObject&) {
    UIManager::Instance().ActiveUI(eUIType::Roulette);
}

bool IsOverTrash(Vec2) {
    return false;
}

void CreateBoxWidget(const std::shared_ptr<CarBoxInfo>&) {}

// A scene that is being torn down has no counter any more. What flies then lands where it started.

void FlyGold(float value, Vec2 from, bool) {
    UIManager::Instance().OnRunParticleImage(eActionCostType::GOLD, from, from, value);
}

void FlyEnergy(float value, Vec2 from) {
    UIManager::Instance().OnRunParticleImage(eActionCostType::ENERGY, from, from, value);
}

void LandAll() {
    UIManager::Instance().OnStopAllParticleImages();
}

}  // namespace BattleScreens
